// The scene MIDI event editor built from its layout: loading and writing back in every mode, the
// safe scene, the backgrounds, time steps, and the scene requests, found by the loaded id.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AutomationFieldEditDialog.h"
#include "BitmapButton.h"
#include "SceneEditorsTestSupport.h"
#include "TextBox.h"

using namespace AutomationTest;
using namespace SceneEditorsTest;
using E = CAutomationFieldEditDialog;

namespace
{
    struct FieldEditor : public SceneEditors
    {
        FieldEditor() { Make(m_oEditor, CRect(20, 30, 280, 340)); }
        int Sel(long lID) { return ListOf(m_oEditor, lID).GetCurrentSel(); }
        void Choose(long lID, int nRow)
        {
            ListOf(m_oEditor, lID).SetSel(nRow);
            m_oEditor.OnNotifyParent(&ListOf(m_oEditor, lID), 8, nRow, 0, 0, 0);
        }
        int Changes()
        {
            int n = 0;
            for (ctltest::Notification const& roNote : m_oOwner.notes)
                n += roNote.sender == &m_oEditor && roNote.code == 11 ? 1 : 0;
            return n;
        }
        CAutomationFieldEditDialog m_oEditor;
    };
}

TEST_F(FieldEditor, SafeSceneTextsAndBackgrounds)
{
    struct
    {
        char const* pszPosition;
        bool bSafe;
    } const aoCases[] = {{"0.0", true}, {"N/A", true}, {"", true}, {"1.5", false}, {"0.05", false}};
    for (auto const& roCase : aoCases)
    {
        E::TDataBase aoCopy;
        aoCopy.Add(Record(77, roCase.pszPosition, "Name"));
        m_oEditor.SetEventToEditFromCopy(77, 0, 0, aoCopy);
        m_oEditor.OnUpdateControlWithGlobalData();
        EXPECT_EQ(roCase.bSafe, m_oEditor.IsSafeScene()) << roCase.pszPosition;
        auto* poName = dynamic_cast<CTextBox*>(m_oEditor.GetDynamicResource(E::g_lSceneNameBox));
        ASSERT_NE(nullptr, poName);
        EXPECT_EQ(roCase.bSafe, poName->m_bReadOnly) << roCase.pszPosition;
    }
    int const anExpected[][2] = {{0, 1622}, {1, 1620}, {2, 1619}, {3, 1621}, {9, 1622}};
    for (auto const& roCase : anExpected)
        EXPECT_EQ(roCase[1], E::BackgroundImage(roCase[0])) << roCase[0];
}

TEST_F(FieldEditor, MidiEventLoadsAndWritesBack)
{
    E::TDataBase aoCopy;
    aoCopy.Add(Record(0, "N/A", "GLOBAL"));
    CAutomationDataBase oScene = Record(Scene(2, 0), "2", "Verse");
    CMidiEvent oFirst;
    oFirst.SetEvent(7, 3, 192, 5, 0, 4, "2", "Verse", 10);
    CMidiEvent oNoteOn;
    oNoteOn.SetEvent(9, 2, 144, 60, 100, 3, "2", "Verse", 1500);
    oScene.AddMidiEvent(oFirst);
    oScene.AddMidiEvent(oNoteOn);
    aoCopy.Add(oScene);

    m_oEditor.SetEventToEditFromCopy(Scene(2, 0), 1, 1, aoCopy);
    EXPECT_EQ(1, Sel(E::g_lCommandList));
    EXPECT_EQ(39, Sel(E::g_lNoteList));
    EXPECT_EQ(100, Sel(E::g_lVelocityList));
    EXPECT_EQ(3, Sel(E::g_lChannelList));
    EXPECT_EQ(2, Sel(E::g_lLineList));
    EXPECT_EQ(1500u, m_oEditor.GetTime());
    m_oEditor.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(ListOf(m_oEditor, E::g_lNoteList).IsVisible());
    EXPECT_FALSE(ListOf(m_oEditor, E::g_lProgramList).IsVisible());

    // Pressure: data 1 from the pressure list, data 2 becomes 0; the index is the message id.
    Choose(E::g_lCommandList, 3);
    Choose(E::g_lPressureList, 40);
    CMidiEvent const& roEvent = m_oEditor.GetMidiEvents()[1];
    EXPECT_EQ(208, roEvent.GetCommand());
    EXPECT_EQ(40, roEvent.GetData1());
    EXPECT_EQ(0, roEvent.GetData2());
    EXPECT_EQ(1, roEvent.GetMessageID());
    EXPECT_EQ(3, roEvent.GetMidiChannel());
    EXPECT_EQ(2, roEvent.GetBoxID());
    EXPECT_EQ(1500u, roEvent.GetDelay());
    EXPECT_EQ(7, m_oEditor.GetMidiEvents()[0].GetMessageID());  // the other event is left alone
    // Control Change shows only the controller list; data 2 comes from the hidden zero list.
    Choose(E::g_lCommandList, 4);
    m_oEditor.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(ListOf(m_oEditor, E::g_lControllerList).IsVisible());
    for (long lID : {E::g_lNoteList, E::g_lVelocityList, E::g_lPressureList, E::g_lZeroList, E::g_lProgramList})
        EXPECT_FALSE(ListOf(m_oEditor, lID).IsVisible()) << lID;
    EXPECT_EQ(176, m_oEditor.GetMidiEvents()[1].GetCommand());
    EXPECT_EQ(0, m_oEditor.GetMidiEvents()[1].GetData2());
    EXPECT_EQ(3, Changes());

    // An index outside the array selects and writes nothing, and shows time 0.
    m_oEditor.SetEventToEditFromCopy(Scene(2, 0), 1, 5, aoCopy);
    EXPECT_EQ(0u, m_oEditor.GetTime());
    m_oEditor.UpdateArrayWithDataAndFireUpdate();
    EXPECT_EQ(144, m_oEditor.GetMidiEvents()[1].GetCommand());
}

TEST_F(FieldEditor, GpioAndInternalEventsLoadAndWriteBack)
{
    E::TDataBase aoCopy;
    CAutomationDataBase oScene = Record(Scene(3, 0), "3", "Chorus");
    CGPIOEvent oPulse;
    oPulse.m_nOutputMode = 2;
    oPulse.m_nClosure = 5;
    oPulse.m_nPulseLength = 3;
    oPulse.m_nLineIO = 7;
    oScene.m_aGPIOEvents.Add(oPulse);
    CInternalEvent oNotes;
    oNotes.m_nInternalKind = 2;
    oNotes.m_strNotes = "Cue lights";
    oNotes.SetDelay(2000);
    oScene.m_aInternalEvents.Add(oNotes);
    aoCopy.Add(oScene);

    // A pulse output kind has no item: the type list keeps its selection, and writing takes it.
    m_oEditor.SetEventToEditFromCopy(Scene(3, 0), 2, 0, aoCopy);
    EXPECT_EQ(7, Sel(E::g_lGPIOLineList));
    EXPECT_EQ(5, Sel(E::g_lGPIOClosureList));
    EXPECT_EQ(0, Sel(E::g_lGPIOTypeList));
    EXPECT_FALSE(ListOf(m_oEditor, E::g_lGPIOTimeList).IsVisible());
    m_oEditor.UpdateArrayWithDataAndFireUpdate();
    EXPECT_EQ(0, m_oEditor.GetGPIOEvents()[0].m_nOutputMode);
    EXPECT_EQ(3, m_oEditor.GetGPIOEvents()[0].m_nPulseLength);
    EXPECT_EQ(7, m_oEditor.GetGPIOEvents()[0].m_nLineIO);

    m_oEditor.SetEventToEditFromCopy(Scene(3, 0), 3, 0, aoCopy);
    EXPECT_EQ(2, Sel(E::g_lSceneEventTypeList));
    EXPECT_EQ(2000u, m_oEditor.GetTime());
    m_oEditor.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(m_oEditor.GetDynamicResource(E::g_lInternalNotesBox)->IsVisible());
    EXPECT_FALSE(ListOf(m_oEditor, E::g_lJumpSceneList).IsVisible());
    m_oEditor.GetDynamicResource(E::g_lInternalNotesBox)->SetWindowText("Cue smoke");
    m_oEditor.OnNotifyParent(m_oEditor.GetDynamicResource(E::g_lInternalNotesBox), 7, 0, 0, 0, 0);
    EXPECT_EQ("Cue smoke", m_oEditor.GetInternalEvents()[0].m_strNotes);
    EXPECT_EQ(2, m_oEditor.GetInternalEvents()[0].m_nInternalKind);
    // The other mode's working array keeps what it held.
    EXPECT_EQ(1, m_oEditor.GetGPIOEvents().GetSize());
}

TEST_F(FieldEditor, TimeStepsWrapAtADay)
{
    struct
    {
        unsigned uStart;
        long lSpinner;
        int nUp;
        unsigned uExpected;
    } const aoCases[] = {
        {84600000u, E::g_lHoursSpinner, 1, 0u},          // 23:30 + 1 h
        {0u, E::g_lMillisecondsSpinner, 0, 0u},          // 0 - 1 ms
        {82800000u, E::g_lHoursSpinner, 1, 86400000u},   // 23:00 + 1 h stays 24:00
        {61000u, E::g_lMinutesSpinner, 0, 1000u},
        {59999u, E::g_lMillisecondsSpinner, 1, 60000u},
        {5000u, E::g_lSecondsSpinner, 0, 4000u},
    };
    for (auto const& roCase : aoCases)
    {
        E::TDataBase aoCopy;
        CAutomationDataBase oScene = Record(Scene(1, 0), "1", "Opening");
        CMidiEvent oEvent;
        oEvent.SetEvent(0, 0, 144, 60, 100, 0, "1", "Opening", roCase.uStart);
        oScene.AddMidiEvent(oEvent);
        aoCopy.Add(oScene);
        m_oEditor.SetEventToEditFromCopy(Scene(1, 0), 1, 0, aoCopy);
        m_oEditor.OnNotifyParent(m_oEditor.GetDynamicResource(roCase.lSpinner), 6, roCase.nUp, 1, 0, 0);
        EXPECT_EQ(roCase.uExpected, m_oEditor.GetTime()) << roCase.uStart;
        EXPECT_EQ(roCase.uExpected, m_oEditor.GetMidiEvents()[0].GetDelay()) << roCase.uStart;
    }
}

TEST_F(FieldEditor, SceneRequestsFindTheSceneByItsId)
{
    StartConnected();
    // Two scenes of one name: the toggles act on the one that was loaded.
    DeliverScenes({{Scene(1, 0), "Verse", false, false}, {Scene(2, 0), "Verse", true, false}, {Scene(3, 0), "Other", false, true}});
    m_oEditor.SetEventToEdit(Scene(2, 0), 0, 0, m_spoClient.get());
    EXPECT_EQ("2", m_oEditor.GetSceneNumberText());
    auto* poSkip = dynamic_cast<CBitmapButton*>(m_oEditor.GetDynamicResource(E::g_lSkipButton));
    ASSERT_NE(nullptr, poSkip);
    EXPECT_EQ(CButton::enButtonDown, poSkip->GetButtonState());
    EXPECT_TRUE(poSkip->IsVisible());
    m_oEditor.OnNotifyParent(poSkip, 4, 0, 0, 0, 0);
    AS::CAssignRehearsalModeStatusRequest oSkip;
    Read(WaitSent(24, 1), oSkip);
    EXPECT_EQ(Scene(2, 0), oSkip.GetSceneNumber());
    EXPECT_TRUE(oSkip.GetInclude());  // skipped scene 2 is included again

    m_oEditor.SetEventToEdit(Scene(3, 0), 0, 0, m_spoClient.get());
    m_oEditor.OnNotifyParent(m_oEditor.GetDynamicResource(E::g_lReadOnlyButton), 4, 0, 0, 0, 0);
    AS::CSetSceneMutabilityRequest oMutable;
    Read(WaitSent(58, 1), oMutable);
    EXPECT_EQ(Scene(3, 0), oMutable.GetSceneNumber());

    // Each keystroke renames with the whole text.
    CWnd* const poName = m_oEditor.GetDynamicResource(E::g_lSceneNameBox);
    for (char const* pszText : {"O", "Ot"})
    {
        poName->SetWindowText(pszText);
        m_oEditor.OnNotifyParent(poName, 7, 0, 0, 0, 0);
    }
    AS::CRenamePointSceneRequest oRename;
    Read(WaitSent(47, 2), oRename);
    EXPECT_EQ(Scene(3, 0), oRename.GetSceneNumber());
    EXPECT_EQ("Ot", oRename.GetSceneName());

    // The global entry shows the first scene's flags; its toggles go to scene 0.0; its name and
    // notes are not changed.
    m_oEditor.SetEventToEdit(0, 0, 0, m_spoClient.get());
    EXPECT_EQ("N/A", m_oEditor.GetSceneNumberText());
    EXPECT_EQ(CButton::enButtonUp, poSkip->GetButtonState());
    m_oEditor.OnNotifyParent(poSkip, 4, 0, 0, 0, 0);
    Read(WaitSent(24, 2), oSkip);
    EXPECT_EQ(0ul, oSkip.GetSceneNumber());
    EXPECT_FALSE(oSkip.GetInclude());
    size_t const uiRenames = Sent(47).size();
    poName->SetWindowText("X");
    m_oEditor.OnNotifyParent(poName, 7, 0, 0, 0, 0);
    m_oEditor.OnNotifyParent(m_oEditor.GetDynamicResource(E::g_lNotesBox), 7, 0, 0, 0, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(uiRenames, Sent(47).size());
    EXPECT_EQ(0u, Sent(54).size());

    // OK: the press writes, the release hides and tells the owner.
    m_oEditor.SetVisible(true);
    int const nBefore = Changes();
    m_oEditor.OnClickedOkUp(0);
    EXPECT_FALSE(m_oEditor.IsVisible());
    EXPECT_EQ(nBefore + 1, Changes());
}

TEST_F(FieldEditor, DraggingKeepsTheEditorOnTheScreen)
{
    m_oEditor.SetVisible(true);
    CRect const oStart = m_oEditor.GetWindowRect();
    CPoint const oGrab(oStart.left + 3, oStart.bottom - 3);
    EXPECT_FALSE(m_oEditor.OnLButtonDown(oGrab));
    ASSERT_TRUE(m_oEditor.IsDragging());
    struct
    {
        int nDx, nDy;
        bool bMoves;
    } const aoCases[] = {
        {0, -(oStart.top - 38), false},              // top above 39
        {1023 - oStart.right + 1, 0, false},         // right edge beyond 1023
        {-oStart.left, 0, false},                    // left edge at 0
        {0, 742 - oStart.bottom + 1, false},         // bottom beyond 742
        {100, 50, true},
    };
    for (auto const& roCase : aoCases)
    {
        CRect const oBefore = m_oEditor.GetWindowRect();
        CPoint const oTo(oGrab.x + roCase.nDx, oGrab.y + roCase.nDy);
        EXPECT_FALSE(m_oEditor.OnMouseMove(oTo));
        CRect const oAfter = m_oEditor.GetWindowRect();
        if (roCase.bMoves)
            EXPECT_EQ(oStart.left + roCase.nDx, oAfter.left);
        else
            EXPECT_TRUE(oAfter == oBefore) << roCase.nDx << "," << roCase.nDy;
    }
    m_oEditor.OnLButtonUp(CPoint(oGrab.x + 100, oGrab.y + 50));
    EXPECT_FALSE(m_oEditor.IsDragging());
}
