// The wrappers of the external I/O devices on the patching page: line I/O and mic split units,
// the control surface's monitor unit, the MR33 recorder, generic AES50 devices, the SB61 family and
// the SB73 monitor unit. Each is a block of a picture, the device's name and unit number, a set-up
// button and rows of socket buttons that follow the cards fitted in the device's three card slots.
#pragma once

#include <initializer_list>

#include "VisualWrapperBase.h"

// Shared by the classes below: the header, the side's XLR button images, card-slot visibility.
class CDeviceWrapper : public CVisualWrapperBase
{
public:
    CDeviceWrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
    {
        ResetLayoutState();
    }
    void MoveDevices(int) override {}

protected:
    int UpImage() const { return m_bSourceSide ? 6604 : 6660; }
    int DownImage() const { return m_bSourceSide ? 6603 : 6659; }
    int HighlightImage() const { return m_bSourceSide ? 6605 : 6661; }
    // 24 plain buttons, then 24 paired ones (three rows of eight, 21 across and 26 down).
    void AddPlainThenPaired(int parentId, int x, int y)
    {
        AddButtonArray(parentId, x, y, 21, 26, 3, 8, 0, UpImage(), DownImage(), HighlightImage(), false);
        AddButtonArray(parentId, x, y, 21, 26, 3, 8, 0, UpImage(), DownImage(), HighlightImage(), true);
    }
    // Per row eight plain buttons, then eight paired ones.
    void AddInterleaved(int parentId, int x, int y)
    {
        AddButtonArrayEx(parentId, x, y, 21, 26, 3, 8, 0, UpImage(), DownImage(), HighlightImage());
    }
    // Card slot s (1-3) of a device word.
    static int CardOf(const uAES50Device& device, int slot)
    {
        return slot == 1 ? device.nCard1() : slot == 2 ? device.nCard2() : device.nCard3();
    }
    static bool IsOneOf(int value, std::initializer_list<int> values)
    {
        for (int v : values)
            if (v == value)
                return true;
        return false;
    }
};

// A stage box of three card slots (the line I/O unit and the SB61 family): its picture, per card
// slot a plain row (input cards on the From side, output cards on the To side) and a paired row
// (in/out cards), jack images for a jack card.
class CCardSlotWrapper : public CDeviceWrapper
{
public:
    CCardSlotWrapper(CWnd* owner, CResourceIDGenerator* generator, int picture, int pathType)
        : CDeviceWrapper(owner, generator), m_nPicture(picture), m_nPathType(pathType)
    {
    }
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;
    void CreateResources(int x, int y, int parentId, bool sourceSide) override;
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;
    void SpecialOnPaint(CDC* dc) override { PaintUnitNumber(dc); }
    // The group and channel of button b: on the From side per row eight plain buttons, then eight
    // paired ones; on the To side the plain rows, then the paired ones.
    static void GroupAndChannel(bool sourceSide, int b, int& group, int& channel);

private:
    int m_nPicture;
    int m_nPathType;
};

// A line I/O unit (kind 2).
class CLineIOWrapper : public CCardSlotWrapper
{
public:
    CLineIOWrapper(CWnd* owner, CResourceIDGenerator* generator)
        : CCardSlotWrapper(owner, generator, 6623, enVirtualLineIOCPU)
    {
    }
};

// A mic split unit (kind 1): one plain row per card slot.
class CMicSplitWrapper : public CDeviceWrapper
{
public:
    using CDeviceWrapper::CDeviceWrapper;
    void MoveDevices(int) override {}
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;
    void CreateResources(int x, int y, int parentId, bool sourceSide) override;
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;
    void SpecialOnPaint(CDC* dc) override { PaintUnitNumber(dc); }
};

// The monitor unit of the control surface (kind 12), the MR33 recorder (kind 7) and any other AES50
// device (kind 6): 24 plain and 24 paired buttons over three rows.
class CAES50FamilyWrapper : public CDeviceWrapper
{
public:
    CAES50FamilyWrapper(CWnd* owner, CResourceIDGenerator* generator, int picture, int pathType)
        : CDeviceWrapper(owner, generator), m_nPicture(picture), m_nPathType(pathType)
    {
    }
    void CreateResources(int x, int y, int parentId, bool sourceSide) override;
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;
    // Recorder and generic devices: the fixed controls and the paired rows.
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;

protected:
    // The parameter of button c.
    virtual int ParameterOf(int c) const { return c % 24; }

private:
    int m_nPicture;
    int m_nPathType;
};

class CSB81MonitorWrapper : public CAES50FamilyWrapper
{
public:
    CSB81MonitorWrapper(CWnd* owner, CResourceIDGenerator* generator)
        : CAES50FamilyWrapper(owner, generator, 6645, enVirtualVX4SurfaceMonitorIO)
    {
    }
    // The first 7 inputs (outputs) of card slot 1 and the first 2 of card slot 2, by analogue cards.
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;
    void SpecialOnPaint(CDC* dc) override { PaintUnitNumber(dc); }

protected:
    int ParameterOf(int c) const override { return c % 8; }
};

class CMR33Wrapper : public CAES50FamilyWrapper
{
public:
    CMR33Wrapper(CWnd* owner, CResourceIDGenerator* generator)
        : CAES50FamilyWrapper(owner, generator, 6743, enVirtualMR33Device)
    {
    }
};

class CGenericAES50Wrapper : public CAES50FamilyWrapper
{
public:
    CGenericAES50Wrapper(CWnd* owner, CResourceIDGenerator* generator)
        : CAES50FamilyWrapper(owner, generator, 6646, enVirtualGenericAES50Device)
    {
    }
};

// An SB61-family stage box (kinds 30, 32, 34, 36, 38), its header showing its model's picture.
class CSB61Wrapper : public CCardSlotWrapper
{
public:
    CSB61Wrapper(CWnd* owner, CResourceIDGenerator* generator)
        : CCardSlotWrapper(owner, generator, 6624, enVirtualSB61CPU)
    {
    }
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;
};

// The SB73 monitor unit (path type 43). No device kind selects it, so the page never shows it.
class CSB73MonitorWrapper : public CDeviceWrapper
{
public:
    using CDeviceWrapper::CDeviceWrapper;
    void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) override;
    void CreateResources(int x, int y, int parentId, bool sourceSide) override;
    void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) override;
    void SpecialOnPaint(CDC* dc) override { PaintUnitNumber(dc); }
};
