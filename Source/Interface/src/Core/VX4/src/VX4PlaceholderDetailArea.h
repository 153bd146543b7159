#pragma once
// The console family's detail areas stand in the channel detail panel with their identity only:
// section type, surround mode, path type and background picture, so that the panel can choose
// among all of its areas. They create no controls and paint their background. Each class keeps the
// name, file and base it will be completed under.

#include "ChannelStripTypes.h"
#include "DC.h"
#include "GenericDetailArea.h"

template <class Base = CGenericDetailArea>
class CVX4PlaceholderDetailArea : public Base
{
public:
    CVX4PlaceholderDetailArea(int sectionType, enSurroundModes surroundMode, tagenVirtualPathType pathType,
                              int background, const char* objectName)
    {
        this->SetSectionType(sectionType);
        this->SetSurroundMode(surroundMode);
        this->SetPathTypeType(pathType);
        this->SetBackGroundBitmapID(background);
        this->SetObjectName(objectName);
    }
    ~CVX4PlaceholderDetailArea() override = default;

    void OnInitDynamicResources() override {}
    void OnPostCreate() override {}
    void OnInit() override {}
    // The background, then the base's painting of the (absent) controls.
    bool OnPaint(CDC* dc) override
    {
        if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
            return true;
        this->DrawBackGround(dc, -1);
        return CGenericDetailArea::OnPaint(dc);
    }
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override
    {
        return CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    void SetChannelNumber(int channel) override { CWnd::SetChannelNumber(channel); }
};

// Declares an area class of the family with its identity, over its base.
#define PELTOSET_VX4_AREA_ON(Name, Base, section, surround, pathType, background)                          \
    class Name : public CVX4PlaceholderDetailArea<Base>                                                  \
    {                                                                                                    \
    public:                                                                                              \
        static constexpr int kBackground = background;                                                   \
        Name() : CVX4PlaceholderDetailArea<Base>(section, surround, pathType, background, #Name) {}      \
        ~Name() override = default;                                                                      \
    }
#define PELTOSET_VX4_AREA(Name, section, surround, pathType, background)                                  \
    PELTOSET_VX4_AREA_ON(Name, CGenericDetailArea, section, surround, pathType, background)
