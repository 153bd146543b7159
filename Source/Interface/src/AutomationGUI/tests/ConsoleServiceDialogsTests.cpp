// The console command dialog over the real console command client (its transport scripted), and
// the console logging dialog over the module logger.

#include "ConsoleServiceDialogs.h"
#include "ConsoleInterfaceMessages.h"
#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "DeferredLogCapture.h"
#include "DeferredLogger.h"
#include "DialogTestSupport.h"
#include "ListBox.h"
#include "MessagingTestSupport.h"
#include "SuperBitmapButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class ConsoleServiceDialogs : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dlgtest::PrepareDialogs(); }
    void Build(CWnd& dialog, CRect rect) { dlgtest::CreateDialog(screen, dialog, rect); }
    static CListBox& List(CWnd& dialog, long id) { return *dynamic_cast<CListBox*>(dialog.GetDynamicResource(id)); }
    static std::vector<std::string> Items(CListBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i)
            items.push_back(list.GetListSelString(i));
        return items;
    }
    RecordingWnd screen{nullptr, "screen", false};
};

TEST_F(ConsoleServiceDialogs, BothDialogsBuildTheirLayouts)
{
    testing::internal::CaptureStdout();
    CConsoleInterfaceLoadDialog command;
    Build(command, CRect(0, 0, 640, 480));
    CConsoleLoggingDialog logging;
    Build(logging, CRect(0, 0, 740, 580));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Unknown Type"), std::string::npos) << out;
    EXPECT_EQ(command.GetChildCount(), 12);
    EXPECT_EQ(logging.GetChildCount(), 28);
    CListBox& commands = List(command, 102003);
    ASSERT_EQ(commands.GetCount(), 72);
    EXPECT_EQ(commands.GetCurrentSel(), 0);
    EXPECT_EQ(commands.GetListSelString(71), "dsp-comms-debug=off");
    EXPECT_EQ(command.GetObjectName(), "CConsoleInterfaceLoadDialog");
    EXPECT_EQ(logging.GetObjectName(), "CConsoleLoggingDialog");
}

TEST_F(ConsoleServiceDialogs, CommandsGoThroughTheClientAndEveryAnswerIsListed)
{
    MessagingTest::CRecordingLog log;
    auto* socket = new MessagingTest::CScriptedSocket(log);
    Messaging::CClientMessagingManager manager(socket, log);
    std::vector<std::string> held;
    std::mutex heldMutex;
    socket->SetService([&](MessagingTest::CScriptedSocket&, std::string const& request) {
        std::lock_guard<std::mutex> lock(heldMutex);
        held.push_back(request);
    });
    auto heldCount = [&] {
        std::lock_guard<std::mutex> lock(heldMutex);
        return held.size();
    };
    CAutomationConsoleManager client(manager, log);
    ASSERT_TRUE(client.StartWorker());

    CConsoleInterfaceLoadDialog dialog;
    Build(dialog, CRect(0, 0, 640, 480));
    // Without a client nothing is sent or listed.
    dialog.OnNotifyParent(dialog.GetDynamicResource(102007), 4, 0, 0, 0, 0);
    EXPECT_EQ(List(dialog, 102005).GetCount(), 0);
    dialog.SetConsoleInterface(&client);

    // Send with "help" selected; the entry's Return sends its text; an empty entry sends nothing.
    dialog.OnNotifyParent(dialog.GetDynamicResource(102007), 4, 0, 0, 0, 0);
    ASSERT_TRUE(MessagingTest::WaitFor([&] { return heldCount() == 1; }));
    CWnd* entry = dialog.GetDynamicResource(102001);
    entry->SetWindowText("");
    dialog.OnNotifyParent(entry, 13, 0, 0, 0, 0);
    entry->SetWindowText("dump-sys");
    dialog.OnNotifyParent(entry, 13, 0, 0, 0, 0);
    EXPECT_EQ(Items(List(dialog, 102005)), (std::vector<std::string>{"help", "dump-sys"}));
    EXPECT_EQ(List(dialog, 102005).GetCurrentSel(), 1);
    {
        std::lock_guard<std::mutex> lock(heldMutex);
        ConsoleInterface::CCommandRequest request;
        std::istringstream in(held[0], std::ios::in | std::ios::binary);
        in >> request;
        EXPECT_EQ(static_cast<std::string const&>(request.m_oCommand), "help");
        ConsoleInterface::CCommandResponse response("commands:\nhelp\nexit\n");
        response.SetMessageNumber(MessagingTest::ReadHeader(held[0]).ucMessageNumber);
        socket->Deliver(MessagingTest::Serialise(response));
    }
    ASSERT_TRUE(MessagingTest::WaitFor([&] { return heldCount() == 2; }));
    {
        std::lock_guard<std::mutex> lock(heldMutex);
        ConsoleInterface::CCommandNAK nak(0x10030001UL, "unknown command");
        nak.SetMessageNumber(MessagingTest::ReadHeader(held[1]).ucMessageNumber);
        socket->Deliver(MessagingTest::Serialise(nak));
    }
    // Output while the dialog is hidden is listed all the same.
    dialog.SetVisible(false);
    ConsoleInterface::COutputNotification output("fan 2 slow");
    socket->Deliver(MessagingTest::Serialise(output));
    dialog.ProcessTimeout();
    std::vector<std::string> expected{"commands:helpexit", "unknown command", "fan 2 slow", "(TIMEOUT)"};
    ASSERT_TRUE(MessagingTest::WaitFor([&] {
        dialog.OnUpdateControlWithGlobalData();
        return List(dialog, 102006).GetCount() >= 4;
    }));
    // The time-out line is added on this thread, the others arrive from the client's thread.
    auto responses = Items(List(dialog, 102006));
    std::sort(responses.begin(), responses.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(responses, expected);

    // Clear empties the responses, not the sent commands; OK tells the parent, Cancel does not.
    dialog.OnNotifyParent(dialog.GetDynamicResource(102120), 4, 0, 0, 0, 0);
    EXPECT_EQ(List(dialog, 102006).GetCount(), 0);
    EXPECT_EQ(List(dialog, 102005).GetCount(), 2);
    dialog.DoModal();
    dialog.OnNotifyParent(dialog.GetDynamicResource(106), 4, 0, 0, 0, 0);
    EXPECT_TRUE(screen.notes.empty());
    dialog.DoModal();
    dialog.OnNotifyParent(dialog.GetDynamicResource(105), 4, 0, 0, 0, 0);
    ASSERT_EQ(screen.notes.size(), 1u);
    EXPECT_EQ(screen.notes[0].code, 11u);
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(ConsoleServiceDialogs, LogLinesWrapIntoPiecesNarrowerThanTheList)
{
    CListBox list;
    auto width = [](std::string const& s) { return int(s.size()) * 10; };
    struct Case
    {
        const char* text;
        int visible;
        std::vector<std::string> items;
    } cases[] = {
        {"abcd", 50, {"abcd"}},
        {"abcde", 50, {"abcd", "e"}},  // exactly as wide as the list: split
        {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},
        {"ab", 5, {"a", "b"}},  // a character wider than the list: one per item, nothing lost
        {"abc", 0, {"a", "b", "c"}},
        {"", 50, {}},
    };
    for (const Case& c : cases)
    {
        list.Clear();
        CConsoleLoggingDialog::Wraptext(c.text, &list, c.visible, width);
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i)
            items.push_back(list.GetListSelString(i));
        EXPECT_EQ(items, c.items) << c.text;
    }
}

TEST_F(ConsoleServiceDialogs, LoggingSwitchesActOnTheLoggerAndShowItsState)
{
    testsupport::CDeferredLogCapture capture;
    CDeferredLogger& logger = *GetLogger();
    CConsoleLoggingDialog dialog;
    Build(dialog, CRect(0, 0, 740, 580));
    const bool module7 = logger.GetEnableLogType(7);
    dialog.OnNotifyParent(dialog.GetDynamicResource(102107), 4, 0, 0, 0, 0);
    EXPECT_EQ(logger.GetEnableLogType(7), !module7);
    dialog.OnUpdateControlWithGlobalData();
    auto* button = dynamic_cast<CButton*>(dialog.GetDynamicResource(102107));
    EXPECT_EQ(button->GetButtonState() == CButton::enButtonDown, !module7);
    dialog.OnNotifyParent(dialog.GetDynamicResource(102107), 4, 0, 0, 0, 0);

    const bool restrict = logger.m_bRestrictGUITo200;
    dialog.OnNotifyParent(dialog.GetDynamicResource(102118), 4, 0, 0, 0, 0);
    EXPECT_EQ(logger.m_bRestrictGUITo200, !restrict);
    logger.m_bRestrictGUITo200 = true;

    capture.Clear();
    dialog.OnNotifyParent(dialog.GetDynamicResource(102132), 4, 0, 0, 0, 0);
    EXPECT_EQ(capture.Count("Setting Log Level To ELOG_LEVEL_WARNING"), 1u);
    dialog.OnNotifyParent(dialog.GetDynamicResource(102131), 4, 0, 0, 0, 0);

    // The collected lines go into the list when the dialog takes them; a large batch keeps its
    // newest 200 while the restriction is on. "Clear NF" changes nothing.
    logger.m_bLogToGUI = true;
    CArray<CStdStr<char>, CStdStr<char>> drop;
    logger.GetLogs(drop, true);
    for (int i = 0; i < 250; ++i)
        logger.LogMessage(1, 0, "line %d\n", i);
    dialog.TakeLogLines(nullptr);
    CListBox& list = List(dialog, 102006);
    ASSERT_EQ(list.GetCount(), 200);
    EXPECT_NE(list.GetListSelString(199).find("line 249"), std::string::npos);
    EXPECT_EQ(list.GetListSelString(199).find('\n'), std::string::npos);
    dialog.OnNotifyParent(dialog.GetDynamicResource(102121), 4, 0, 0, 0, 0);
    EXPECT_EQ(list.GetCount(), 200);
    dialog.OnNotifyParent(dialog.GetDynamicResource(102120), 4, 0, 0, 0, 0);
    EXPECT_EQ(list.GetCount(), 0);
    logger.m_bRestrictGUITo200 = restrict;
}
}  // namespace
