#pragma once
// The show editor page (main menu option 105): a choice of scenes of the loaded show, of channels in
// every channel section and of the copy-mask options (console switches), and the paste that applies
// the console's current settings of that choice to every chosen scene ("paste through time").
//
// The page keeps no show data: the scene list is rebuilt every frame from the automation client's
// scenes, the section lists from the store's channel names, and the option check boxes are switches
// of the console. The main screen builds it once over the global template registry, creates its
// window on (0,38)-(1024,768), runs InitialiseFonts, OnInitDynamicResources, OnPostCreate and OnInit,
// and writes the automation client pointer (null: no lists, no requests). GUI thread only.
#include <cstdint>
#include <vector>

#include "Array.h"
#include "GlobalResourceDescriptor.h"
#include "QueryDialogs.h"
#include "StdStr.h"
#include "View.h"

class CAutomationManager;
class CListBox;
class CPPCArrayHelper;
namespace Layout
{
class CLayoutTableBuilder;
}

// The page's 151 layout records of parent 272.
void AppendShowEditorLayoutRows(Layout::CLayoutTableBuilder& table);
void AppendShowEditorLayout(CGlobalResourceList& list);

class CShowEditorView : public CView
{
public:
    static constexpr int cnLayout = 272;
    enum : long
    {
        kScenes = 15560, kInputs = 15561, kAuxReturns = 15562, kSubMixes = 15563, kMatrix = 15564, kMasters = 15565,
        kGEQs = 15566, kEffects = 15567, kGroups = 15568, kAssignables = 15571, kRecallScope = 102190, kStoreScope = 102191,
        kPaste = 107, kAllScenes = 109, kNoScenes = 110, kAllOptions = 111, kNoOptions = 112
    };
    // Copy-mask switches (enGlobals, path 0).
    enum
    {
        enEQCopyMask = 109, enDynamicsCopyMask = 110, enGateCopyMask = 111, enMicCopyMask = 112, enFaderCopyMask = 113,
        enSendsCopyMask = 114, enRoutingCopyMask = 115, enRecallScopeCopyMask = 117, enStoreScopeCopyMask = 118,
        enSubMixSendCopyMask1 = 119, enMatrixSendCopyMask1 = 191, enVCAMembershipCopyMask = 215, enMuteCopyMask = 246
    };
    static constexpr unsigned long cnItemColour = 0x96000000ul;

    explicit CShowEditorView(CPPCArrayHelper& templates);
    ~CShowEditorView() override;

    void SetAutomationManager(CAutomationManager* automation) { m_pAutomationManager = automation; }
    void InstantiateWithSceneList(const CArray<CStdStr<char>, CStdStr<char>>& scenes);
    void UpdateLists();
    void AddMicInputs(CListBox* list);
    void AddAuxReturns(CListBox* list);
    void AddSubMixes(CListBox* list);
    void AddMainOuts(CListBox* list);
    void AddMasters(CListBox* list);
    void AddGEQs(CListBox* list);
    void AddFX(CListBox* list);
    void AddVCAs(CListBox* list);
    void ClickedSelectAll(int id);
    void OnClickedSelectNone(int id);
    void OnClickedSelectInvert(int id);
    void OnClickedSelectAllOptions(const CPoint&);
    void OnClickedSelectNoOptions(const CPoint&);
    // The send switches of a range: all (press the ones off), none (press the ones on), invert.
    void SelectSends(int first, int count, int how);

    // Paste through time.
    void OnClickedPasteThroughTime(const CPoint&);
    void GetPathsFromList(int pathType, int listID, CArray<unsigned long, unsigned long>& paths);
    void GetPathsFromListDual(int firstType, int firstCount, int secondType, int listID, CArray<unsigned long, unsigned long>& paths);
    // The selection block of the masked parameter overstore, as little-endian bytes: its size in
    // bytes, S, the S scene keys, P, the P path words.
    static std::vector<unsigned char> SelectionBlock(const std::vector<uint32_t>& scenes, const std::vector<uint32_t>& paths);

    // Window operations.
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* from, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    CListBox* List(long id);
    static uint32_t SceneKey(const CStdStr<char>& text);

    CAutomationManager* m_pAutomationManager = nullptr;
    CPPCArrayHelper* m_pPPCArrayHelper;
    CQueryMessageBoxDialog m_QueryDialog;

private:
    void AddSection(CListBox* list, int pathType, int count, int secondType = -1, int secondCount = 0);
    void ForceOptions(int value);
    bool m_bLayoutAppended = false;
};
