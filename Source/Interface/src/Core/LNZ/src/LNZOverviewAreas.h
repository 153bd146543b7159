#pragma once
// The overview areas: the first detail area of a path (detail context 0), a one-screen summary of
// its processing with a block of eight output-send controls paged through the aux and matrix
// sends, and transparent navigation buttons that press the console's section buttons.
//
// CLNZGenericOverviewDetailArea is the base of the input channel, aux-return, sub-mix and masters
// overviews: it holds the output-bank selector. A bank is eight consecutive output buses: banks 0-8
// the aux sends 1-8 ... 65-72, banks 9-11 the matrix sends 1-8, 9-16, 17-24; bank button 4022010 +
// bank. The selected bank is the GUI-state integer enDetailSendBusType; the area moves it only by
// pressing enMixScrollByEightUp (one bank down) and enMixScrollByEightDown (one bank up). The matrix
// overview has no bank selector but re-addresses its navigation buttons the same way.

#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"
#include "GraphClassInterface.h"

#include <initializer_list>
#include <vector>

// The GUI-state parameters of the detail panel (integers and surface buttons of path type
// enVX4InputBayDetailArea, path = GUI bay).
namespace DetailState
{
constexpr int kDetailPath = 0;            // integer enDetailPath
constexpr int kDetailPathType = 1;        // integer enDetailPathType
constexpr int kDetailSendBusType = 2;     // integer enDetailSendBusType: the selected output bank
constexpr int kGUIContext = 8;            // integer enGUIContext: the detail context 0-14
constexpr int kMixScrollByEightUp = 38;   // switch: one bank down
constexpr int kMixScrollByEightDown = 39; // switch: one bank up
constexpr int kGlobalSurroundMode = 107;  // integer enSurroundMode of enGlobals
// The bay of the GUI-state parameters: the GUI bay when it is 0 or 1, else 0.
inline int Bay() { return GUIAddressingBay(); }
// Whether a channel names a path of the path type; the areas make no read at a channel that does
// not (-1 before the panel has given one, or beyond the path type's count).
inline bool ChannelAddressable(int pathType, int channel)
{
    return pathType >= 0 && pathType < canNumPathTypes && channel >= 0 && channel < canMaxPaths[pathType];
}
}  // namespace DetailState

// The parameter numbers of an overview's output-send block (aux -1: no aux sends).
struct SOverviewSends
{
    int auxLevel, auxPre, auxOn, auxPan;
    int matrixLevel, matrixPre, matrixOn, matrixPan;
};

// The gain section of the input channel and aux-return overviews, by its parameter numbers.
struct SGainSection
{
    int soundCheckMask;            // switch: the path plays back from tape during sound check
    int source;                    // integer: the live routing source; +1 the tape return's
    int steppedGain;               // rotary: the live stepped gain; +1 the tape return's
    int gainTrim;                  // rotary
    int phantom, tapePhantom;      // switches
    std::vector<long> allControls; // hidden before a view is shown
};

// What the overview areas share, by area: own parent id, the controls addressed to the GUI bay,
// whether the pairing button follows the even channel, which banks a click accepts, the send
// block's numbers, the name colour and the gain section (null for none).
struct SOverviewKind
{
    int layoutParent;
    std::vector<long> guiBayControls;
    bool pairingButton;
    int firstAcceptedBank;
    SOverviewSends sends;
    int colourParameter;
    const SGainSection* gain;
};

class CLNZGenericOverviewDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    static constexpr unsigned kFirstAuxBankButton = 4022010;
    static constexpr unsigned kFirstMatrixBankButton = 4022019;
    static constexpr unsigned kLastBankButton = 4022021;
    static constexpr long kPairingButton = 4204;

    explicit CLNZGenericOverviewDetailArea(unsigned firstBankButtonID);
    ~CLNZGenericOverviewDetailArea() override = default;

    // Lights the button of the bank; a missing button is logged and skipped.
    void UpdateBankButtons(unsigned bank);
    // Steps the console's bank to the clicked one with one press per bank.
    void OnClickedNavToOutputBank(CPoint const& point, int bank);
    // The block of eight output-send controls of the selected bank, with its legends, labels and
    // bus numbers; the sub-mix and masters overviews send to the matrices only.
    void PaintOutputSendBlock(CDC* dc, const SOverviewSends& numbers);

    unsigned m_nFirstBankButtonID;
};


// The four overviews with a bank selector.
class CLNZOverviewAreaBase : public CLNZGenericOverviewDetailArea
{
public:
    CLNZOverviewAreaBase(const SOverviewKind& kind, unsigned firstBankButtonID);
    ~CLNZOverviewAreaBase() override = default;

    // The area's own drawing buffer.
    void OnInit() override;
    // The controls of the area's layout parent and of parent 22.
    void OnPostCreate() override;
    bool OnPaint(CDC* dc) override;
    // A press of a bank button steps to its bank (the banks the area accepts).
    bool OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    // The GUI-state controls to the GUI bay; the pairing button to the even channel of the pair.
    void ForceControlAddresses();

    // The gain section (input channel and aux return): stepped gain of the routed head amplifier,
    // or gain trim, as the console's gain-swap state says.
    void SetAllNotVisible();
    void ShowGainTrim();
    void ShowSteppedGain(int sourceType);
    // Presses the dynamics section button, then the compressor's (up) or the gate's (down).
    void OnClickedNavToCompressor(int);
    void OnClickedNavToGate(int);

protected:
    bool Tape() const;
    void UpdateGainSection();
    const SOverviewKind& m_Kind;
};

class CLNZChannelVisualOverviewDetailArea : public CLNZOverviewAreaBase
{
public:
    static constexpr int kBackground = 7123;
    CLNZChannelVisualOverviewDetailArea();
};

class CLNZAuxReturnVisualOverviewDetailArea : public CLNZOverviewAreaBase
{
public:
    static constexpr int kBackground = 7121;
    CLNZAuxReturnVisualOverviewDetailArea();
};

class CLNZSubMixVisualOverviewDetailArea : public CLNZOverviewAreaBase
{
public:
    static constexpr int kBackground = 7122;
    CLNZSubMixVisualOverviewDetailArea();
};

class CLNZMastersVisualOverviewDetailArea : public CLNZOverviewAreaBase
{
public:
    static constexpr int kBackground = 7124;
    CLNZMastersVisualOverviewDetailArea();
};

// The matrix output's overview: no bank selector; it ignores every notification.
class CLNZMatrixVisualOverviewDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 7003;
    static constexpr int kLayoutParent = 338;

    CLNZMatrixVisualOverviewDetailArea();
    ~CLNZMatrixVisualOverviewDetailArea() override = default;

    void OnInit() override;
    void OnPostCreate() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
};
