// The trigger event editor painted headless over the data folder's pictures and fonts, with an
// automation client that holds a scene list (scene 1 read-only) and three control area groups:
// the event time's digits at row 319, the read-only overlay, and the panel of the action.
// Skipped without a GL context. PELTOSET_TRIGGER_EDITOR_SHOTS=<folder> also writes the four
// states (a MIDI trigger, GPIO transmit, notes, a crossfade on a read-only scene) as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "AutomationManager.h"
#include "AutomationSystemInterfaceMessages.h"
#include "ControlFactory.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "MainScreenHandOver.h"
#include "MessagingTestSupport.h"
#include "TriggerEventEditDialog.h"

namespace
{
namespace AS = AutomationSystemInterface;
using D = CGPIOTriggerEventEditDialog;

unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }

class CClient : public CAutomationManager
{
public:
    using CAutomationManager::CAutomationManager;
    ~CClient() override { StopService(); }
};

class TriggerEditorPaint : public RenderTest::HeadlessRenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        static const bool registered = [] {
            ControlFactoryCreator::Register();
            return true;
        }();
        (void)registered;
        StartClient();
        editor.CreateWindow(&screen, CRect(300, 60, 600, 660), CStdStr<char>(), 0);
        screen.AddToMap(&editor);
        editor.InitialiseFonts();
        editor.OnInitDynamicResources();
        editor.OnPostCreate();
        editor.OnInit();
        editor.SetVisible(true);
    }
    void TearDown() override
    {
        client.reset();
        GetMainScreenHandOver().Drain();
        CWnd::FlushFocusBuffer();
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    // The client answers the scene list request with three scenes and hears of three groups.
    void StartClient()
    {
        socket = new MessagingTest::CScriptedSocket(log);
        socket->SetService([](MessagingTest::CScriptedSocket& roSocket, std::string const& roRequest) {
            MessagingTest::SHeader const oHeader = MessagingTest::ReadHeader(roRequest);
            std::unique_ptr<Messaging::CMessage> spoAnswer;
            if (oHeader.ucInterface == 4 && oHeader.ucMessageID == 68)
                spoAnswer.reset(new AS::CListGlobalTriggersResponse());
            else if (oHeader.ucInterface == 4 && oHeader.ucMessageID == 40)
            {
                auto* poList = new AS::CListPointSceneIndexResponse(true, true, true, true, true, 0);
                poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(1, 0), "Opening", false, "", PortableTypes::CData(), 0));
                poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(2, 0), "Verse", false, "", PortableTypes::CData(), 0xFFFFFFFF));
                poList->GetSceneList().push_back(AS::CPointSceneIndexNode(Scene(3, 50), "Bridge", false, "", PortableTypes::CData(), 0xFFFFFFFF));
                spoAnswer.reset(poList);
            }
            if (!spoAnswer)
                return;
            spoAnswer->SetMessageNumber(oHeader.ucMessageNumber);
            roSocket.Deliver(MessagingTest::Serialise(*spoAnswer));
        });
        manager.reset(new Messaging::CClientMessagingManager(socket, log));
        client.reset(new CClient(&screen, *manager, log, nullptr));
        for (CAutomationManager::EConnectionEvent eEvent : {3u, 4u, 6u, 10u, 12u, 14u, 16u, 18u, 20u, 22u, 26u, 27u, 33u, 34u})
            client->ServiceConnectionEvent(eEvent);
        ASSERT_TRUE(client->StartWorker());
        ASSERT_TRUE(client->AddRequest(CAutomationManager::RT_LIST_POINT_SCENE_INDEX));
        AS::CControlAreaGroupsUpdateNotification oGroups;
        for (auto const& roGroup : std::vector<std::pair<unsigned long, char const*>>{{1, "Drums"}, {3, "Vocals"}, {7, "Keys"}})
        {
            auto* poGroup = new StorageUtilities::CControlAreaGroup(roGroup.second);
            poGroup->SetID(roGroup.first);
            oGroups.GetControlAreaGroupList().push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(poGroup));
        }
        socket->Deliver(MessagingTest::Serialise(oGroups));
        ASSERT_TRUE(MessagingTest::WaitFor([&] {
            CArray<CAutomationDataBase, CAutomationDataBase> aoScenes;
            client->GetAutomationDataBaseCopy(aoScenes, true);
            TControlGroupNames oNames;
            client->GetControlGroupNames(oNames);
            return aoScenes.GetSize() == 4 && oNames.size() == 3;
        }));
    }

    void Load(CGlobalEvent oEvent, unsigned long ulScene, int nRowKind)
    {
        editor.m_nTriggerKind = oEvent.m_ulTriggerEventType == 1 || oEvent.m_ulTriggerEventType == 2 ? static_cast<int>(oEvent.m_ulTriggerEventType) : 3;
        editor.SetEventToEdit(ulScene, nRowKind, 0, client.get(), oEvent);
    }

    // One frame as the render loop draws it: the update, the editor, then the focused windows.
    void Frame()
    {
        RenderTest::ClearFrame(0, 0, 0);
        editor.OnUpdateControlWithGlobalData();
        editor.OnPaint(&dc);
        const CArray<CWnd*, CWnd*> focused = g_apFocusedObjectMap;
        for (int i = 0; i < focused.GetSize(); ++i)
            focused[i]->OnPaint(&dc);
    }

    static CGlobalEvent MidiTrigger()
    {
        CGlobalEvent oEvent;
        oEvent.m_strEventName = "Drum cue";
        oEvent.m_bEnabled = true;
        oEvent.m_unDelay = 3723456;
        oEvent.m_ulTriggerEventType = 1;
        oEvent.m_ulTriggeredEventType = 5;
        oEvent.m_midiTriggerEventParams.m_ulLineIOBox = 1;
        oEvent.m_midiTriggerEventParams.m_ulMidiChannel = 1;
        oEvent.m_midiTriggerEventParams.m_ulMidiStatusByte = 0x90;
        unsigned char const aucBytes[2] = {60, 100};
        oEvent.m_midiTriggerEventParams.SetMidiData(reinterpret_cast<char const*>(aucBytes), 2);
        return oEvent;
    }
    static CGlobalEvent SceneEvent(uint32_t ulTriggered)
    {
        CGlobalEvent oEvent;
        oEvent.m_strEventName = "Scene cue";
        oEvent.m_bEnabled = true;
        oEvent.m_unDelay = 250;
        oEvent.m_ulTriggerEventType = 3;
        oEvent.m_ulInternalEventType = 1;
        oEvent.m_ulTriggeredEventType = ulTriggered;
        return oEvent;
    }
    static CGlobalEvent GpioTransmit()
    {
        CGlobalEvent oEvent = SceneEvent(2);
        oEvent.m_GPIOTriggeredEventParams = CGPIOEventStorage{2, 1, 3, 1};
        return oEvent;
    }
    static CGlobalEvent Notes()
    {
        CGlobalEvent oEvent = SceneEvent(7);
        oEvent.m_strNotesEventNotes = "Band on stage";
        return oEvent;
    }
    static CGlobalEvent Crossfade()
    {
        CGlobalEvent oEvent = SceneEvent(8);
        oEvent.m_ulControlAreaGroup = 7;
        oEvent.m_ulControlType = 1;
        oEvent.m_ulDownFadeTime = 2500;
        oEvent.m_ulUpFadeTime = 1500;
        oEvent.m_dDownFadeCurveTimePercent = 30;
        oEvent.m_dDownFadeCurveTravelPercent = 20;
        oEvent.m_dUpFadeCurveTimePercent = 60;
        oEvent.m_dUpFadeCurveTravelPercent = 80;
        return oEvent;
    }

    // Pixels that differ between two frames, as (x, y) pairs.
    static std::vector<CPoint> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        std::vector<CPoint> out;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])
                out.emplace_back(static_cast<int>((i / 4) % RenderTest::kScreenWidth), static_cast<int>((i / 4) / RenderTest::kScreenWidth));
        return out;
    }

    MessagingTest::CRecordingLog log{false};
    MessagingTest::CScriptedSocket* socket = nullptr;
    std::unique_ptr<Messaging::CClientMessagingManager> manager;
    std::unique_ptr<CClient> client;
    ctltest::RecordingWnd screen{nullptr, "screen", false};
    D editor;
    CDC dc{nullptr};
};

TEST_F(TriggerEditorPaint, TheEventTimeIsPaintedOnItsRowOnlyForARowWithATime)
{
    Load(MidiTrigger(), Scene(2, 0), 0);
    Frame();
    std::vector<uint8_t> const none = RenderTest::ReadFrame();
    Load(MidiTrigger(), Scene(2, 0), 4);
    Frame();
    std::vector<uint8_t> const time = RenderTest::ReadFrame();
    CRect const rect = editor.GetWindowRect();
    std::vector<CPoint> const changed = Differences(none, time);
    ASSERT_GT(changed.size(), 40u);
    // The digits sit on the time row, between the first digits' column and the spinners' end.
    for (CPoint const& p : changed)
    {
        EXPECT_GE(p.y, rect.top + 300);
        EXPECT_LT(p.y, rect.top + 335);
        EXPECT_GE(p.x, rect.left + 20);
        EXPECT_LT(p.x, rect.left + 260);
    }
    if (const char* folder = std::getenv("PELTOSET_TRIGGER_EDITOR_SHOTS"))
    {
        EXPECT_TRUE(RenderTest::SaveFramePNG(std::string(folder) + "/midi-trigger.png"));
    }
}

TEST_F(TriggerEditorPaint, EachActionPaintsItsOwnPanel)
{
    struct SState
    {
        const char* name;
        CGlobalEvent event;
    };
    std::vector<std::vector<uint8_t>> frames;
    for (const SState& state : {SState{"gpio-transmit", GpioTransmit()}, SState{"notes", Notes()}, SState{"crossfade", Crossfade()}})
    {
        Load(state.event, Scene(2, 0), 4);
        Frame();
        frames.push_back(RenderTest::ReadFrame());
        if (const char* folder = std::getenv("PELTOSET_TRIGGER_EDITOR_SHOTS"))
        {
            EXPECT_TRUE(RenderTest::SaveFramePNG(std::string(folder) + "/" + state.name + ".png"));
        }
    }
    CRect const rect = editor.GetWindowRect();
    // Below row 360 of the dialog each action shows something else.
    for (auto const& pair : {std::make_pair(0, 1), std::make_pair(1, 2), std::make_pair(0, 2)})
    {
        int below = 0;
        for (CPoint const& p : Differences(frames[pair.first], frames[pair.second]))
            below += p.y >= rect.top + 360 ? 1 : 0;
        EXPECT_GT(below, 500) << pair.first << " " << pair.second;
    }
}

TEST_F(TriggerEditorPaint, AReadOnlySceneIsCoveredByItsOverlay)
{
    Load(Crossfade(), Scene(2, 0), 4);
    Frame();
    std::vector<uint8_t> const writable = RenderTest::ReadFrame();
    Load(Crossfade(), Scene(1, 0), 4);
    EXPECT_EQ("Keys", dynamic_cast<CListBox*>(editor.GetDynamicResource(D::ID_XFADE_GROUP))->GetListSelString(
                          dynamic_cast<CListBox*>(editor.GetDynamicResource(D::ID_XFADE_GROUP))->GetCurrentSel()));
    Frame();
    std::vector<uint8_t> const readOnly = RenderTest::ReadFrame();
    CRect const rect = editor.GetWindowRect();
    std::vector<CPoint> const changed = Differences(writable, readOnly);
    EXPECT_GT(changed.size(), static_cast<size_t>(rect.Width() * rect.Height() / 10));
    for (CPoint const& p : changed)
        ASSERT_TRUE(rect.PtInRect(p)) << p.x << "," << p.y;
    if (const char* folder = std::getenv("PELTOSET_TRIGGER_EDITOR_SHOTS"))
    {
        EXPECT_TRUE(RenderTest::SaveFramePNG(std::string(folder) + "/crossfade-read-only.png"));
    }
}
}  // namespace
