// The hardware-safe page: its generated layout (records, order, places, images, the cut by the
// runtime channel counts), the page built as the main screen builds it, its two command buttons,
// and the reset of all hardware safes handed to the main window as one array.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "BitmapButton.h"
#include "GlobalResourceDescriptor.h"
#include "LNZSafeView.h"
#include "PPCArray.h"
#include "SafePageSupport.h"
#include "ShmPrefixCleanup.h"
#include "StoreQueueProbe.h"
#include "ViewsTestSupport.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

// The table appended once with the counts of the moment; its records, taken out of the list again.
std::vector<CGlobalResourceDescriptor> Table(int inputs, int auxReturns, int matrix, int auxSends)
{
    viewstest::RuntimeCounts counts;
    counts.Set(inputs, auxReturns, matrix, auxSends);
    CGlobalResourceList& list = *GetGlobalResourceList();
    const int before = list.GetSize();
    const int added = AppendLNZSafeLayout();
    std::vector<CGlobalResourceDescriptor> records(list.begin() + before, list.end());
    EXPECT_EQ(static_cast<int>(records.size()), added);
    viewstest::RemoveLayoutRecords({CGenericSafeView::kLayoutParent});
    return records;
}

const CGlobalResourceDescriptor* Find(const std::vector<CGlobalResourceDescriptor>& records, int pathType, int path,
                                      int parameter)
{
    for (const CGlobalResourceDescriptor& r : records)
        if (r.GetPathType() == pathType && r.GetPath() == path && r.GetParameter() == parameter)
            return &r;
    return nullptr;
}

TEST(SafeLayout, SystemCountsGiveTheFullTableWithItsTellingRecords)
{
    const std::vector<CGlobalResourceDescriptor> records = Table(144, 24, 24, 72);
    ASSERT_EQ(records.size(), 1642u);
    for (size_t i = 0; i + 2 < records.size(); ++i) {
        EXPECT_EQ(records[i].GetParentID(), 106);
        EXPECT_EQ(records[i].GetResourceID(), -1);
        EXPECT_EQ(records[i].GetResourceType(), 12);
        EXPECT_EQ(records[i].GetFlags(), 3);
    }
    // The first record: input 0's automation safe.
    EXPECT_EQ(records[0].GetPathType(), 1);
    EXPECT_EQ(records[0].GetPath(), 0);
    EXPECT_EQ(records[0].GetParameter(), 359);
    EXPECT_EQ(records[0].GetTopLeft(), CPoint(23, 105));
    EXPECT_EQ(records[0].GetUpBitmapID(), 7300);
    EXPECT_EQ(records[0].GetDownBitmapID(), 7299);

    struct Case {
        int pathType, path, parameter, x, y, up, down;
    };
    const Case cases[] = {
        {1, 0, 356, 23, 60, 7298, 7297},    {1, 0, 361, 23, 135, 7294, 7293},   {1, 12, 356, 200, 60, 7298, 7297},
        {1, 36, 356, 23, 178, 7298, 7297},  {1, 143, 361, 520, 489, 7294, 7293}, {2, 12, 321, 195, 547, 7298, 7297},
        {2, 12, 326, 195, 622, 7294, 7293}, {5, 8, 56, 710, 90, 7292, 7291},     {3, 24, 138, 585, 311, 7298, 7297},
        {3, 71, 143, 926, 504, 7294, 7293}, {4, 2, 65, 986, 105, 7300, 7299},    {10, 9, 462, 507, 547, 7298, 7297},
        {10, 9, 464, 507, 577, 7300, 7299}, {12, 7, 269, 494, 622, 7300, 7299},  {7, 12, 4, 740, 622, 7300, 7299},
        {7, 23, 4, 883, 622, 7300, 7299},   {1, 5, 357, 23 + 5 * 13, 75, 7296, 7295},
    };
    for (const Case& c : cases) {
        const CGlobalResourceDescriptor* r = Find(records, c.pathType, c.path, c.parameter);
        ASSERT_NE(r, nullptr) << c.pathType << "/" << c.path << "/" << c.parameter;
        EXPECT_EQ(r->GetTopLeft(), CPoint(c.x, c.y)) << c.pathType << "/" << c.path << "/" << c.parameter;
        EXPECT_EQ(r->GetUpBitmapID(), c.up);
        EXPECT_EQ(r->GetDownBitmapID(), c.down);
    }
    // The last safe record, then the key and the reset button.
    EXPECT_EQ(records[1639].GetPathType(), 7);
    EXPECT_EQ(records[1639].GetPath(), 23);
    const CGlobalResourceDescriptor& key = records[1640];
    const CGlobalResourceDescriptor& reset = records[1641];
    EXPECT_EQ(key.GetResourceID(), 5572);
    EXPECT_EQ(key.GetTopLeft(), CPoint(465, 692));
    EXPECT_EQ(key.GetUpBitmapID(), 7060);
    EXPECT_EQ(key.GetDownBitmapID(), 7059);
    EXPECT_EQ(reset.GetResourceID(), 5574);
    EXPECT_EQ(reset.GetTopLeft(), CPoint(465, 650));
    EXPECT_EQ(reset.GetUpBitmapID(), 7062);
    EXPECT_EQ(reset.GetDownBitmapID(), 7061);
    for (const CGlobalResourceDescriptor* r : {&key, &reset}) {
        EXPECT_EQ(r->GetResourceType(), 2);
        EXPECT_EQ(r->GetFlags(), 2);
        EXPECT_EQ(r->GetPathType(), -1);
        EXPECT_EQ(r->GetParameter(), -1);
    }
    // Columns in the order automation, mic, EQ, dynamics, mute, fader; aux returns without dynamics;
    // VCA groups automation, mute, fader.
    auto parameters = [&](int pathType, int path) {
        std::vector<int> out;
        for (const CGlobalResourceDescriptor& r : records)
            if (r.GetPathType() == pathType && r.GetPath() == path)
                out.push_back(r.GetParameter());
        return out;
    };
    EXPECT_EQ(parameters(1, 7), (std::vector<int>{359, 358, 356, 357, 360, 361}));
    EXPECT_EQ(parameters(2, 0), (std::vector<int>{324, 323, 321, 325, 326}));
    EXPECT_EQ(parameters(10, 3), (std::vector<int>{464, 462, 463}));
}

TEST(SafeLayout, RuntimeCountsCutTheCountedSectionsInPlace)
{
    struct Case {
        int inputs, auxReturns, matrix, auxSends;
        size_t records;
    };
    const Case cases[] = {{0, 0, 0, 0, 82}, {200, 30, 40, 100, 1642}, {13, 13, 1, 9, 82 + 13 * 6 + 13 * 5 + 6 + 9 * 6}};
    for (const Case& c : cases)
        EXPECT_EQ(Table(c.inputs, c.auxReturns, c.matrix, c.auxSends).size(), c.records) << c.inputs;
    const std::vector<CGlobalResourceDescriptor> cut = Table(13, 13, 1, 9);
    EXPECT_EQ(Find(cut, 1, 12, 356)->GetTopLeft().x, 200);
    EXPECT_EQ(Find(cut, 2, 12, 321)->GetTopLeft().x, 195);
    EXPECT_EQ(Find(cut, 5, 0, 54)->GetTopLeft().x, 585);
    EXPECT_EQ(Find(cut, 3, 8, 138)->GetTopLeft().x, 710);
    EXPECT_EQ(Find(cut, 1, 13, 356), nullptr);
}

class SafePage : public testing::Test {
protected:
    CLNZSafeView* page = nullptr;
    safetest::CRecordingMainWindow main;

    void SetUp() override
    {
        page = viewstest::BuildPage<CLNZSafeView>(CLNZSafeView::kViewID);
        ASSERT_NE(page, nullptr);
        safetest::RegisterHardwareSafeTemplates();
        g_pPPCMainWindow = &main;
    }
    void TearDown() override
    {
        g_pPPCMainWindow = nullptr;
        delete page;
        viewstest::RemoveLayoutRecords({CGenericSafeView::kLayoutParent});
        testsupport::DrainQueuedChanges(*m_cbaConsoleData);
        m_cbaConsoleData->SetWriteLocally(true);
    }
};

TEST_F(SafePage, BuiltWithItsLayoutKeyAndButtonsFollowingTheConsole)
{
    EXPECT_EQ(page->GetObjectName(), "CGenericSafeView");
    EXPECT_TRUE(page->m_oScopeKeyDlg.m_bShowSafeKey);
    EXPECT_EQ(page->m_oScopeKeyDlg.KeyImageID(), 879);
    EXPECT_EQ(page->GetChildCount(), 1642 + 1);  // the layout's controls and the key dialog
    // A safe button follows its switch: input 143's fader safe, at (520, 489) on the page.
    CBitmapButton* fader = nullptr;
    for (int i = 0; i < page->GetChildCount() && fader == nullptr; ++i) {
        CBitmapButton* b = dynamic_cast<CBitmapButton*>(page->GetChild(i));
        if (b && b->m_nPathType == 1 && b->m_nPath == 143 && b->m_nParameter == 361)
            fader = b;
    }
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->GetWindowRect().TopLeft(), CPoint(520, 489 + 38));
    m_cbaConsoleData->SetWriteLocally(true);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 143, 361, 1, false, false);
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader->GetButtonState(), 1);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 143, 361, 0, false, false);
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader->GetButtonState(), 0);

    // Only a release acts: the key shows, then hides; presses and strangers change nothing.
    CWnd* key = page->GetDynamicResource(5572);
    ASSERT_NE(key, nullptr);
    page->OnNotifyParent(key, enNotifyPress, 0, 0, 0, 0);
    EXPECT_FALSE(page->m_oScopeKeyDlg.IsVisible());
    page->OnNotifyParent(key, enNotifyRelease, 0, 0, 0, 0);
    EXPECT_TRUE(page->m_oScopeKeyDlg.IsVisible());
    page->OnNotifyParent(key, enNotifyRelease, 0, 0, 0, 0);
    EXPECT_FALSE(page->m_oScopeKeyDlg.IsVisible());
    CWnd* reset = page->GetDynamicResource(5574);
    ASSERT_NE(reset, nullptr);
    page->OnNotifyParent(reset, enNotifyPress, 0, 0, 0, 0);
    CWnd stranger;
    page->OnNotifyParent(&stranger, enNotifyRelease, 0, 0, 0, 0);
    EXPECT_TRUE(main.arrays.empty());
}

TEST_F(SafePage, ResetHandsEveryHardwareSafeOffToTheMainWindowInOneArray)
{
    CArray<unsigned long, unsigned long> words;
    for (int pathType : CGenericSafeView::kResetPathTypes)
        page->GetPathsForPathType(pathType, words);
    ASSERT_EQ(words.GetSize(), 317);
    EXPECT_EQ(words[0], 1ul);
    EXPECT_EQ(words[1], (1ul << 16) | 1ul);
    CArray<unsigned long, unsigned long> vca;
    vca.Add(99);
    page->GetPathsForPathType(10, vca);  // appends, all 18 VCA groups
    ASSERT_EQ(vca.GetSize(), 19);
    EXPECT_EQ(vca[18], (17ul << 16) | 10ul);

    // Some safes on, some off: every entry goes out as 0, twice the same.
    m_cbaConsoleData->SetWriteLocally(true);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 3, 360, 1, false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualVCAGroups, 2, 464, 1, false, false);
    for (int round = 0; round < 2; ++round) {
        page->OnNotifyParent(page->GetDynamicResource(5574), enNotifyRelease, 0, 0, 0, 0);
        ASSERT_EQ(main.arrays.size(), static_cast<size_t>(round + 1));
        const std::vector<tPPCPacket>& sent = main.arrays.back();
        ASSERT_EQ(sent.size(), 1646u);
        std::set<int> vcaPaths;
        for (const tPPCPacket& p : sent) {
            EXPECT_EQ(p.m_enMessageType, enPPCSwitchMessage);
            EXPECT_EQ(p.GetInt(), 0);
            EXPECT_NE(p.m_nParameter, 464);
            if (p.m_enPathType == enVirtualVCAGroups)
                vcaPaths.insert(p.m_nPath);
        }
        EXPECT_EQ(vcaPaths.size(), 18u);
        // In table order: input 0's six safes, then input 1's; the effects units last.
        const int firstParameters[] = {356, 357, 358, 359, 360, 361, 356};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(sent[i].m_enPathType, enVirtualMicInputs);
            EXPECT_EQ(sent[i].m_nPath, i / 6);
            EXPECT_EQ(sent[i].m_nParameter, firstParameters[i]);
        }
        EXPECT_EQ(sent[1645].m_enPathType, enVirtualInternalFX);
        EXPECT_EQ(sent[1645].m_nPath, 23);
        EXPECT_EQ(sent[1645].m_nParameter, 4);
    }
    // The reset writes nothing itself: the whole set goes through the main window.
    EXPECT_TRUE(testsupport::DrainQueuedChanges(*m_cbaConsoleData).empty());
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 3, 360, 0, false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, enVirtualVCAGroups, 2, 464, 0, false, false);
}

}  // namespace
