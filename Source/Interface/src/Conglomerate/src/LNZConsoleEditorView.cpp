#include "LNZConsoleEditorView.h"

#include "AutomationManager.h"
#include "BitmapButton.h"
#include "ChannelStripTypes.h"
#include "ConsoleEditorLayout.h"
#include "ControlFactory.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "Fader.h"
#include "GeneralAutomationEventView.h"
#include "GlobalData.h"
#include "GridControl.h"
#include "MainWindowNotifications.h"
#include "SceneGridRows.h"

using namespace ConsoleEditorLayout;

namespace
{
// GUI-state parameters of path type 29 (enVX4InputBayDetailArea).
constexpr int kBayState = enVX4InputBayDetailArea;
constexpr int kDetailPath = 0, kDetailPathType = 1, kDetailSendBusType = 2, kGUIContext = 8;
constexpr int kStripCurrentSendPathType = 24, kStripCurrentSendPath = 25;
// Section keys (switches of path type 29).
constexpr int kPreampSelect = 1, kDynamicsSelect = 2, kEQSelect = 3, kFaderSectionSelect = 4, kDynUp = 5,
              kDynDown = 6, kBusSendsSelect = 9, kDirectOutSelect = 10, kInsertSelect = 11, kMixSelectMtx9_16 = 81;
constexpr int kFaderFlipActive = 87;
// Aux return input mode and the pairing switch of sub-mixes and main outs.
constexpr int kAuxReturnInputMode = 9, kConfigPairingState = 0;

// Section buttons by place (left to right) and their button numbers.
constexpr int kSectionNumbers[8] = {0, 1, 3, 4, 5, 6, 10, 11};
enum ESectionPlace
{
    kOverviewPlace,
    kConfigPlace,
    kInsertPlace,
    kCompressorPlace,
    kGatePlace,
    kEQPlace,
    kSendsPlace,
    kFaderPlace
};


const char kLetters[5] = {'i', 'r', 's', 'x', 'm'};  // by kind j

int KindOfPathType(int pathType)
{
    switch (pathType)
    {
    case enVirtualMicInputs: return kInputs;
    case enVirtualAuxReturns: return kAuxReturns;
    case enVirtualSubMixes: return kSubMixes;
    case enVirtualMainOuts: return kMatrixOutputs;
    case enVirtualMasters: return kMasters;
    default: return -1;
    }
}

int Bay() { return g_nGlobalGUIBayNumber; }

bool Addressable(int pathType, int path)
{
    return pathType >= 0 && pathType < canNumPathTypes && path >= 0 && path < canMaxPaths[pathType];
}

CStdStr<char> ScenePositionText(int packed) { return SceneGridRows::PositionText(packed); }

void Log(const char* format, const char* text)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, format, text);
}

bool Listed(const CAutomationDataBase& scene, bool hideEmpty) { return !hideEmpty || !scene.m_strPointSceneName.empty(); }
}  // namespace

void RegisterConsoleEditorView()
{
    ControlFactoryCreator::RegisterView(CLNZConsoleEditorView::kViewID, &OpNewCreator<CLNZConsoleEditorView>::Create);
}

CLNZConsoleEditorView::CLNZConsoleEditorView() { SetObjectName("CLNZConsoleEditorView"); }

CLNZConsoleEditorView::~CLNZConsoleEditorView() = default;

bool CLNZConsoleEditorView::OnNotify(unsigned type, long const* data, long*)
{
    if (type != kNotifyAutomationClient)
        return true;
    // The main screen sends the client's pointer as the block's first word.
    m_pAutomationManager = data ? reinterpret_cast<CAutomationManager*>(data[0]) : nullptr;
    return false;
}

void CLNZConsoleEditorView::InitBlocks(bool)
{
    Layout::CLayoutTableBuilder table(*GetGlobalResourceList());
    BuildConsoleEditorBlocks(table);
}

void CLNZConsoleEditorView::OnInitDynamicResources()
{
    Layout::CLayoutTableBuilder table(*GetGlobalResourceList());
    BuildConsoleEditorLayout(table);
}

void CLNZConsoleEditorView::OnPostCreate() { AddWndDynamicResources(kParentID); }

void CLNZConsoleEditorView::OnInit()
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kSceneGrid));
    if (!grid)
        return;
    grid->SetMultiSel(false);
    grid->m_nColumns = 8;
    grid->SetColumnNameAndWidth("No.", 50, 0);
    grid->SetColumnNameAndWidth("Summary", 215, 1);
    grid->SetColumnNameAndWidth("-", 50, 2);
    for (int column = 3; column < 8; ++column)
        grid->SetColumnNameAndWidth("", 100, column);
}

// --- Rules ----------------------------------------------------------------------------------------

std::optional<CLNZConsoleEditorView::SChannel> CLNZConsoleEditorView::NavigationTarget(int pathType, int n, int key)
{
    enum
    {
        kLeft = DIKS_CURSOR_LEFT,
        kRight = DIKS_CURSOR_RIGHT,
        kUp = DIKS_CURSOR_UP,
        kDown = DIKS_CURSOR_DOWN
    };
    auto to = [](char letter, int path) { return std::optional<SChannel>(SChannel{letter, path}); };
    const std::optional<SChannel> none;
    switch (KindOfPathType(pathType))
    {
    case kInputs:
        if (n < 0 || n > 143)
            return none;
        switch (key)
        {
        case kLeft: return n == 0 ? to('r', 23) : to('i', n - 1);
        case kRight: return n == 143 ? none : to('i', n + 1);
        case kUp:
            if (n >= 40) return to('i', n - 40);
            if (n >= 32) return to('r', n - 32);
            if (n >= 16) return to('s', n - 16);
            return to('x', n);
        case kDown: return n <= 39 ? to('i', n + 40) : none;
        }
        return none;
    case kAuxReturns:
        if (n < 0 || n > 23)
            return none;
        switch (key)
        {
        case kLeft: return n == 0 ? to('s', 71) : to('r', n - 1);
        case kRight: return n == 23 ? to('i', 0) : to('r', n + 1);
        case kDown: return to('i', n + 32);
        }
        return none;
    case kSubMixes:
        if (n < 0 || n > 71)
            return none;
        switch (key)
        {
        case kLeft: return n == 0 ? to('x', 23) : to('s', n - 1);
        case kRight: return n == 71 ? to('r', 0) : to('s', n + 1);
        case kDown: return to('i', n + 16);
        }
        return none;
    case kMasters:
        if (n < 0 || n > 2)
            return none;
        switch (key)
        {
        case kLeft: return n == 0 ? none : to('m', n - 1);
        case kRight: return n == 2 ? to('x', 0) : to('m', n + 1);
        case kDown: return to('x', n);
        }
        return none;
    case kMatrixOutputs:
        if (n < 0 || n > 23)
            return none;
        switch (key)
        {
        case kLeft: return n == 0 ? to('m', 2) : to('x', n - 1);
        case kRight: return n == 23 ? to('s', 0) : to('x', n + 1);
        case kUp: return n <= 2 ? to('m', n) : none;
        case kDown: return to('i', n);
        }
        return none;
    default:
        return none;
    }
}

int CLNZConsoleEditorView::HighlightedSection(int context, int sendBusType)
{
    switch (context)
    {
    case -1:
    case 2: return -1;
    case 0:
    case 6: return kOverviewPlace;
    case 1: return kConfigPlace;
    case 3: return kInsertPlace;
    case 4: return kCompressorPlace;
    case 5: return kGatePlace;
    case 7: return sendBusType == 3 ? kSendsPlace : -1;
    case 8: case 9: case 10: case 11: case 12: case 13: return kEQPlace;
    case 14: return kFaderPlace;
    default: return kOverviewPlace;
    }
}

std::vector<int> CLNZConsoleEditorView::SectionKeys(int button, int context, int sendBusType)
{
    switch (button)
    {
    case 0:  // overview: the key of the open section, which closes it
        switch (context)
        {
        case 1: return {kPreampSelect};
        case 2: return {kDirectOutSelect};
        case 3: return {kInsertSelect};
        case 4: case 5: return {kDynamicsSelect};
        case 7: return {kBusSendsSelect};
        case 8: case 9: case 10: case 11: case 12: case 13: return {kEQSelect};
        case 14: return {kFaderSectionSelect};
        default: return {};
        }
    case 1: return context == 1 ? std::vector<int>{} : std::vector<int>{kPreampSelect};
    case 3: return context == 3 ? std::vector<int>{} : std::vector<int>{kInsertSelect};
    case 4:
        if (context == 4)
            return {};
        return context == 5 ? std::vector<int>{kDynUp} : std::vector<int>{kDynamicsSelect, kDynUp};
    case 5:
        if (context == 5)
            return {};
        return context == 4 ? std::vector<int>{kDynDown} : std::vector<int>{kDynamicsSelect, kDynDown};
    case 6: return {kEQSelect};
    case 10:
        if (context == 7 && sendBusType == 3)
            return {};
        return context == 7 ? std::vector<int>{kBusSendsSelect, kMixSelectMtx9_16} : std::vector<int>{kMixSelectMtx9_16};
    case 11: return context == 14 ? std::vector<int>{} : std::vector<int>{kFaderSectionSelect};
    default: return {};
    }
}

CLNZConsoleEditorView::SFlipFader CLNZConsoleEditorView::FlipFader(int kind, bool matrixFlip, int b, bool auxReturnInputMode)
{
    if (!matrixFlip)
    {
        switch (kind)
        {
        case kInputs: return {40 + b, false};  // enSubSendLevel1 + b
        case kAuxReturns: return auxReturnInputMode ? SFlipFader{7 + b, false} : SFlipFader{-1, true};
        default: return {-1, false};
        }
    }
    switch (kind)
    {
    case kInputs: return {112 + b, false};  // enMainSendLevel1 + b
    case kAuxReturns: return {79 + b, false};
    case kSubMixes: return {36 + b, false};
    case kMasters: return {41 + b, false};
    default: return {-1, false};
    }
}

std::pair<int, int> CLNZConsoleEditorView::FlipSelectImages(int kind, bool matrixFlip, int bus)
{
    const bool coloured = kind == kInputs || kind == kAuxReturns ||
                          (matrixFlip && (kind == kSubMixes || kind == kMasters));
    if (!coloured)
        return {kSelectUp, kSelectDown};
    const int colour = (((bus % 8) + 8) % 8) / 2;
    return {kColouredSelect[colour][0], kColouredSelect[colour][1]};
}

std::optional<int> CLNZConsoleEditorView::JogOffset(const CArray<CAutomationDataBase, CAutomationDataBase>& scenes,
                                                    bool hideEmpty, const CStdStr<char>& currentJog,
                                                    const CStdStr<char>& target)
{
    int current = 0;
    for (int i = 0; i < scenes.GetSize(); ++i)
    {
        if (scenes[i].m_strScenePosition == currentJog)
        {
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 0, "Found  Jogscene is\n");
            break;
        }
        if (Listed(scenes[i], hideEmpty))
            ++current;
    }
    int position = 0;
    for (int i = 0; i < scenes.GetSize(); ++i)
    {
        if (scenes[i].m_strScenePosition == target)
            return position - current;
        if (Listed(scenes[i], hideEmpty))
            ++position;
    }
    return std::nullopt;
}

void CLNZConsoleEditorView::UpdateStereoChannelMembership(int pathType, int parameter, int bus, bool* paired, bool* even)
{
    const int first = bus - (bus & 1);
    *even = (bus & 1) == 0;
    *paired = Addressable(pathType, first) && StripStore::Switch(pathType, first, parameter, 0) != 0;
}

// --- Actions --------------------------------------------------------------------------------------

void CLNZConsoleEditorView::SendDial(char letter, int path)
{
    NotifyMainWindowKeyPadDial(SKeyPadDialRequest::Make(letter, path + 1, Bay()));
}

bool CLNZConsoleEditorView::DoNavigation(int path, tagenVirtualPathType pathType, DFBInputDeviceKeySymbol key)
{
    const std::optional<SChannel> target = NavigationTarget(pathType, path, key);
    if (!target)
        return false;
    SendDial(target->letter, target->path);
    return true;
}

bool CLNZConsoleEditorView::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (key >= DIKS_CURSOR_LEFT && key <= DIKS_CURSOR_DOWN)
    {
        const int path = StripStore::Integer(kBayState, Bay(), kDetailPath, -1);
        const int pathType = StripStore::Integer(kBayState, Bay(), kDetailPathType, -1);
        DoNavigation(path, static_cast<tagenVirtualPathType>(pathType), key);
    }
    return CWnd::OnKeyDown(key, modifiers);
}

void CLNZConsoleEditorView::UnsetNavButtonHighlight()
{
    for (int id : kSectionButtons)
        if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(id)))
            button->SetButtonState(CButton::enButtonUp);
}

void CLNZConsoleEditorView::OnClickedSectionNavButton(CPoint const&, int button)
{
    const int context = StripStore::Integer(kBayState, Bay(), kGUIContext, -1);
    const int sendBusType = StripStore::Integer(kBayState, Bay(), kDetailSendBusType, -1);
    for (int key : SectionKeys(button, context, sendBusType))
        StripStore::Press(kBayState, Bay(), key);
}

void CLNZConsoleEditorView::OnClickedCell(int row, int)
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kSceneGrid));
    if (!grid)
        return;
    const CStdStr<char> text = ScenePositionText(grid->GetItemData(row));
    Log("pre jog ****************   %s  index \n", text.c_str());
    JogToScene(text);
}

CStdStr<char> CLNZConsoleEditorView::GetJogSceneNumberText()
{
    return CGeneralAutomationEventView::GetJogSceneNumberText();
}

void CLNZConsoleEditorView::JogToScene(CStdStr<char> const& target)
{
    const CStdStr<char> jog = GetJogSceneNumberText();
    Log("setting ppc Jogs to Jogscene is %s \n", jog.c_str());
    if (!GetDynamicResource(kSceneGrid))
        return;
    CArray<CAutomationDataBase, CAutomationDataBase> scenes;
    bool hideEmpty = false;
    if (m_pAutomationManager)
    {
        m_pAutomationManager->GetAutomationDataBaseCopy(scenes, false);
        hideEmpty = m_pAutomationManager->GetHideEmptyScenes();
    }
    const std::optional<int> offset = JogOffset(scenes, hideEmpty, jog, target);
    if (!offset)
        return;
    m_bJogFromGrid = true;
    if (*offset == 0)
        return;
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, "setting ppc Jogs to Jogscene is %d \n", *offset);
    if (m_pAutomationManager)
        m_pAutomationManager->AddRequest(CAutomationManager::RT_ADJUST_JOG, 0, 0, std::string(), std::string(), 0, 0,
                                         std::string(), static_cast<int16_t>(*offset), -1, false, nullptr);
}

bool CLNZConsoleEditorView::OnClickedMeterResetPeaks(CPoint const&)
{
    for (int i = GetChildCount() - 1; i >= 0; --i)
    {
        CWnd* child = GetChild(i);
        if (child && child->IsVisible() && !child->OnNotifyChild(this, kNotifyResetPeaks, 0, 0, 0, 0))
            break;
    }
    return true;
}

bool CLNZConsoleEditorView::OnNotifyParent(CWnd* from, unsigned code, long a, long, long, long)
{
    if (!from)
        return true;
    const long id = from->GetResourceID();
    if (code == 4 && id >= kFirstSelectID && id < kFirstSelectID + 5 * kSelectIDsPerKind)
    {
        const int kind = static_cast<int>((id - kFirstSelectID) / kSelectIDsPerKind);
        const int path = static_cast<int>((id - kFirstSelectID) % kSelectIDsPerKind);
        SendDial(kLetters[kind], path);
        return true;
    }
    if (code == 4)
        for (int place = 0; place < 8; ++place)
            if (id == kSectionButtons[place])
            {
                OnClickedSectionNavButton(CPoint(0, 0), kSectionNumbers[place]);
                return true;
            }
    if (code == 1 && id == kResetPeaksButton)
        OnClickedMeterResetPeaks(CPoint(0, 0));
    else if (code == 8 && id == kSceneGrid)
        OnClickedCell(static_cast<int>(a), 0);
    return true;
}

// --- Per frame ------------------------------------------------------------------------------------

void CLNZConsoleEditorView::UpdateSectionHighlight(int bay)
{
    UnsetNavButtonHighlight();
    const int place = HighlightedSection(StripStore::Integer(kBayState, bay, kGUIContext, -1),
                                         StripStore::Integer(kBayState, bay, kDetailSendBusType, -1));
    if (place >= 0)
        if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(kSectionButtons[place])))
            button->SetButtonState(CButton::enButtonDown);
}

void CLNZConsoleEditorView::RefillSceneGrid()
{
    auto* grid = dynamic_cast<CGridControl*>(GetDynamicResource(kSceneGrid));
    if (!grid || !grid->IsVisible())
        return;
    const SceneGridRows::SMarkers markers = SceneGridRows::SMarkers::Read();
    CArray<CAutomationDataBase, CAutomationDataBase> scenes;
    bool hideEmpty = false;
    if (m_pAutomationManager)
    {
        m_pAutomationManager->GetAutomationDataBaseCopy(scenes, false);
        hideEmpty = m_pAutomationManager->GetHideEmptyScenes();
    }
    const int jogRow = SceneGridRows::Fill(*grid, scenes, hideEmpty, markers, true);
    if (markers.jog != m_strLastJogScene)
    {
        if (jogRow >= 0)
        {
            if (m_bJogFromGrid)
                m_bJogFromGrid = false;
            else
                grid->ScrollRowToView(jogRow);
        }
        m_strLastJogScene = markers.jog;
    }
}

void CLNZConsoleEditorView::UpdateFaderFlip()
{
    const bool flip = StripStore::Switch(kBayState, 0, kFaderFlipActive, 0) != 0;
    const int bank = StripStore::Integer(kBayState, 0, kStripCurrentSendPathType, -1);
    const int busInBank = StripStore::Integer(kBayState, 0, kStripCurrentSendPath, -1);
    // A bank outside 0-11 or a bus outside 0-7 names no send: the blocks stay in the channel view.
    const bool flipOn = flip && bank >= 0 && bank <= 11 && busInBank >= 0 && busInBank <= 7;
    const bool matrixFlip = bank >= 9;
    const int bus = busInBank + 8 * (matrixFlip ? bank - 9 : bank);
    int b = bus;
    if (flipOn)
    {
        bool paired = false, even = false;
        UpdateStereoChannelMembership(matrixFlip ? enVirtualMainOuts : enVirtualSubMixes, kConfigPairingState, bus,
                                      &paired, &even);
        if (paired && even)
            b = bus + 1;
    }
    for (const SKind& k : kKinds)
        for (int n = 0; n < k.paths; ++n)
        {
            auto* select = dynamic_cast<CBitmapButton*>(GetDynamicResource(SelectID(k.kind, n)));
            auto* fader = dynamic_cast<CFader*>(GetDynamicResource(FaderID(k.kind, n)));
            std::pair<int, int> images{kSelectUp, kSelectDown};
            SFlipFader shown{-1, false};
            if (flipOn)
            {
                images = FlipSelectImages(k.kind, matrixFlip, bus);
                const bool inputMode = k.kind == kAuxReturns && !matrixFlip &&
                                       StripStore::Switch(k.pathType, n, kAuxReturnInputMode, 0) != 0;
                shown = FlipFader(k.kind, matrixFlip, b, inputMode);
            }
            if (select)
            {
                select->SetVisible(true);
                if (select->m_images.GetSize() < 2 || select->m_images.GetImageID(0) != images.first)
                    select->LoadButtonImages(images.first, images.second, images.first, images.first);
            }
            if (fader)
            {
                fader->SetVisible(!shown.hidden);
                if (shown.rotaryParameter < 0)
                    fader->SetBinding(enPPCFaderMessage, k.pathType, n, 0);
                else
                    fader->SetBinding(enPPCRotaryMessage, k.pathType, n, shown.rotaryParameter);
            }
        }
}

void CLNZConsoleEditorView::UpdateSectionVisibility(int bay)
{
    const int pathType = StripStore::Integer(kBayState, bay, kDetailPathType, -1);
    bool gate = true, compressor = true;
    if (pathType == enVirtualAuxReturns)
        gate = compressor = false;
    else if (pathType == enVirtualSubMixes || pathType == enVirtualMasters || pathType == enVirtualMainOuts)
        gate = false;
    SetVisibleByID(kSectionButtons[kGatePlace], gate);
    SetVisibleByID(kSectionButtons[kCompressorPlace], compressor);
}

bool CLNZConsoleEditorView::OnUpdateControlWithGlobalData()
{
    const int bay = Bay();
    UpdateSectionHighlight(bay);
    RefillSceneGrid();
    UpdateFaderFlip();
    UpdateSectionVisibility(bay);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CLNZConsoleEditorView::OnPaint(CDC* dc)
{
    const int path = StripStore::Integer(kBayState, Bay(), kDetailPath, -1);
    const int kind = KindOfPathType(StripStore::Integer(kBayState, Bay(), kDetailPathType, -1));
    DrawBackGround(dc, kBackground);
    const bool result = CWnd::OnPaint(dc);
    if (kind >= 0 && path >= 0 && path < kSelectIDsPerKind)
        if (CWnd* select = GetDynamicResource(SelectID(static_cast<EKind>(kind), path)))
        {
            CRect r = select->GetWindowRect();
            r.top -= 1;
            r.bottom += 3;
            CRect inner = r;
            inner.DeflateRect(1, 1);
            for (const CRect& f : {r, inner})
            {
                dc->Drawline(CPoint(f.left, f.top), CPoint(f.right, f.top), 255, 255, 0, 255);
                dc->Drawline(CPoint(f.right, f.top), CPoint(f.right, f.bottom), 255, 255, 0, 255);
                dc->Drawline(CPoint(f.right, f.bottom), CPoint(f.left, f.bottom), 255, 255, 0, 255);
                dc->Drawline(CPoint(f.left, f.bottom), CPoint(f.left, f.top), 255, 255, 0, 255);
            }
        }
    DrawPageString(dc, kTitleString);
    return result;
}
