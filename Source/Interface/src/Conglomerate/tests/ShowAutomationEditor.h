#pragma once
// The show automation page as the editor runs it against the console simulator: the simulator in
// another process (its parameter memory under the process's shared-memory prefix, its services on
// the loopback stream), the editor's parameter store following it, the automation client connected
// to its services, and the page built and wired as the main screen builds it. Frame() runs one frame
// of the GUI thread. Used inside a private network namespace only.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AutomationManager.h"
#include "BMAContainer.h"
#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "DialogTestSupport.h"
#include "GeneralAutomationEventView.h"
#include "GridControl.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "MessagingTestSupport.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "UTF8StringTable.h"

namespace showauto
{
// The client as the main screen owns it: its worker stops before the client goes.
class CEditorAutomationClient : public CAutomationManager
{
public:
    using CAutomationManager::CAutomationManager;
    ~CEditorAutomationClient() override { StopService(); }
};

// The main screen under the page: a dark body; it keeps the menu choices it is asked for.
class CScreen : public CWnd
{
public:
    CScreen() : CWnd(CRect(0, 0, 1024, 768), nullptr) {}
    bool OnPaint(CDC* dc) override;
    bool OnNotify(unsigned type, long const* data, long*) override
    {
        if (type == 2 && data != nullptr)
            choices.push_back(data[0]);
        return true;
    }
    std::vector<long> choices;
};

class CSimulatedEditor
{
public:
    CSimulatedEditor() = default;
    ~CSimulatedEditor() { Stop(); }

    // Starts the simulator with its services and connects the editor to it; false with a reason.
    // standInPool: the stand-in resource pool of the tests (a picture program has the real one).
    bool Start(const std::string& simulatorPath, std::string& why, bool standInPool = true)
    {
        const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
        if (prefix == nullptr)
        {
            why = "PELTOSET_SHM_PREFIX is not set";
            return false;
        }
        if (standInPool)
            dlgtest::PrepareDialogs();
        if (GetUTFTable()->m_aTextMaps[0].empty())
            GetUTFTable()->CreateEnglishMap();
        if (!m_oSimulator.Start(simulatorPath, prefix, {"--port", "0", "--services", "--files", m_oFolder.Path() + "/files"}))
        {
            why = "the simulator did not start";
            return false;
        }
        MulticastStream::CMulticastStreamLog::Register(m_oLog);
        if (testsupport::ConnectToSimulator(*m_cbaConsoleData, m_oSimulator) != 0)
        {
            why = "the parameter store did not follow the simulator";
            return false;
        }
        m_spoManager.reset(new Messaging::CClientMessagingManager(new Messaging::CClientSocketMCStream(k_ipLocal.c_str(), "0.0.0.1", m_oLog), m_oLog));
        if (!MessagingTest::WaitFor([&] { return m_spoManager->ConnectionEstablished(); }, 10000))
        {
            why = "no stream connection to the simulator's services";
            return false;
        }
        AfxSetMainWindow(&m_oScreen);
        // The page's window first: the client reports its errors to it.
        dlgtest::CreateDialog(m_oScreen, m_oPage, CRect(0, 38, 816, 768), "", 0);
        {
            Messaging::CClientMessagingManager::CRegistrationHold hold(*m_spoManager);
            m_spoClient.reset(new CEditorAutomationClient(&m_oPage, *m_spoManager, m_oLog, nullptr));
        }
        // The main screen's wiring.
        m_oPage.SetAutomationManager(m_spoClient.get());
        m_spoClient->SetGeneralView(&m_oPage);
        if (!m_spoClient->StartWorker())
        {
            why = "the client's worker did not start";
            return false;
        }
        m_oPage.SetVisible(true);
        return true;
    }

    void Stop()
    {
        m_oPage.SetAutomationManager(nullptr);
        if (m_spoClient)
        {
            m_spoClient->SetGeneralView(nullptr);
            m_spoClient.reset();
            GetMainScreenHandOver().Drain();
        }
        m_spoManager.reset();
        MulticastStream::CMulticastStreamLog::Deregister();
        AfxSetMainWindow(nullptr);
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->SetWriteLocally(true);
        m_oSimulator.Stop();
    }

    // One frame of the GUI thread: the hand-over queue, the store following the console, the page's
    // update and its paint (on the context given, or none).
    void Frame(CDC* dc = nullptr)
    {
        GetMainScreenHandOver().Drain();
        m_cbaConsoleData->UpdateZAR();
        CAutomationManager::PublishConsoleClock();
        m_oPage.OnUpdateControlWithGlobalData();
        m_oPage.OnPaint(dc);
    }
    bool FramesUntil(const std::function<bool()>& condition, int milliseconds = 30000)
    {
        return MessagingTest::WaitFor(
            [&] {
                Frame();
                return condition();
            },
            milliseconds);
    }
    // The demo show is mirrored and the console's scene positions have arrived.
    bool WaitForDemoShow()
    {
        return FramesUntil([&] {
            CArray<CAutomationDataBase, CAutomationDataBase> copy;
            m_spoClient->GetAutomationDataBaseCopy(copy, false);
            return m_spoClient->GetConnectionState() == CAutomationManager::ECONNECTION_STATE_CONNECTED &&
                   m_spoClient->GetCurrentShowFile() == "Demo.show" && copy.GetSize() == 6 &&
                   CGeneralAutomationEventView::GetJogSceneNumberText() == "2" && Grid() != nullptr && Grid()->GetCount() > 0;
        });
    }
    CGridControl* Grid() { return m_oPage.Grid(); }
    // The row of a scene number text (a scene row), or -1.
    int SceneRow(const char* text)
    {
        CGridControl* grid = Grid();
        for (int r = 0; grid != nullptr && r < grid->GetCount(); ++r)
            if (grid->GetItemDataType(r) == 0 && grid->GetColumnString(0, r) == text)
                return r;
        return -1;
    }
    int Marker(const char* text)
    {
        const int row = SceneRow(text);
        return row < 0 ? -2 : Grid()->GetItemIcon(row);
    }
    void Release(long id)
    {
        if (CWnd* control = m_oPage.GetDynamicResource(id))
            m_oPage.OnNotifyParent(control, 4, 0, 0, 0, 0);
    }
    std::vector<std::string> LogLines() const { return m_oLog.Lines(); }

    testsupport::CTemporaryFolder m_oFolder{"show-automation-e2e"};
    testsupport::SimulatorProcess m_oSimulator;
    MessagingTest::CRecordingLog m_oLog{false};
    std::unique_ptr<Messaging::CClientMessagingManager> m_spoManager;
    CScreen m_oScreen;
    CGeneralAutomationEventView m_oPage;
    std::unique_ptr<CEditorAutomationClient> m_spoClient;
};
}  // namespace showauto
