// The control area groups page painted headless over the data folder's pictures, its client fed
// by a scripted service: without a loaded show the covering picture hides the lists; with the show
// its groups and the selected group's name and members are drawn; once it is unloaded the page
// looks as before. Skipped without a GL context.
// PELTOSET_GROUPS_PAGE_SHOT=<file> also writes the frame with the show as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "AutomationControlGroupsView.h"
#include "AutomationTestSupport.h"
#include "BMAContainer.h"
#include "ControlFactory.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "ParameterAddressing.h"

namespace
{
using SU = StorageUtilities::CControlAreaGroup;
namespace AS = AutomationSystemInterface;

// The automation client over a scripted service that answers the page's list request with two
// groups. Made after the pool: the automation tests' fixture would replace it with a stand-in.
struct CScriptedClient
{
    CScriptedClient() : socket(new MessagingTest::CScriptedSocket(log)), manager(socket, log)
    {
        socket->SetService([](MessagingTest::CScriptedSocket& service, std::string const& request) {
            MessagingTest::SHeader const header = MessagingTest::ReadHeader(request);
            if (header.ucInterface != 4 || header.ucMessageID != 64 ||
                Messaging::CMessage::ExtractMessageType(header.ucVersionAndType) != Messaging::CMessage::EMESSAGE_TYPE_REQUEST)
                return;
            AS::CListControlAreaGroupsResponse list;
            auto* drums = new SU("Drums");
            drums->SetID(1);
            for (unsigned short channel = 1; channel <= 8; ++channel)
                drums->SetInclusion(SU::ECONTROL_AREA_INPUT_CHANNEL, channel, true);
            drums->SetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 3, true);
            auto* vocals = new SU("Vocals");
            vocals->SetID(2);
            list.GetControlAreaGroupList().push_back(PortableTypes::CPointer<SU>(drums));
            list.GetControlAreaGroupList().push_back(PortableTypes::CPointer<SU>(vocals));
            list.SetMessageNumber(header.ucMessageNumber);
            service.Deliver(MessagingTest::Serialise(list));
        });
        client.reset(new AutomationTest::CTestableAutomationManager(&parent, manager, log, nullptr));
        for (CAutomationManager::EConnectionEvent event : {3u, 4u, 6u, 10u, 12u, 14u, 16u, 18u, 20u, 22u, 26u, 27u, 33u, 34u})
            client->ServiceConnectionEvent(event);
        client->StartWorker();
    }
    ~CScriptedClient()
    {
        client.reset();
        GetMainScreenHandOver().Drain();
    }
    MessagingTest::CRecordingLog log{false};
    MessagingTest::CScriptedSocket* socket;
    Messaging::CClientMessagingManager manager;
    AutomationTest::CRecordingWindow parent;
    std::unique_ptr<AutomationTest::CTestableAutomationManager> client;
};

void Name(tagenVirtualPathType pathType, int path, char const* prefix, char const* name)
{
    ZevGConsoleString text{};
    std::memcpy(text.m_szString, prefix, std::min(sizeof text.m_szString - 1, std::strlen(prefix)));
    m_cbaConsoleData->SetPPC(enPPCStringMessage, pathType, path, 0, text, false, false);
    text = ZevGConsoleString{};
    std::memcpy(text.m_szString, name, std::min(sizeof text.m_szString - 1, std::strlen(name)));
    m_cbaConsoleData->SetPPC(enPPCStringMessage, pathType, path, 1, text, false, false);
}

class GroupsPagePaint : public RenderTest::HeadlessRenderTest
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
        m_cbaConsoleData->SetWriteLocally(true);
        char const* const drums[] = {"Kick", "Snare", "HiHat", "Tom 1", "Tom 2", "OH L", "OH R", "Bass"};
        for (int i = 0; i < 8; ++i)
            Name(enVirtualMicInputs, i, "Ch", drums[i]);
        Name(enVirtualVCAGroups, 2, "VCA", "Drums");
        page.CreateWindow(&screen, CRect(0, 38, 816, 768), CStdStr<char>(), 0);
        screen.AddToMap(&page);
        page.InitialiseFonts();
        page.OnInitDynamicResources();
        page.OnPostCreate();
        page.OnInit();
        client.reset(new CScriptedClient());
        page.m_pAutomationManager = client->client.get();
    }
    void TearDown() override
    {
        page.m_pAutomationManager = nullptr;
        client.reset();
        CWnd::FlushFocusBuffer();
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    // One frame as the render loop draws it: the update pass, then the page.
    void Frame()
    {
        GetMainScreenHandOver().Drain();
        RenderTest::ClearFrame(0, 0, 0);
        page.OnUpdateControlWithGlobalData();
        page.OnPaint(&dc);
    }
    static std::vector<uint8_t> Strip(const CRect& r)
    {
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        std::vector<uint8_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
            {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * RenderTest::kScreenWidth + x) * 4];
                pixels.insert(pixels.end(), {p[0], p[1], p[2]});
            }
        return pixels;
    }
    void LoadShow()
    {
        AS::CAutomationStateUpdateNotification state("Tour.show", false, 0, 0);
        client->socket->Deliver(MessagingTest::Serialise(state));
        page.SetVisible(true);
        ASSERT_TRUE(MessagingTest::WaitFor([&] {
            TControlGroupNames names;
            client->client->GetControlGroupNames(names);
            return names.size() == 2 && page.IsShowLoaded();
        }));
    }

    std::unique_ptr<CScriptedClient> client;
    ctltest::RecordingWnd screen{nullptr, "screen", false};
    CAutomationControlGroupsView page;
    CDC dc{nullptr};
};
TEST_F(GroupsPagePaint, TheShowsGroupsAndMembersAreDrawnOverThePage)
{
    CWnd* members = page.GetDynamicResource(CAutomationControlGroupsView::g_lMemberList);
    CWnd* groups = page.GetDynamicResource(CAutomationControlGroupsView::g_lGroupList);
    ASSERT_TRUE(members != nullptr && groups != nullptr);
    // No show: the covering picture hides the lists.
    const CRect name = page.GetDynamicResource(CAutomationControlGroupsView::g_lNameBox)->GetWindowRect();
    Frame();
    const std::vector<uint8_t> coveredMembers = Strip(members->GetWindowRect());
    const std::vector<uint8_t> coveredGroups = Strip(groups->GetWindowRect());
    const std::vector<uint8_t> coveredName = Strip(name);
    LoadShow();
    Frame();
    EXPECT_EQ(9, dynamic_cast<CListBox*>(members)->GetCount());
    EXPECT_NE(Strip(members->GetWindowRect()), coveredMembers);
    EXPECT_NE(Strip(groups->GetWindowRect()), coveredGroups);
    // The selected group's name is drawn in its box.
    EXPECT_NE(Strip(name), coveredName);
    if (const char* shot = std::getenv("PELTOSET_GROUPS_PAGE_SHOT"))
    {
        EXPECT_TRUE(RenderTest::SaveFramePNG(shot));
    }
    // The show unloaded: the lists and the name box are emptied and covered as before.
    AS::CAutomationStateUpdateNotification none("", false, 0, 0);
    client->socket->Deliver(MessagingTest::Serialise(none));
    ASSERT_TRUE(MessagingTest::WaitFor([&] { return !page.IsShowLoaded(); }));
    Frame();
    EXPECT_EQ(0, dynamic_cast<CListBox*>(groups)->GetCount());
    EXPECT_EQ(Strip(name), coveredName);
    EXPECT_EQ(Strip(groups->GetWindowRect()), coveredGroups);
    EXPECT_EQ(Strip(members->GetWindowRect()), coveredMembers);
}
}  // namespace
