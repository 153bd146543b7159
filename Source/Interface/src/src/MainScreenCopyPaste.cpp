// Section copy and paste from the top bar: the clipboard is the section templates of the registry,
// copies refresh them from the detail channel, pastes apply them; and the contributions a bus
// receives from every source, copied from one bus to another.
#include "MainDigitalConsoleScreen.h"

#include "AutomationControlManager.h"
#include "BMAContainer.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "Menu.h"
#include "QueryDialogs.h"

namespace
{
CBMAContainer* Store() { return m_cbaConsoleData; }

// Parameter bases of the sends of a source kind towards a bus kind: level, pan, pre-fade, enable.
struct tSendBases
{
    int level, pan, preFade, enable;
};

bool SendBases(int sourceType, int busType, tSendBases& out)
{
    const bool matrix = busType == enVirtualMainOuts;
    switch (sourceType)
    {
    case enVirtualMicInputs: out = matrix ? tSendBases{112, 172, 220, 316} : tSendBases{40, 136, 148, 244}; return true;
    case enVirtualAuxReturns: out = matrix ? tSendBases{79, 139, 89, 185} : tSendBases{7, 103, 17, 113}; return true;
    case enVirtualSubMixes: out = {36, 60, 65, 89}; return matrix;
    case enVirtualMasters: out = {41, 65, 83, 107}; return matrix;
    default: return false;
    }
}

int BusCount(int busType)
{
    const CGlobalData& d = CGlobalDataSingleton::Instance();
    return busType == enVirtualMainOuts ? d.GetSystemRuntimeMatrix() : d.GetSystemRuntimeAuxSends();
}

int Partner(int bus) { return bus % 2 == 0 ? bus + 1 : bus - 1; }
}  // namespace

bool CMainDigitalConsoleScreen::HasDetail() const { return m_nDetailPathType != -1 && m_nDetailChannel != -1; }

int CMainDigitalConsoleScreen::SectionPresetType() const
{
    return CPPCArrayHelper::VX4ContextToPresetContext(m_nDetailSection, static_cast<tagenVirtualPathType>(m_nDetailPathType));
}

void CMainDigitalConsoleScreen::SendCollected(tPPCPacketArray& records)
{
    if (records.GetSize() > 0 && m_pControlManager)
        m_pControlManager->ApplyPPCs(records);
}

void CMainDigitalConsoleScreen::OnClickedCopy(int)
{
    if (HasDetail())
        m_GlobalPPCHelper.RefreshAll(static_cast<CPPCArrayHelper::tagPresetType>(SectionPresetType()),
                                     static_cast<tagenVirtualPathType>(m_nDetailPathType), m_nDetailChannel);
}

void CMainDigitalConsoleScreen::OnClickedPaste(int)
{
    if (HasDetail())
        m_GlobalPPCHelper.ApplyAll(static_cast<CPPCArrayHelper::tagPresetType>(SectionPresetType()),
                                   static_cast<tagenVirtualPathType>(m_nDetailPathType), m_nDetailChannel);
}

void CMainDigitalConsoleScreen::OnClickedCopyAllSections(int)
{
    if (HasDetail())
        m_GlobalPPCHelper.RefreshAll(CPPCArrayHelper::enPresetWholeChannel, static_cast<tagenVirtualPathType>(m_nDetailPathType),
                                     m_nDetailChannel);
}

void CMainDigitalConsoleScreen::OnClickedPasteAllSections(int)
{
    if (!HasDetail())
        return;
    tPPCPacketArray records;
    m_GlobalPPCHelper.ApplyAll(CPPCArrayHelper::enPresetWholeChannel, static_cast<tagenVirtualPathType>(m_nDetailPathType),
                               m_nDetailChannel, records);
    SendCollected(records);
}

void CMainDigitalConsoleScreen::OnClickedPasteAll(int)
{
    if (!HasDetail() || m_nDetailPathType < 0 || m_nDetailPathType >= canNumPathTypes)
        return;
    const CMaxPathParameterArray counts;
    tPPCPacketArray records;
    const auto type = static_cast<CPPCArrayHelper::tagPresetType>(SectionPresetType());
    for (int path = 0; path < counts.m_anMaxPaths[m_nDetailPathType]; ++path)
        m_GlobalPPCHelper.ApplyAll(type, static_cast<tagenVirtualPathType>(m_nDetailPathType), path, records);
    SendCollected(records);
}

void CMainDigitalConsoleScreen::CopyContributions(int sourceType, int sourceCount, int busType, int sourceBus,
                                                  int destinationBus)
{
    tSendBases bases;
    if (!SendBases(sourceType, busType, bases))
        return;
    const auto pt = static_cast<tagenVirtualPathType>(sourceType);
    const int buses = BusCount(busType);
    for (int c = 0; c < sourceCount; ++c)
    {
        float level = 0.0f, pan = 0.0f;
        int enable = 0, preFade = 0;
        if (sourceBus < buses)
        {
            Store()->GetPPC(enPPCRotaryMessage, pt, c, bases.level + sourceBus, level);
            if (sourceBus % 2 == 0)
                Store()->GetPPC(enPPCRotaryMessage, pt, c, bases.pan + sourceBus / 2, pan);
            Store()->GetPPC(enPPCSwitchMessage, pt, c, bases.enable + sourceBus, enable);
            Store()->GetPPC(enPPCSwitchMessage, pt, c, bases.preFade + sourceBus, preFade);
        }
        if (destinationBus >= buses)
            continue;
        Store()->SetPPC(enPPCRotaryMessage, pt, c, bases.level + destinationBus, level, false, false);
        if (destinationBus % 2 == 0)
            Store()->SetPPC(enPPCRotaryMessage, pt, c, bases.pan + destinationBus / 2, pan, false, false);
        for (const auto& sw : {std::make_pair(bases.enable, enable), std::make_pair(bases.preFade, preFade)})
        {
            int current = 0;
            Store()->GetPPC(enPPCSwitchMessage, pt, c, sw.first + destinationBus, current);
            if ((current != 0) != (sw.second != 0))
            {
                Store()->SetPPC(enPPCSwitchMessage, pt, c, sw.first + destinationBus, 1, false, false);
                Store()->SetPPC(enPPCSwitchMessage, pt, c, sw.first + destinationBus, 0, false, false);
            }
        }
    }
}

void CMainDigitalConsoleScreen::CopyInputContributions(int, int sourceBus, int destinationType, int destinationBus)
{
    CopyContributions(enVirtualMicInputs, CGlobalDataSingleton::Instance().GetSystemRuntimeInputs(), destinationType,
                      sourceBus, destinationBus);
}

void CMainDigitalConsoleScreen::CopyAuxReturnContributions(int, int sourceBus, int destinationType, int destinationBus)
{
    CopyContributions(enVirtualAuxReturns, CGlobalDataSingleton::Instance().GetSystemRuntimeAuxReturns(), destinationType,
                      sourceBus, destinationBus);
}

void CMainDigitalConsoleScreen::CopyAuxSendContributions(int, int sourceBus, int destinationType, int destinationBus)
{
    CopyContributions(enVirtualSubMixes, CGlobalDataSingleton::Instance().GetSystemRuntimeAuxSends(), destinationType,
                      sourceBus, destinationBus);
}

void CMainDigitalConsoleScreen::CopyMasterContributions(int, int sourceBus, int destinationType, int destinationBus)
{
    CopyContributions(enVirtualMasters, 3, destinationType, sourceBus, destinationBus);
}

void CMainDigitalConsoleScreen::PasteContributions()
{
    if (m_nDetailPathType != enVirtualSubMixes && m_nDetailPathType != enVirtualMainOuts)
        return;
    if (m_nCopiedContributionBus == -1 || m_nCopiedContributionBusType == -1)
    {
        GetLogger()->LogMessage(1, 0, "copied send path is invalid\n");
        return;
    }
    if (m_nDetailChannel == -1)
    {
        GetLogger()->LogMessage(1, 0, "Invalid paste path\n");
        return;
    }
    int paired = 0;
    Store()->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(m_nCopiedContributionBusType),
                    m_nCopiedContributionBus, 0, paired);
    const int st = m_nCopiedContributionBusType, s = m_nCopiedContributionBus;
    const int dt = m_nDetailPathType, d = m_nDetailChannel;
    const bool matrix = st == enVirtualMainOuts && dt == enVirtualMainOuts;
    auto step = [&](void (CMainDigitalConsoleScreen::*copy)(int, int, int, int)) {
        (this->*copy)(st, s, dt, d);
        if (paired)
            (this->*copy)(st, Partner(s), dt, Partner(d));
    };
    step(&CMainDigitalConsoleScreen::CopyInputContributions);
    step(&CMainDigitalConsoleScreen::CopyAuxReturnContributions);
    if (matrix)
    {
        step(&CMainDigitalConsoleScreen::CopyAuxSendContributions);
        step(&CMainDigitalConsoleScreen::CopyMasterContributions);
    }
}

void CMainDigitalConsoleScreen::OnSelectedCopyPasteMenuOption(int itemID)
{
    GetLogger()->LogMessage(1, 0, "entering copy and paste handler\n");
    OnSelectedCopyPasteMenuOption2(itemID);
}

void CMainDigitalConsoleScreen::OnSelectedCopyPasteMenuOption2(int itemID)
{
    switch (itemID)
    {
    case 0: OnClickedCopy(0); break;
    case 1: OnClickedPaste(0); break;
    case 2:
        if (m_pmsgQueryMessageBox)
        {
            for (int line = 0; line < 4; ++line)
                m_pmsgQueryMessageBox->SetMessageBoxText("", line);
            m_pmsgQueryMessageBox->RemoveCancelButton(false);
            m_pmsgQueryMessageBox->SetMessageBoxText("This will paste the copied section across the", 0);
            m_pmsgQueryMessageBox->SetMessageBoxText("whole console.And is not undoable.", 1);
            m_pmsgQueryMessageBox->SetMessageBoxText("Are you sure?", 2);
            m_pmsgQueryMessageBox->SetDialogFunction(4);
            m_pmsgQueryMessageBox->CentreDialog();
            m_pmsgQueryMessageBox->DoModal();
            m_pmsgQueryMessageBox->SetFocus(true);
        }
        break;
    case 3: OnClickedCopyAllSections(0); break;
    case 4: OnClickedPasteAllSections(0); break;
    case 5:
        if (m_nDetailPathType == enVirtualSubMixes || m_nDetailPathType == enVirtualMainOuts)
        {
            m_nCopiedContributionBus = m_nDetailChannel;
            m_nCopiedContributionBusType = m_nDetailPathType;
            GetLogger()->LogMessage(1, 0, "did copy \n");
        }
        else
            m_nCopiedContributionBus = m_nCopiedContributionBusType = -1;
        break;
    case 6: PasteContributions(); break;
    default: break;
    }
}

void CMainDigitalConsoleScreen::OnClickedSave(int)
{
    if (HasDetail())
        RaisePresetSaveDialog(SectionPresetType(), m_nDetailPathType, m_nDetailChannel);
}

void CMainDigitalConsoleScreen::OnClickedLoad(int)
{
    if (HasDetail())
        RaisePresetLoadDialog(SectionPresetType(), m_nDetailPathType, m_nDetailChannel);
}

void CMainDigitalConsoleScreen::OnSelectedPresetCopy(int itemID)
{
    if (!HasDetail())
        return;
    RaisePresetSaveDialog(itemID == 0 ? SectionPresetType() : 1, m_nDetailPathType, m_nDetailChannel);
}

void CMainDigitalConsoleScreen::OnSelectedPresetPaste(int itemID)
{
    if (!HasDetail())
        return;
    RaisePresetLoadDialog(itemID == 0 ? SectionPresetType() : 1, m_nDetailPathType, m_nDetailChannel);
}

bool CMainDigitalConsoleScreen::OnRButtonDown(CPoint const& point)
{
    const std::pair<long, CMenu*> buttons[4] = {
        {7801, m_pmenuCopyCutPaste}, {7800, m_pmenuCopyCutPaste2}, {7802, m_pmenuPresetCopy}, {7803, m_pmenuPresetPaste}};
    bool opened = false;
    for (const auto& b : buttons)
    {
        CWnd* button = GetDynamicResource(b.first);
        if (!button || !button->IsVisible())
            continue;
        const CRect r = button->GetWindowRect();
        if (point.x < r.left || point.x > r.right || point.y < r.top || point.y > r.bottom)
            continue;
        b.second->SetVisible(true);
        b.second->InitMenu(CPoint(r.left, r.bottom), point);
        b.second->SetFocus(true);
        opened = true;
        break;
    }
    if (!opened)
        for (CMenu* menu : {m_pmenuCopyCutPaste, m_pmenuCopyCutPaste2})
        {
            const CRect r = menu->GetWindowRect();
            const bool inside = point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom;
            if (menu->IsVisible() && !inside)
            {
                menu->SetFocus(false);
                menu->SetVisible(false);
            }
        }
    return CWnd::OnRButtonDown(point);
}
