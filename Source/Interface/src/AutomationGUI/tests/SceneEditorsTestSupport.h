#pragma once
// What the tests of the scene editors share: the automation client over a scripted service that
// answers the editors' requests, an owner window that records their notifications, records of
// scenes, and the client's scene list as the console pushes it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "AutomationTestSupport.h"
#include "ControlsTestSupport.h"
#include "ListBox.h"

namespace SceneEditorsTest
{
    using namespace AutomationTest;

    inline unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }

    inline CAutomationDataBase Record(unsigned long ulNumber, char const* pszPosition, char const* pszName)
    {
        CAutomationDataBase oRecord;
        oRecord.m_ulPointSceneNumber = static_cast<uint32_t>(ulNumber);
        oRecord.m_strScenePosition = pszPosition;
        oRecord.m_strPointSceneName = pszName;
        oRecord.m_strPointSceneNotes = "notes";
        return oRecord;
    }

    inline CListBox& ListOf(CWnd& roWnd, long lID)
    {
        auto* poList = dynamic_cast<CListBox*>(roWnd.GetDynamicResource(lID));
        EXPECT_NE(nullptr, poList) << lID;
        return *poList;
    }

    struct SceneEditors : public AutomationFixture
    {
        SceneEditors()
        {
            Answer(47, Reply<AS::CRenamePointSceneResponse>());
            Answer(24, Reply<AS::CAssignRehearsalModeStatusResponse>());
            Answer(58, Reply<AS::CSetSceneMutabilityResponse>());
            Answer(54, Reply<AS::CSetSceneNotesResponse>());
            Answer(61, Reply<AS::CAddControlAreaGroupResponse>(5ul));
            Answer(62, Reply<AS::CUpdateControlAreaGroupResponse>(1ul));
            Answer(63, Reply<AS::CRemoveControlAreaGroupResponse>(1ul));
            Answer(64, Reply<AS::CListControlAreaGroupsResponse>());
            Answer(27, Reply<AS::CAssignSceneListModeResponse>());
        }

        void Make(CWnd& roWnd, CRect const& roRect)
        {
            dlgtest::PrepareDialogs();
            dlgtest::CreateDialog(m_oOwner, roWnd, roRect, "");
        }

        // The console's scene list: scene n named as given, skip (rehearsal excluded) and read-only as given.
        void DeliverScenes(std::vector<std::tuple<unsigned long, std::string, bool, bool>> const& roScenes)
        {
            AS::CPointSceneIndexUpdateNotification oIndex;
            for (auto const& roScene : roScenes)
                oIndex.GetSceneList().push_back(AS::CPointSceneIndexNode(std::get<0>(roScene), std::get<1>(roScene), !std::get<2>(roScene), "n",
                                                                         PortableTypes::CData(), std::get<3>(roScene) ? 0u : 0xFFFFFFFFu));
            Deliver(oIndex);
            ASSERT_TRUE(WaitFor([&] {
                CArray<CAutomationDataBase, CAutomationDataBase> aoCopy;
                m_spoClient->GetAutomationDataBaseCopy(aoCopy, false);
                return aoCopy.GetSize() == static_cast<int>(roScenes.size());
            }));
        }

        // The request of the message id numbered uiCount since the start, once it has gone out; the
        // pause after the wait lets a further copy come, which fails the call.
        std::string WaitSent(uint8_t ucID, size_t uiCount)
        {
            if (!WaitFor([&] { return Sent(ucID).size() >= uiCount; }))
            {
                ADD_FAILURE() << "nothing sent with message id " << int(ucID);
                return std::string();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(uiCount, Sent(ucID).size()) << "copies sent with message id " << int(ucID);
            return Sent(ucID)[uiCount - 1];
        }

        ctltest::RecordingWnd m_oOwner{nullptr, "owner", false};
    };

}  // namespace SceneEditorsTest
