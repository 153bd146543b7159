// The control area groups page built from its layout: its lists from the client's groups, member
// keys and channel names, membership edits, new, rename and delete with their name messages, and
// the page without a loaded show.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "AutomationControlGroupsView.h"
#include "BMAContainer.h"
#include "GlobalData.h"
#include "ParameterAddressing.h"
#include "SceneEditorsTestSupport.h"

using namespace AutomationTest;
using namespace SceneEditorsTest;
using G = CAutomationControlGroupsView;
using SU = StorageUtilities::CControlAreaGroup;

namespace
{
    struct GroupsPage : public SceneEditors
    {
        GroupsPage()
        {
            Make(m_oPageWnd, CRect(0, 38, 816, 768));
            m_oPageWnd.m_pAutomationManager = m_spoClient.get();
            CGlobalData& roData = CGlobalDataSingleton::Instance();
            roData.m_nSystemRuntimeInputs = 16;
            roData.m_nSystemRuntimeAuxReturns = 4;
            roData.m_nSystemRuntimeAuxSends = 8;
            roData.m_nSystemRuntimeMatrix = 6;
            m_oPageWnd.SetVisible(true);
        }
        ~GroupsPage() override
        {
            CGlobalData& roData = CGlobalDataSingleton::Instance();
            roData.m_nSystemRuntimeInputs = 144;
            roData.m_nSystemRuntimeAuxReturns = 24;
            roData.m_nSystemRuntimeAuxSends = 72;
            roData.m_nSystemRuntimeMatrix = 24;
        }
        // The console's groups, as its answer to the page's list request: Drums (inputs 1 and 2,
        // VCA 3) and, with bBrass, the empty Brass.
        void AnswerGroups(bool bBrass)
        {
            Answer(64, [bBrass] {
                auto* poList = new AS::CListControlAreaGroupsResponse();
                auto* poDrums = new SU("Drums");
                poDrums->SetID(1);
                poDrums->SetInclusion(SU::ECONTROL_AREA_INPUT_CHANNEL, 1, true);
                poDrums->SetInclusion(SU::ECONTROL_AREA_INPUT_CHANNEL, 2, true);
                poDrums->SetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 3, true);
                poList->GetControlAreaGroupList().push_back(PortableTypes::CPointer<SU>(poDrums));
                if (bBrass)
                {
                    auto* poBrass = new SU("Brass");
                    poBrass->SetID(4);
                    poList->GetControlAreaGroupList().push_back(PortableTypes::CPointer<SU>(poBrass));
                }
                return std::unique_ptr<Messaging::CMessage>(poList);
            });
        }
        void LoadShowWithGroups()
        {
            AnswerGroups(true);
            StartConnected();
            AS::CAutomationStateUpdateNotification oState("Tour.show", false, 0, 0);
            Deliver(oState);
            ASSERT_TRUE(WaitFor([&] {
                TControlGroupNames oNames;
                m_spoClient->GetControlGroupNames(oNames);
                return oNames.size() == 2 && m_oPageWnd.IsShowLoaded();
            }));
            m_oPageWnd.OnUpdateControlWithGlobalData();
        }
        std::vector<int> Keys(long lID)
        {
            std::vector<int> oKeys;
            for (int i = 0; i < ListOf(m_oPageWnd, lID).GetCount(); ++i)
                oKeys.push_back(ListOf(m_oPageWnd, lID).GetItemData(i));
            return oKeys;
        }
        void Release(long lID) { m_oPageWnd.OnNotifyParent(m_oPageWnd.GetDynamicResource(lID), 4, 0, 0, 0, 0); }
        void Press(long lID) { m_oPageWnd.OnNotifyParent(m_oPageWnd.GetDynamicResource(lID), 1, 0, 0, 0, 0); }
        void Confirm(char const* pszName)
        {
            m_oPageWnd.GetEditStringDialog().SetMessageBoxText(pszName);
            m_oPageWnd.OnNotifyParent(&m_oPageWnd.GetEditStringDialog(), 11, m_oPageWnd.GetEditStringDialog().GetDialogFunction(), 0, 0, 0);
        }
        CAutomationControlGroupsView m_oPageWnd;
    };
}

TEST_F(GroupsPage, MemberKeysAndChannelNames)
{
    EXPECT_EQ(0x00000001, G::MemberKey(1, 0));   // input 1
    EXPECT_EQ(0x0002000A, G::MemberKey(10, 2));  // VCA 3
    EXPECT_EQ(0x00470003, G::MemberKey(3, 71));
    // A 13-byte name without its zero byte is read to its 13 bytes and no further.
    ZevGConsoleString oPrefix{};
    std::memcpy(oPrefix.m_szString, "Ch", 2);
    ZevGConsoleString oName{};
    std::memcpy(oName.m_szString, "ABCDEFGHIJKLM", 13);
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualMicInputs, 4, 0, oPrefix, false, false);
    m_cbaConsoleData->SetPPC(enPPCStringMessage, enVirtualMicInputs, 4, 1, oName, false, false);
    EXPECT_EQ("Ch ABCDEFGHIJKLM", G::ChannelText(enVirtualMicInputs, 4));
}

TEST_F(GroupsPage, ListsGroupsMembersAndSections)
{
    LoadShowWithGroups();
    // Shown: one list request, answered with the console's groups.
    EXPECT_EQ(1u, Sent(64).size());
    EXPECT_EQ(2, ListOf(m_oPageWnd, G::g_lGroupList).GetCount());
    EXPECT_EQ(0, ListOf(m_oPageWnd, G::g_lGroupList).GetCurrentSel());
    EXPECT_EQ("Drums", m_oPageWnd.GetDynamicResource(G::g_lNameBox)->GetWindowText());
    EXPECT_EQ((std::vector<int>{0x00000001, 0x00010001, 0x0002000A}), Keys(G::g_lMemberList));
    // Each channel is either a member or in its section, never both; masters always 3.
    EXPECT_EQ(14, ListOf(m_oPageWnd, G::g_lMicInputList).GetCount());
    EXPECT_EQ(0x00020001, Keys(G::g_lMicInputList).front());
    EXPECT_EQ(17, ListOf(m_oPageWnd, G::g_lVCAList).GetCount());
    EXPECT_EQ(3, ListOf(m_oPageWnd, G::g_lMastersList).GetCount());
    EXPECT_EQ(6, ListOf(m_oPageWnd, G::g_lMainOutList).GetCount());
    EXPECT_EQ(nullptr, m_oPageWnd.GetDynamicResource(G::g_lGEQList));
    EXPECT_FALSE(ListOf(m_oPageWnd, G::g_lHiddenList).IsVisible());

    // The second group: no member, every channel back in its section.
    ListOf(m_oPageWnd, G::g_lGroupList).SetSel(1);
    m_oPageWnd.OnUpdateControlWithGlobalData();
    EXPECT_EQ("Brass", m_oPageWnd.GetDynamicResource(G::g_lNameBox)->GetWindowText());
    EXPECT_EQ(0, ListOf(m_oPageWnd, G::g_lMemberList).GetCount());
    EXPECT_EQ(16, ListOf(m_oPageWnd, G::g_lMicInputList).GetCount());

    // Section buttons: all, invert, none.
    Press(18001);
    EXPECT_TRUE(ListOf(m_oPageWnd, G::g_lMicInputList).GetMultiSelAt(15));
    Press(18002);
    EXPECT_FALSE(ListOf(m_oPageWnd, G::g_lMicInputList).GetMultiSelAt(0));
    ListOf(m_oPageWnd, G::g_lMicInputList).SetMultiSelAt(3, true);
    Press(18003);
    EXPECT_FALSE(ListOf(m_oPageWnd, G::g_lMicInputList).GetMultiSelAt(3));
}

TEST_F(GroupsPage, MemberEditsSendOneUpdateOfTheGroup)
{
    LoadShowWithGroups();
    // Mark input 5 and VCA 1 and add them to Drums.
    ListOf(m_oPageWnd, G::g_lMicInputList).SetMultiSelAt(2, true);  // input 5 (inputs 1 and 2 are members)
    ListOf(m_oPageWnd, G::g_lVCAList).SetMultiSelAt(0, true);
    Press(G::g_lAddMembersButton);
    AS::CUpdateControlAreaGroupRequest oUpdate;
    Read(WaitSent(62, 1), oUpdate);
    ASSERT_NE(nullptr, oUpdate.GetControlAreaGroup());
    SU const& roGroup = *oUpdate.GetControlAreaGroup();
    EXPECT_EQ(1ul, roGroup.GetID());
    EXPECT_EQ("Drums", roGroup.GetName());
    for (unsigned short usChannel : {1, 2, 5})
        EXPECT_TRUE(roGroup.GetInclusion(SU::ECONTROL_AREA_INPUT_CHANNEL, usChannel)) << usChannel;
    EXPECT_FALSE(roGroup.GetInclusion(SU::ECONTROL_AREA_INPUT_CHANNEL, 3));
    EXPECT_TRUE(roGroup.GetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 1));
    EXPECT_TRUE(roGroup.GetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 3));
    // Every mark is gone, whatever the answer.
    EXPECT_FALSE(ListOf(m_oPageWnd, G::g_lMicInputList).GetMultiSelAt(2));
    EXPECT_FALSE(ListOf(m_oPageWnd, G::g_lVCAList).GetMultiSelAt(0));

    // Remove the marked member VCA 3; nothing marked still sends the unchanged group.
    ListOf(m_oPageWnd, G::g_lMemberList).SetMultiSelAt(2, true);
    Press(G::g_lRemoveMembersButton);
    // (A message is read into a fresh object each time: a second read would not free the first group.)
    AS::CUpdateControlAreaGroupRequest oRemoved;
    Read(WaitSent(62, 2), oRemoved);
    ASSERT_NE(nullptr, oRemoved.GetControlAreaGroup());
    EXPECT_FALSE(oRemoved.GetControlAreaGroup()->GetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 3));
    EXPECT_TRUE(oRemoved.GetControlAreaGroup()->GetInclusion(SU::ECONTROL_AREA_INPUT_CHANNEL, 2));
    Press(G::g_lRemoveMembersButton);
    AS::CUpdateControlAreaGroupRequest oUnchanged;
    Read(WaitSent(62, 3), oUnchanged);
    ASSERT_NE(nullptr, oUnchanged.GetControlAreaGroup());
    EXPECT_TRUE(oUnchanged.GetControlAreaGroup()->GetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 3));

    // A second include, or an exclude of a non-member, changes nothing.
    TControlGroupInclusions hmMembers{{1, G::MemberKey(1, 0)}, {4, G::MemberKey(2, 0)}};
    TControlGroupNames mNames;
    m_oPageWnd.HandleListChangesInclusion(hmMembers, mNames, 1, 0, true);
    m_oPageWnd.HandleListChangesInclusion(hmMembers, mNames, 3, 0, false);
    EXPECT_EQ(1u, hmMembers.size());
    EXPECT_EQ(G::MemberKey(1, 0), hmMembers.begin()->second);
}

TEST_F(GroupsPage, NewRenameDeleteAndNameMessages)
{
    LoadShowWithGroups();
    // New: the entry proposes its own text, never a show name.
    Release(G::g_lNewButton);
    EXPECT_EQ("New Control Group Name", m_oPageWnd.GetEditStringDialog().GetMessageBoxText(false));
    EXPECT_TRUE(m_oPageWnd.GetEditStringDialog().IsVisible());
    EXPECT_TRUE(m_oPageWnd.GetEditStringDialog().m_bValidate);
    struct
    {
        char const* pszName;
        char const* pszMessage;
    } const aoRefused[] = {{"Drums", "This Control Group Name Already Exists"},
                           {"--", "The Control Group Name needs one character or number."},
                           {"", "The Control Group Name needs one character or number."}};
    for (auto const& roCase : aoRefused)
    {
        m_oPageWnd.GetQueryBox().m_strMessage[0] = "";
        Confirm(roCase.pszName);
        EXPECT_EQ(roCase.pszMessage, m_oPageWnd.GetQueryBox().m_strMessage[0]) << roCase.pszName;
        EXPECT_TRUE(m_oPageWnd.GetQueryBox().IsVisible());
    }
    // Letter case makes another name; the proposed id is always 99 with no member.
    Confirm("drums");
    AS::CAddControlAreaGroupRequest oAdd;
    Read(WaitSent(61, 1), oAdd);
    ASSERT_NE(nullptr, oAdd.GetControlAreaGroup());
    EXPECT_EQ(99ul, oAdd.GetControlAreaGroup()->GetID());
    EXPECT_EQ("drums", oAdd.GetControlAreaGroup()->GetName());
    EXPECT_TRUE(oAdd.GetControlAreaGroup()->IsEmpty());

    // Rename: the entry shows the selected group; another group's name is refused, its own sent.
    Release(G::g_lRenameButton);
    EXPECT_EQ(1, m_oPageWnd.GetEditStringDialog().GetDialogFunction());
    EXPECT_EQ("Drums", m_oPageWnd.GetEditStringDialog().GetMessageBoxText(false));
    m_oPageWnd.GetQueryBox().m_strMessage[0] = "";
    Confirm("Brass");
    EXPECT_EQ("This Control Group Name Already Exists", m_oPageWnd.GetQueryBox().m_strMessage[0]);
    Confirm("Drums");
    AS::CUpdateControlAreaGroupRequest oRename;
    Read(WaitSent(62, 1), oRename);
    ASSERT_NE(nullptr, oRename.GetControlAreaGroup());
    EXPECT_EQ("Drums", oRename.GetControlAreaGroup()->GetName());
    EXPECT_TRUE(oRename.GetControlAreaGroup()->GetInclusion(SU::ECONTROL_AREA_VCA_GROUPS, 3));
    Confirm("Kit");
    AS::CUpdateControlAreaGroupRequest oRenamed;
    Read(WaitSent(62, 2), oRenamed);
    ASSERT_NE(nullptr, oRenamed.GetControlAreaGroup());
    EXPECT_EQ("Kit", oRenamed.GetControlAreaGroup()->GetName());

    // Delete acts at once on the selected group.
    ListOf(m_oPageWnd, G::g_lGroupList).SetSel(1);
    Release(G::g_lDeleteButton);
    AS::CRemoveControlAreaGroupRequest oRemove;
    Read(WaitSent(63, 1), oRemove);
    EXPECT_EQ(4ul, oRemove.GetControlAreaGroupID());
}

TEST_F(GroupsPage, WithoutAShowTheGroupDisplaysAreEmpty)
{
    AnswerGroups(false);
    StartConnected();
    ASSERT_TRUE(WaitFor([&] {
        TControlGroupNames oNames;
        m_spoClient->GetControlGroupNames(oNames);
        return oNames.size() == 1;
    }));
    m_oPageWnd.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(m_oPageWnd.IsShowLoaded());
    EXPECT_EQ(0, ListOf(m_oPageWnd, G::g_lGroupList).GetCount());
    EXPECT_EQ("", m_oPageWnd.GetDynamicResource(G::g_lNameBox)->GetWindowText());
    EXPECT_EQ(16, ListOf(m_oPageWnd, G::g_lMicInputList).GetCount());
    Release(G::g_lNewButton);
    Confirm("Horns");
    Release(G::g_lDeleteButton);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(0u, Sent(61).size());
    EXPECT_EQ(0u, Sent(63).size());
}
