#include "VX4OutputOverviewSections.h"

#include "BMAContainer.h"
#include "BitmapButton.h"
#include "ChannelRouting.h"
#include "DC.h"
#include "Fader.h"
#include "GlobalData.h"
#include "ImageListDisplays.h"
#include "RotaryPot.h"
#include "TextBox.h"

namespace
{
// Input bay strip area (path type 28): the path and path type each strip carries.
constexpr int kStripPath = 0, kStripPathType = 1;
// GUI state (path type 29).
constexpr int kGainSwapState = 23, kSendBank = 24, kSendBus = 25, kFaderFlipActive = 87;
// enGlobals.
constexpr int kFaderFlipMode = 108, kVirtualSoundCheckActive = 4;
constexpr int kConfigPairingState = 0, kSubMode = 13;
// Common parameter kinds.
enum
{
    kSubSendIn = 13,
    kSubSendPre = 14,
    kMainSendIn = 15,
    kMainSendPre = 16,
    kPan = 17,
    kDelay = 18,
    kStepGain = 21,
    kGainTrim = 23,
    kMainSendLevel = 26,
    kMainSendPan = 27,
    kColour = 29,
    kPairCollapsed = 33,
    kPairLinked = 34,
    kName = 35,
    kSubSendSolo = 36,
    kMainSendSolo = 37,
};

bool Addressable(int pathType, int path)
{
    return pathType >= 0 && pathType < canNumPathTypes && path >= 0 && path < canMaxPaths[pathType];
}

int ReadInteger(int pathType, int path, int parameter, int preset)
{
    int value = preset;
    if (pathType >= 0 && pathType < canNumPathTypes)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

// A switch; 0 without a read where the path type has no such path.
int ReadSwitch(int pathType, int path, int parameter)
{
    int value = 0;
    if (Addressable(pathType, path))
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}

// Re-points a control's binding (path type, path, parameter); the message type stays.
void Bind(CWnd* w, int pathType, int path, int parameter)
{
    auto set = [&](auto* c) {
        c->m_nPathType = pathType;
        c->m_nPath = path;
        c->m_nParameter = parameter;
    };
    if (auto* c = dynamic_cast<CRotaryPot*>(w)) set(c);
    else if (auto* c = dynamic_cast<CButton*>(w)) set(c);
    else if (auto* c = dynamic_cast<CFader*>(w)) set(c);
    else if (auto* c = dynamic_cast<CIntegerDisplayControl*>(w)) set(c);
    else if (auto* c = dynamic_cast<CFloatDisplayControl*>(w)) set(c);
    else if (auto* c = dynamic_cast<CTextEntryBox*>(w)) set(c);
}

void SetNameColour(CWnd* w, int pathType, int path, int colourParameter)
{
    if (auto* box = dynamic_cast<CTextBox*>(w))
        box->SetBackGroundColour(static_cast<uint32_t>(Addressable(pathType, path) && colourParameter >= 0
                                                           ? ReadInteger(pathType, path, colourParameter, 0)
                                                           : 0));
}
}  // namespace

namespace OverviewSections
{
SSendBus SendSelection(int bank, int bus)
{
    SSendBus s{-1, bus, 0, false};
    if (bank >= 0 && bank <= 8)
    {
        s.busPathType = enVirtualSubMixes;
        s.busIndex = bus + 8 * bank;
    }
    else if (bank >= 9 && bank <= 11)
    {
        s.busPathType = enVirtualMainOuts;
        s.busIndex = bus + 8 * (bank - 9);
    }
    s.bankPosition = s.busIndex % 8;
    s.valid = s.busPathType != -1 && bus >= 0 && bus <= 7;
    return s;
}

char ColourLetter(int p)
{
    switch (p)
    {
    case 0: case 1: return 'r';
    case 2: case 3: return 'g';
    case 4: case 5: return 'y';
    case 6: case 7: return 'b';
    default: return 'c';
    }
}

int Common(int kind, int pathType)
{
    if (kind < 0 || kind >= canNumCommonParamTypes || pathType < 0 || pathType >= canNumPathTypes)
        return -1;
    return canCommonParamTypesTable[kind][pathType];
}
}  // namespace OverviewSections

using namespace OverviewSections;

// --- Shared ---------------------------------------------------------------------------------------

CVX4OverviewSection::CVX4OverviewSection(const char* name, int background, char imageMode) : m_cImageMode(imageMode)
{
    SetBackGroundBitmapID(background);
    SetObjectName(name);
}

void CVX4OverviewSection::SetWindowPos(CRect const& rect)
{
    OffsetWindowAndChildren(CPoint(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top));
    CWnd::SetWindowPos(rect);
}

bool CVX4OverviewSection::OnPaint(CDC* dc)
{
    const int image = ImageOf(m_cImageMode);
    if (image >= 0)
        DrawBackGround(dc, image);
    return CWnd::OnPaint(dc);
}

void CVX4OverviewSection::StripAssignment(int& path, int& pathType) const
{
    path = -1;
    pathType = -1;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVX4InputBayStripArea, GetSlotNumber(), kStripPath, path);
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVX4InputBayStripArea, GetSlotNumber(), kStripPathType, pathType);
}

// --- Configuration --------------------------------------------------------------------------------

namespace
{
constexpr long kGainTrimBackground = 7924, kDelayBackground = 7927, kMonoTrimBackground = 7984,
               kPairTrimBackground = 7985, kColourChip = 100007, kColourChip2 = 99999, kNameBox = 109,
               kNameBox2 = 110, kGainTrimPot = 5546, kDelayPot = 5558, kStepDisplay20 = 5548, kStepDisplay10 = 7926,
               kStepPot = 5547, kBusTrimPot = 5399, kGainTouch = 4120;
constexpr int kWhitePointers = 7378;
}  // namespace

VX4OutputOverviewInputStripConfigSection::VX4OutputOverviewInputStripConfigSection()
    : CVX4OverviewSection("VX4OutputOverviewInputStripConfigSection", 6982, 'g')
{
}

int VX4OutputOverviewInputStripConfigSection::ImageOf(char mode) const
{
    switch (mode)
    {
    case 's': return 6984;
    case 'b': return 6983;
    case 'v': return -1;
    default: return 6982;
    }
}

bool VX4OutputOverviewInputStripConfigSection::OnLButtonDown(CPoint const& point)
{
    if (!CWnd::OnLButtonDown(point))
        return false;
    const CRect& r = m_rcWindow;
    if (point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom)
    {
        if (CWnd* parent = GetUnsafeParentWnd())
            parent->OnNotifyParent(this, 10, 0, 0, 0, 0);
        return false;
    }
    return true;
}

void VX4OutputOverviewInputStripConfigSection::Show(std::initializer_list<long> ids, bool visible)
{
    for (long id : ids)
        if (CWnd* w = GetDynamicResource(id))
            w->SetVisible(visible);
}

void VX4OutputOverviewInputStripConfigSection::SetControlToPointerBase(int id, int imageId)
{
    if (auto* pot = dynamic_cast<CRotaryPot*>(GetDynamicResource(id)))
        pot->SetPointerImageBase(imageId);
}

bool VX4OutputOverviewInputStripConfigSection::IsPathLinkedAndCollapsed(tagenVirtualPathType pathType, int path)
{
    if (!Addressable(pathType, path))
        return false;
    return m_cbaConsoleData->GetCommonParamTypePPC(pathType, path, static_cast<enCommonParamTypes>(kPairCollapsed)) != 0 &&
           m_cbaConsoleData->GetCommonParamTypePPC(pathType, path, static_cast<enCommonParamTypes>(kPairLinked)) != 0;
}

void VX4OutputOverviewInputStripConfigSection::SetAllNotVisible()
{
    m_cImageMode = 'b';
    Show({kGainTouch, kNameBox, kColourChip, kNameBox2, kColourChip2, kGainTrimBackground, kDelayBackground,
          kMonoTrimBackground, kPairTrimBackground, kGainTrimPot, kDelayPot, kStepPot, kStepDisplay20, kStepDisplay10,
          kBusTrimPot},
         false);
}

void VX4OutputOverviewInputStripConfigSection::ShowGainTrim()
{
    SetAllNotVisible();
    Show({kGainTouch, kNameBox, kColourChip}, true);
    m_cImageMode = 'g';
    Show({kGainTrimBackground, kGainTrimPot}, true);
}

void VX4OutputOverviewInputStripConfigSection::ShowInputDelay()
{
    SetAllNotVisible();
    Show({kGainTouch, kDelayPot, kNameBox, kColourChip}, true);
    SetControlToPointerBase(kDelayPot, kWhitePointers);
    Show({kDelayBackground}, true);
}

namespace
{
// The step-gain parameter and routing parameter of a channel: the tape return during a virtual
// sound check with the channel enabled, the mic splitter otherwise.
void StepAndRouting(int pathType, int channel, int& step, int& routing)
{
    const int mask = pathType == enVirtualAuxReturns ? 545 : 572;
    const bool soundCheck = ReadSwitch(enGlobals, 0, kVirtualSoundCheckActive) != 0 && ReadSwitch(pathType, channel, mask) != 0;
    if (soundCheck)
    {
        step = pathType == enVirtualAuxReturns ? 152 : 1;
        routing = pathType == enVirtualAuxReturns ? 3 : 17;
    }
    else
    {
        step = pathType == enVirtualAuxReturns ? 151 : 0;
        routing = pathType == enVirtualAuxReturns ? 2 : 16;
    }
}
}  // namespace

void VX4OutputOverviewInputStripConfigSection::ShowSteppedGain(int kind, int pathType)
{
    SetAllNotVisible();
    Show({kGainTouch, kNameBox, kColourChip}, true);
    const int channel = GetChannelNumber();
    int step = 0, routing = 0;
    StepAndRouting(pathType, channel, step, routing);
    for (long id : {kStepDisplay10, kStepDisplay20, kStepPot})
        if (CWnd* w = GetDynamicResource(id))
        {
            Bind(w, pathType, channel, step);
            w->SetChannelNumber(channel);
        }
    auto* touch = dynamic_cast<CBitmapButton*>(GetDynamicResource(kGainTouch));
    switch (kind)
    {
    case enHeadEndMicSplit:
    case enHeadEndStageBoxMic:
        if (touch)
            touch->m_bSteppedFormat = false;
        Show({kStepPot, kStepDisplay20}, true);
        m_cImageMode = 's';
        break;
    case enHeadEndLineIO:
        if (!GetIsSourceAESType(pathType, channel, routing))
        {
            if (touch)
                touch->m_bSteppedFormat = true;
            Show({kStepPot, kStepDisplay10}, true);
            m_cImageMode = 's';
        }
        break;
    case enHeadEndNone:
        Show({kGainTouch}, false);
        if (touch)
            touch->m_bSteppedFormat = false;
        break;
    default:
        break;
    }
}

void VX4OutputOverviewInputStripConfigSection::ShowOutput(tagenVirtualPathType pathType, int path)
{
    SetAllNotVisible();
    Show({kNameBox, kColourChip}, true);
    const bool paired = IsPathLinkedAndCollapsed(pathType, path);
    Show({kNameBox2, kColourChip2}, paired);
    Show({kBusTrimPot, kGainTouch}, true);
    Show({kMonoTrimBackground}, !paired);
    Show({kPairTrimBackground}, paired);
}

void VX4OutputOverviewInputStripConfigSection::OnUpdateControlWithGlobalDataInputs()
{
    int path = -1, pathType = -1;
    StripAssignment(path, pathType);
    const int bay = g_nGlobalGUIBayNumber > 1 ? 0 : g_nGlobalGUIBayNumber;
    const int swap = ReadInteger(enVX4InputBayDetailArea, bay, kGainSwapState, -1);
    const int trim = Common(kGainTrim, pathType), delay = Common(kDelay, pathType);
    const int colour = Common(kColour, pathType), name = Common(kName, pathType);
    int step = Common(kStepGain, pathType), routing = pathType == enVirtualAuxReturns ? 2 : 16;
    const int channel = GetChannelNumber();
    const int mask = pathType == enVirtualAuxReturns ? 545 : 572;
    if (ReadSwitch(enGlobals, 0, kVirtualSoundCheckActive) != 0 && ReadSwitch(pathType, channel, mask) != 0)
    {
        step = pathType == enVirtualAuxReturns ? 152 : 1;
        routing = pathType == enVirtualAuxReturns ? 3 : 17;
    }
    switch (swap)
    {
    case 0: ShowGainTrim(); break;
    case 2: ShowInputDelay(); break;
    case 1: ShowSteppedGain(GetSourceType(pathType, channel, routing), pathType); break;
    default: break;
    }
    if (path != -1)
    {
        Bind(GetDynamicResource(kGainTrimPot), pathType, path, trim);
        Bind(GetDynamicResource(kDelayPot), pathType, path, delay);
        Bind(GetDynamicResource(kColourChip), pathType, path, colour);
        Bind(GetDynamicResource(kNameBox), pathType, path, name);
        SetNameColour(GetDynamicResource(kNameBox), pathType, path, colour);
    }
    if (auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kGainTouch)))
    {
        touch->SetPath(GetSlotNumber());
        touch->m_RotaryPartner.m_nPathType = pathType;
        touch->m_RotaryPartner.m_nPath = channel;
        if (swap == 0)
            touch->m_RotaryPartner.m_nParameter = trim;
        else if (swap == 2)
            touch->m_RotaryPartner.m_nParameter = delay;
        else if (swap == 1)
            touch->m_RotaryPartner.m_nParameter = step;
    }
}

void VX4OutputOverviewInputStripConfigSection::OnUpdateControlWithGlobalDataOutputs()
{
    int path = -1, pathType = -1;
    StripAssignment(path, pathType);
    const int colour = Common(kColour, pathType), name = Common(kName, pathType), trim = Common(kGainTrim, pathType);
    ShowOutput(static_cast<tagenVirtualPathType>(pathType), path);
    // The second row shows the partner's name on the first path's colour.
    Bind(GetDynamicResource(kColourChip2), pathType, path, colour);
    Bind(GetDynamicResource(kNameBox2), pathType, path + 1, name);
    SetNameColour(GetDynamicResource(kNameBox2), pathType, path, colour);
    Bind(GetDynamicResource(kBusTrimPot), pathType, path, trim);
    if (path != -1)
    {
        Bind(GetDynamicResource(kColourChip), pathType, path, colour);
        Bind(GetDynamicResource(kNameBox), pathType, path, name);
        SetNameColour(GetDynamicResource(kNameBox), pathType, path, colour);
    }
    if (auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kGainTouch)))
    {
        touch->SetPath(GetSlotNumber());
        touch->m_RotaryPartner.m_nPathType = pathType;
        touch->m_RotaryPartner.m_nPath = GetChannelNumber();
        touch->m_RotaryPartner.m_nParameter = trim;
    }
}

bool VX4OutputOverviewInputStripConfigSection::OnUpdateControlWithGlobalData()
{
    int path = -1, pathType = -1;
    StripAssignment(path, pathType);
    if (path != -1)
        SetChannelNumber(path);
    if (pathType == -1 || pathType == enVirtualSB61CPU)
    {
        SetAllNotVisible();
        m_cImageMode = 'v';
    }
    else if (pathType == enVirtualMicInputs || pathType == enVirtualAuxReturns)
        OnUpdateControlWithGlobalDataInputs();
    else if (pathType == enVirtualSubMixes || pathType == enVirtualMainOuts)
        OnUpdateControlWithGlobalDataOutputs();
    return CWnd::OnUpdateControlWithGlobalData();
}

// --- Pan ------------------------------------------------------------------------------------------

namespace
{
constexpr long kPanPot = 100004, kPanTouch = 4126;
}

VX4OutputOverviewInputStripPanSection::VX4OutputOverviewInputStripPanSection()
    : CVX4OverviewSection("VX4OutputOverviewInputStripPanSection", 6980, 'c')
{
}

int VX4OutputOverviewInputStripPanSection::ImageOf(char mode) const
{
    switch (mode)
    {
    case 'R': return 6977;
    case 'G': return 6976;
    case 'Y': return 6978;
    case 'B': return 6975;
    case 't': return 6973;
    case 'h': return 6972;
    case 'u': return 6974;
    case 'n': return 6971;
    case 'c': return 6980;
    default: return -1;
    }
}

bool VX4OutputOverviewInputStripPanSection::OnPaint(CDC* dc)
{
    const int image = ImageOf(m_cImageMode);
    if (image >= 0)
        DrawBackGround(dc, image);
    if (CWnd* pot = GetDynamicResource(kPanPot))
    {
        const bool shown = image >= 0;
        const bool hidden = m_cImageMode == 'r' || m_cImageMode == 'g' || m_cImageMode == 'y' ||
                            m_cImageMode == 'b' || m_cImageMode == 'v';
        if (shown || hidden)
        {
            pot->SetVisible(shown);
            if (CWnd* touch = GetDynamicResource(kPanTouch))
                touch->SetVisible(shown);
        }
    }
    // Without a drawing context the pass only decides what is shown: the children draw nothing.
    return dc ? CWnd::OnPaint(dc) : true;
}

void VX4OutputOverviewInputStripPanSection::UpdateStereoChannelMembership(int busPathType, int parameter, int busIndex)
{
    const int first = busIndex % 2 == 0 ? busIndex : busIndex - 1;
    m_bSendLinked = ReadSwitch(busPathType, first, parameter) != 0;
    m_bSendLeftOfPair = busIndex % 2 == 0;
}

bool VX4OutputOverviewInputStripPanSection::OnUpdateControlWithGlobalData()
{
    int path = -1, pathType = -1;
    StripAssignment(path, pathType);
    if (pathType == -1)
    {
        m_cImageMode = 'v';
        return CWnd::OnUpdateControlWithGlobalData();
    }
    auto* pot = dynamic_cast<CRotaryPot*>(GetDynamicResource(kPanPot));
    auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kPanTouch));
    if (touch)
    {
        touch->SetPath(GetSlotNumber());
        touch->m_RotaryPartner.m_nPath = path;
        touch->m_RotaryPartner.m_nPathType = pathType;
    }
    const bool flip = ReadSwitch(enVX4InputBayDetailArea, 0, kFaderFlipActive) != 0;
    const int bank = ReadInteger(enVX4InputBayDetailArea, 0, kSendBank, 0);
    const int bus = ReadInteger(enVX4InputBayDetailArea, 0, kSendBus, -1);
    const SSendBus send = SendSelection(bank, bus);
    // A send view needs a real bus: an unread or out-of-range bank or bus leaves the channel view.
    if (flip && pot && touch && send.valid)
    {
        const int flipMode = ReadInteger(enGlobals, 0, kFaderFlipMode, 0);
        pot->m_nPathType = pathType;
        pot->SetPath(path);
        const int idx = send.busIndex;
        int parameter = -1;
        if (send.busPathType == enVirtualSubMixes)
        {
            UpdateStereoChannelMembership(enVirtualSubMixes, kConfigPairingState, idx);
            const bool panForm = flipMode == 0 || (m_bSendLinked && m_bSendLeftOfPair);
            if (pathType == enVirtualAuxReturns)
                parameter = panForm ? 103 + idx / 2 : 7 + idx;
            else if (pathType == enVirtualMicInputs)
                parameter = panForm ? 136 + idx / 2 : 40 + idx;
        }
        else
        {
            UpdateStereoChannelMembership(enVirtualMainOuts, kConfigPairingState, idx);
            const bool panForm = flipMode == 0 || (m_bSendLinked && m_bSendLeftOfPair);
            const int base = Common(panForm ? kMainSendPan : kMainSendLevel, pathType);
            parameter = base == -1 ? -1 : base + (panForm ? idx / 2 : idx);
        }
        pot->m_nParameter = parameter;
        touch->m_RotaryPartner.m_nParameter = parameter;

        if (pathType == enVirtualMainOuts || (send.busPathType == enVirtualSubMixes && pathType == enVirtualSubMixes))
            m_cImageMode = 'v';
        else
        {
            const int p = bus % 8;  // the position of the bus as read
            if (flipMode != 0 && idx % 2 != 0)
                m_cImageMode = p == 1 ? 't' : p == 3 ? 'h' : p == 5 ? 'u' : p == 7 ? 'n' : 'c';
            else if (flipMode != 0)
                m_cImageMode = p == 0 ? (m_bSendLinked ? 'R' : 't')
                               : p == 2 ? (m_bSendLinked ? 'G' : 'h')
                               : p == 4 ? (m_bSendLinked ? 'Y' : 'u')
                               : p == 6 ? (m_bSendLinked ? 'B' : 'n')
                                        : 'c';
            else
            {
                const char letter = ColourLetter(p);
                m_cImageMode = letter != 'c' && m_bSendLinked ? static_cast<char>(letter - 'a' + 'A') : letter;
            }
        }
    }
    else
    {
        m_cImageMode = 'c';
        if (pot && touch)
        {
            pot->m_nPathType = pathType;
            pot->SetPath(path);
            const int pan = Common(kPan, pathType);
            if (pan == -1)
                m_cImageMode = 'v';
            else
            {
                pot->m_nParameter = pan;
                touch->m_RotaryPartner.m_nParameter = pan;
            }
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

// --- Mix ------------------------------------------------------------------------------------------

namespace
{
constexpr long kMixOn = 100009, kMixPre = 100010, kMixAFL = 100011, kMixName = 109;
}

VX4OutputOverviewInputStripMixSection::VX4OutputOverviewInputStripMixSection()
    : CVX4OverviewSection("VX4OutputOverviewInputStripMixSection", 6991, 'c')
{
}

int VX4OutputOverviewInputStripMixSection::ImageOf(char mode) const
{
    switch (mode)
    {
    case 'r': return 6988;
    case 'g': return 6987;
    case 'y': return 6989;
    case 'b': return 6990;
    case 'v': return -1;
    default: return 6991;
    }
}

bool VX4OutputOverviewInputStripMixSection::OnUpdateControlWithGlobalData()
{
    auto* on = dynamic_cast<CButton*>(GetDynamicResource(kMixOn));
    auto* pre = dynamic_cast<CButton*>(GetDynamicResource(kMixPre));
    auto* afl = dynamic_cast<CButton*>(GetDynamicResource(kMixAFL));
    CWnd* name = GetDynamicResource(kMixName);
    const bool all = on && pre && afl && name;
    int path = -1, pathType = -1;
    StripAssignment(path, pathType);
    const SSendBus send = SendSelection(ReadInteger(enVX4InputBayDetailArea, 0, kSendBank, -1),
                                        ReadInteger(enVX4InputBayDetailArea, 0, kSendBus, -1));
    // No path, or no real bus selected (an unread or out-of-range bank or bus): nothing to show.
    if (pathType == -1 || !send.valid)
    {
        if (all)
            for (CWnd* w : {static_cast<CWnd*>(on), static_cast<CWnd*>(pre), static_cast<CWnd*>(afl), name})
                w->SetVisible(false);
        m_cImageMode = 'v';
        return CWnd::OnUpdateControlWithGlobalData();
    }
    if (all)
        for (CWnd* w : {static_cast<CWnd*>(on), static_cast<CWnd*>(pre), static_cast<CWnd*>(afl), name})
            w->SetVisible(true);
    const int idx = send.busIndex;
    const int pairState = ReadSwitch(send.busPathType, idx, kConfigPairingState);
    int onBase, preBase, aflBase;
    if (send.busPathType == enVirtualSubMixes)
    {
        onBase = Common(kSubSendIn, pathType);
        preBase = Common(kSubSendPre, pathType);
        aflBase = Common(kSubSendSolo, pathType);
    }
    else
    {
        onBase = Common(kMainSendIn, pathType);
        preBase = Common(kMainSendPre, pathType);
        aflBase = Common(kMainSendSolo, pathType);
        if (aflBase != -1)
            aflBase += 1;
    }
    int subMode = 0;
    if (all)
    {
        if (path != -1)
            for (CButton* b : {on, pre, afl})
                b->SetPath(path);
        for (CButton* b : {on, pre, afl})
            b->m_nPathType = pathType;
        if (onBase == -1)
        {
            on->SetVisible(false);
            name->SetVisible(false);
        }
        else
        {
            on->m_nParameter = onBase + idx;
            pre->m_nParameter = preBase == -1 ? -1 : preBase + idx;
            Bind(name, send.busPathType == enVirtualSubMixes ? enVirtualSubMixes : enVirtualMainOuts, idx, 1);
            if (send.busPathType == enVirtualSubMixes && Addressable(enVirtualSubMixes, idx))
                subMode = ReadInteger(enVirtualSubMixes, idx, kSubMode, 0);
            if (idx % 2 != 0)
            {
                afl->m_nPathType = -1;
                afl->m_nParameter = -1;
                afl->SetButtonState(CButton::enButtonUp);
            }
            else
                afl->m_nParameter = aflBase == -1 ? -1 : aflBase + idx / 2;
        }
        pre->SetVisible(subMode == 0 && preBase != -1);
        if (pairState == 0 || aflBase == -1)
            afl->SetVisible(false);
    }
    m_cImageMode = onBase == -1 ? 'v' : ColourLetter(send.bankPosition);
    return CWnd::OnUpdateControlWithGlobalData();
}

// --- Fader ----------------------------------------------------------------------------------------

namespace
{
constexpr long kSectionFader = 100006;
}

VX4OutputOverviewInputStripFaderSection::VX4OutputOverviewInputStripFaderSection()
    : CVX4OverviewSection("VX4OutputOverviewInputStripFaderSection", 6979, 'c')
{
}

int VX4OutputOverviewInputStripFaderSection::ImageOf(char mode) const
{
    switch (mode)
    {
    case 'c': return 6979;
    case 'r': return 6969;
    case 'g': return 6968;
    case 'y': return 6970;
    case 'b': return 6967;
    default: return -1;
    }
}

void VX4OutputOverviewInputStripFaderSection::UpdateStereoChannelMembership(int busPathType, int parameter, int busIndex)
{
    const int first = busIndex % 2 == 0 ? busIndex : busIndex - 1;
    m_bSendLinked = ReadSwitch(busPathType, first, parameter) != 0;
    m_bSendLeftOfPair = busIndex % 2 == 0;
}

bool VX4OutputOverviewInputStripFaderSection::OnUpdateControlWithGlobalData()
{
    const bool flipActive = ReadSwitch(enVX4InputBayDetailArea, 0, kFaderFlipActive) != 0;
    const int flipMode = ReadInteger(enGlobals, 0, kFaderFlipMode, 0);
    int path = -1, pathType = -1;
    StripAssignment(path, pathType);
    auto* fader = dynamic_cast<CFader*>(GetDynamicResource(kSectionFader));
    if (!fader)
    {
        m_cImageMode = 'c';
        return CWnd::OnUpdateControlWithGlobalData();
    }
    fader->m_nPath = path;
    if (pathType == -1)
    {
        fader->SetVisible(false);
        m_cImageMode = 'v';
        return CWnd::OnUpdateControlWithGlobalData();
    }
    fader->SetVisible(true);
    // The send bank and bus are read at the GUI bay's path.
    const SSendBus send = SendSelection(ReadInteger(enVX4InputBayDetailArea, g_nGlobalGUIBayNumber, kSendBank, -1),
                                        ReadInteger(enVX4InputBayDetailArea, g_nGlobalGUIBayNumber, kSendBus, -1));
    // A send view needs a real bus: an unread or out-of-range bank or bus leaves the channel view.
    if (flipMode != 0 || !flipActive || !send.valid)
    {
        fader->SetBinding(enPPCFaderMessage, pathType, path, 0);
        m_cImageMode = 'c';
        return CWnd::OnUpdateControlWithGlobalData();
    }
    const int idx = send.busIndex;
    UpdateStereoChannelMembership(send.busPathType, kConfigPairingState, idx);
    const int extra = m_bSendLinked && m_bSendLeftOfPair ? 1 : 0;
    const int base = send.busPathType == enVirtualSubMixes ? (pathType == enVirtualAuxReturns ? 7 : 40)
                                                           : (pathType == enVirtualAuxReturns ? 79 : 112);
    fader->SetBinding(enPPCRotaryMessage, pathType, path, base + idx + extra);
    m_cImageMode = ColourLetter(send.bankPosition);
    return CWnd::OnUpdateControlWithGlobalData();
}
