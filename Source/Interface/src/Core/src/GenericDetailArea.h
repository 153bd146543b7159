#pragma once
// The detail area: the large panel beside the channel strips that shows every control of one
// section of one channel. CGenericDetailArea is the base of every detail area of the console
// screen. It gives them their identity on a page (section type, surround mode and path type; the
// channel shown is the window's channel number), the handling of the shared repatch and stereo-link
// buttons, and operations that derived areas call from their update and paint code: VCA membership
// buttons, the path-name boxes, graphic EQ assignment from the shared GEQ pool, the band selector
// of the six-band output EQ (OutputEQDisplay.cpp) and small templates that address controls.
//
// CBlankDetailArea is the area a page shows when no section is selected: a picture and nothing else.

#include "BitmapButton.h"
#include "ChannelStripTypes.h"
#include "RotaryPot.h"
#include "TextBox.h"
#include "Wnd.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CDC;

class CGenericDetailArea : public CWnd
{
public:
    // The resource ids of the shared buttons; a repatch button's id is also its repatch kind.
    enum enSharedControls : long
    {
        kPathNameBox = 109,
        kPathNumberBox = 110,
        kStereoLinkButton = 6112,
        kRepatchSource = 15300,
        kRepatchDirectOut = 15301,
        kRepatchSideChainSource = 15302,
        kRepatchDirectIn = 15303,
        kRepatchInsertSend = 15304,
        kRepatchInsertReturn = 15305,
        kRepatchKeySource = 15306,
        kRepatchBusOut = 15307,
    };

    CGenericDetailArea();
    ~CGenericDetailArea() override;

    // Window operations.
    void AddControlTabMap(CWnd* control) override;
    void SetVisible(bool show) override;
    // Creates the area's stereo-linking dialog window (hidden) when the dialog's services are
    // installed; areas that override this and have a stereo-link button call it after creating
    // their own controls.
    void OnPostCreate() override;

    // The stereo-linking dialog belongs to the shared dialogs, which this library cannot link: the
    // library that has it installs how to make one and how to point it at a path and show it.
    struct SStereoLinkingDialogServices
    {
        std::function<std::unique_ptr<CWnd>()> make;
        std::function<void(CWnd& dialog, int pathType, int channel)> invoke;
    };
    static void InstallStereoLinkingDialogServices(SStereoLinkingDialogServices services);
    CWnd* StereoLinkingDialog() const { return m_pStereoLinkingDialog.get(); }
    static constexpr int kStereoLinkingDialogBackground = 876;
    static constexpr int kStereoLinkingDialogLayout = 207;
    // Nothing while an effect page covers the screen; otherwise the children, and the text colour
    // set to opaque black for the derived area's own text.
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    // A release (code 4) of a repatch or stereo-link button runs its click handler.
    bool OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long) override;

    // Identity.
    virtual void SetSectionType(int type) { m_nSectionType = type; }
    virtual int GetSectionType() const { return m_nSectionType; }
    virtual void SetSurroundMode(enSurroundModes mode) { m_nSurroundMode = mode; }
    virtual enSurroundModes GetSurroundMode() const { return m_nSurroundMode; }
    virtual void SetPathTypeType(tagenVirtualPathType pathType) { m_vptPathType = pathType; }
    virtual tagenVirtualPathType GetPathType() const { return m_vptPathType; }
    // Boxes 109 and 110 take their fonts, and the colour read at (messageType, pathType, channel,
    // parameter) as their background; nothing unless both exist and the channel is not -1.
    virtual void AdjustPathNameFontAndColour(int messageType, int pathType, int parameter);
    // VCA membership: a switch of path type enVirtualVCAGroups, path = group, parameter = channel
    // + the offset of the area's channel kind.
    virtual void UpdateButtonState(int resourceID, int vcaGroup, int memberOffset);
    virtual void SetVCA(int vcaGroup, int memberOffset);
    virtual void SetSlotParamToBand(int slot, int band, int shape, bool selected);
    virtual void HandleOutputEQBandSelectFromMouse(CPoint const& point);

    // Click handlers of the shared buttons; the point and the number are not used.
    void OnClickedRepatchSource(CPoint const&, int);
    void OnClickedRepatchDirectOut(CPoint const&, int);
    void OnClickedRepatchDirectIn(CPoint const&, int);
    void OnClickedRepatchInsertSend(CPoint const&, int);
    void OnClickedRepatchInsertReturn(CPoint const&, int);
    void OnClickedRepatchBusOut(CPoint const&, int);
    void OnClickedRepatchSideChainSource(CPoint const&, int);
    void OnClickedRepatchKeySource(CPoint const&, int);
    void OnClickedStereoLink(CPoint const&, int);
    void InitialiseAndInvokeStereoLinkWithPathAndPathType(int pathType, int channel);
    // Hides the stereo-linking dialog and takes its focus (the strip page, on a channel or bank
    // change).
    void HideStereoLinkingDialog();

    // Graphic EQ assignment from the pool (path type enVirtualGEQPool, one path per GEQ). An output
    // keeps its GEQ in one of its integer parameters; -1 means none.
    void AssignGEQ(int geq, int pathType, int parameter);
    // The first free GEQ of the units the console has (global integer 106, four GEQs a unit).
    bool CanEQBeAssigned(int& freeGEQ);
    bool IsThisOutputGEQAssigned(int pathType, int parameter) const;
    int GetAssignedGEQ(int pathType, int parameter) const;

    // The six-band output EQ's band selector (OutputEQDisplay.cpp).
    void DrawSixBandOutputEQ(CDC* dc, int context, int shapeBand1, int shapeBand2, int shapeBand6, int trackX,
                             int trackY);
    void SetSlotToBand(CDC* dc, int slot, int band, int shape, bool selected);
    void DrawSlotBitmaps(CDC* dc, int offImage, int onImage, bool on, int x, int y);
    void SetPEQControls(int context, int shapeBand1, int shapeBand2, int shapeBand6);
    void ShowPEQControls(bool show);

    // Control templates: each looks the control up by resource id and does nothing without it.
    // The button's channel and, when it has a rotary partner, the partner's channel.
    template <class T>
    void SetControlToBucketPartner(int resourceID, int channel, int partnerChannel)
    {
        if (T* control = dynamic_cast<T*>(GetDynamicResource(resourceID)))
        {
            control->SetChannelNumber(channel);
            control->SetParterChannelNumber(partnerChannel);
        }
    }
    // The button's channel; its partner set to the area's channel and the given parameter, whether
    // or not it had a partner.
    template <class T>
    void SetControlToBucketPartnerEx1(int resourceID, int channel, int, int partnerParameter)
    {
        if (T* control = dynamic_cast<T*>(GetDynamicResource(resourceID)))
        {
            control->SetChannelNumber(channel);
            control->m_RotaryPartner.m_nPath = GetChannelNumber();
            control->m_RotaryPartner.m_nParameter = partnerParameter;
        }
    }
    template <class T>
    void SetControlToPointerBase(int resourceID, int imageBase)
    {
        if (T* control = dynamic_cast<T*>(GetDynamicResource(resourceID)))
            control->SetPointerImageBase(imageBase);
    }
    template <class T>
    void SetControlBackGroundColour(int resourceID, int messageType, int pathType, int path, int parameter)
    {
        if (T* control = dynamic_cast<T*>(GetDynamicResource(resourceID)))
        {
            int colour = 0;
            m_cbaConsoleData->GetPPC(static_cast<tagenPPCMessageType>(messageType),
                                     static_cast<tagenVirtualPathType>(pathType), path, parameter, colour);
            control->SetBackGroundColour(static_cast<unsigned long>(static_cast<uint32_t>(colour)));
        }
    }

    // Shows or hides a control by resource id; a missing one is skipped.
    void ShowControl(long resourceID, bool show);
    void ShowControls(std::initializer_list<long> resourceIDs, bool show);

    tagenVirtualPathType m_vptPathType = enVirtualMicInputs;
    int m_nSectionType = -1;
    std::vector<CWnd*> m_apTabControls;
    enSurroundModes m_nSurroundMode = enSurroundModeNormal;
    // Where a derived EQ area draws its small spectrum graph, and whether it is shown.
    CRect m_rectSpectrumGraph;
    bool m_bSpectrumGraphShown = false;

private:
    void RequestRepatch(long kind);
    std::unique_ptr<CWnd> m_pStereoLinkingDialog;
};

class CBlankDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kBackground = 834;

    CBlankDetailArea();
    ~CBlankDetailArea() override = default;

    void OnPostCreate() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    void SetChannelNumber(int channel) override { CWnd::SetChannelNumber(channel); }
};
