#pragma once
// The fader areas of the buses, shared by the console families: the bus's fader with a cap image
// that marks its place in its bank (pairs of buses through four caps), the name boxes, and the
// surround controls that the console's surround mode brings in. The console family's fader areas,
// one per surround mode, stand on these.

#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"

class CFader;

// What the fader areas share: the cap rule, the bay-addressed touch buttons and the surround
// controls.
class CBusFaderDetailArea : public CGenericDetailArea
{
public:
    static constexpr long kFader = 3000;
    static constexpr long kPanner = 15810;
    static constexpr long kTouchImage = 4384;
    static constexpr long kTouchPan = 4385;

    explicit CBusFaderDetailArea(int layoutParent);
    ~CBusFaderDetailArea() override = default;

    void OnPostCreate() override { AddWndDynamicResources(m_nLayoutParent); }

    // The cap of a bus by its place: (channel / 2) mod 4 through 6217, 6219, 6218, 6220.
    static int CapImageFor(int channel);
    // Gives the fader the cap of the area's channel when the channel is below the limit.
    void SetFaderCap(int limit);
    // The GUI bay of the output detail state: the GUI bay when the GUI runs on the output bay's
    // path type, else 0.
    static int FaderBay();
    // Hides the surround controls and shows those of the mode (three in quad, four in LCRS, five in
    // 5.1, with the panner); false for a mode outside 1-3.
    bool ShowSurroundControls(int surroundMode);
    // The background of a surround mode 1-3, or the stereo one.
    static int SurroundBackground(int surroundMode, int stereoBackground);

protected:
    void AddressTouchButtons(bool withPartner);
    int GlobalSurroundMode() const;

private:
    int m_nLayoutParent;
};

class CAuxReturnVisualFaderDetailArea : public CBusFaderDetailArea
{
public:
    static constexpr int kBackground = 1188;
    CAuxReturnVisualFaderDetailArea();
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

protected:
    void UpdateNameBoxes();
};

class CAuxReturnVisualFaderDetailAreaColour : public CAuxReturnVisualFaderDetailArea
{
public:
    void OnInit() override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
};

class CSubMixVisualFaderDetailArea : public CBusFaderDetailArea
{
public:
    static constexpr int kBackground = 1133;
    CSubMixVisualFaderDetailArea();
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
};

class CMatrixVisualFaderDetailArea : public CBusFaderDetailArea
{
public:
    static constexpr int kBackground = 1351;
    CMatrixVisualFaderDetailArea();
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
};

class CMastersVisualFaderDetailArea : public CBusFaderDetailArea
{
public:
    static constexpr int kBackground = 1351;
    CMastersVisualFaderDetailArea();
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    // The masters' surround controls with the further ones and the touch buttons.
    void ShowMastersSurroundControls(int surroundMode);
};
