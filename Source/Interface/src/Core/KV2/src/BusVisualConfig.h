#pragma once
// The configuration areas of the buses, shared by the console families: the aux return's (its
// return source and its VCA and CA groups), and the sub-mix's, matrix output's and master's, which
// also show the insert and output routing and edit the bus's output delay in milliseconds, as a
// distance in metres, or a step at a time with a spin control. The delay is a rotary position of
// 0..1 for 0..500 ms.

#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"
#include "TextBox.h"

// The delay areas of the sub-mix, the matrix output and the master.
class CBusDelayConfigDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kDelayParameter = 2;     // rotary enFaderDelay / enOutputDelay
    static constexpr double kMaxDelayMs = 500.0;
    static constexpr double kSpeedOfSound = 343.9;  // metres per second
    static constexpr float kSpinStep = 0.00002f;  // 0.01 ms
    static constexpr long kBayControl = 4205;
    static constexpr long kBayPartnerControl = 4371;

    struct SNumbers
    {
        int layoutParent;
        long spinnerID;
        int background;
        int insertReturnSource, directInSource;
        bool aimPairingOnChannelChange;
        bool aimPairingOnInit;
    };

    explicit CBusDelayConfigDetailArea(const SNumbers& numbers);
    ~CBusDelayConfigDetailArea() override = default;

    // Appends the spin control's layout record under the area's layout parent id, once per
    // process and parent (a second area object on the same parent would otherwise build a second
    // spin control over the first).
    void OnInitDynamicResources() override;
    // The spin control, then the distance and delay boxes.
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    // The delay and distance texts of a delay position.
    static CStdStr<char> DelayText(float position);
    static CStdStr<char> DistanceText(float position);
    // The boxes show the stored delay, but not one that has the keyboard focus.
    void ShowStoredDelay();

    void OnNMDeltaPos(int delta, int);
    void OnEnterClosedTextBox(int);
    void OnEnterClosedTextBoxDistance(int);
    // Choosing an entry of the insert send, output destination or direct-input lists changes
    // nothing here.
    void OnSelChange(int) {}
    void OnSelChangeDestination(int) {}
    void OnSelChangeDirectIn(int) {}
    void ForceControlAddresses();
    // The pairing button, shown, switches the even member of a pair.
    void AimPairingButton();

    CTextBox m_DelayTextBox;
    CTextBox m_DistanceTextBox;
    const SNumbers& m_Numbers;

    int LayoutParent() const { return m_nLayoutParent; }

protected:
    // The console families build their own layout rows (and the spin control's) under their own
    // parent id.
    void SetLayoutParent(int parent) { m_nLayoutParent = parent; }
    // Name colours and the routing displays: insert send and output destinations, insert return
    // and direct input sources.
    void UpdateRoutingAndColour();
    // The delay written as milliseconds: limited to 0..500; a value that is not finite is not
    // written.
    void WriteDelayMilliseconds(double milliseconds);
    int ConfigBay() const;

private:
    int m_nLayoutParent;
};

class CSubMixVisualConfigDetailArea : public CBusDelayConfigDetailArea
{
public:
    CSubMixVisualConfigDetailArea();
    // Code 6 from the spin control steps the delay, code 8 from the lists is a selection, 13 and
    // 16 from a box enter its text; every notification then reaches the base.
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
};

class CMatrixVisualConfigDetailArea : public CBusDelayConfigDetailArea
{
public:
    CMatrixVisualConfigDetailArea();
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
};

class CMastersVisualConfigDetailArea : public CBusDelayConfigDetailArea
{
public:
    CMastersVisualConfigDetailArea();
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
};

class CAuxReturnVisualConfigDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kBackground = 1185;
    static constexpr int kLayoutParent = 183;
    static constexpr long kSourceBox = 2707;
    static constexpr long kFirstVCAButton = 26;  // VCA 1-10: 26-35
    static constexpr long kFirstCAButton = 18;   // CA 1-8: 18-25
    static constexpr int kMembershipBase = 339;  // enVCAChildAuxReturn1

    CAuxReturnVisualConfigDetailArea();
    ~CAuxReturnVisualConfigDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    // A press of a VCA or CA button assigns the return to the group.
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    void OnSelChange(int) {}
    void OnClickedVCA(int vca) { SetVCA(vca - 1, kMembershipBase); }
    void OnClickedCA(int ca) { SetVCA(9 + ca, kMembershipBase); }
    // The return's source: enReturnSource, or enTapeReturnChannelSource while the console's sound
    // check is on and this return takes part in it.
    int SourceParameter() const;
};
