// The base of every block of routing buttons on the patching page: an external I/O device, one unit
// of a stage box, an option module, an effects slot, or a block of the console's own signal points.
// It lays out rows of routing buttons as control layout records, keeps one routing element per
// control in seven card-slot groups that are shown and hidden as units, refreshes the controls of
// its auto-update list and lists its visible elements for the page.
#pragma once

#include <map>

#include "Array.h"
#include "Point.h"
#include "RoutingElementBase.h"
#include "TextHelpFn.h"

class CDC;
class CResourceIDGenerator;
class CWnd;

class CVisualWrapperBase
{
public:
    // An ordered map (ascending key) carrying two flags that nothing reads.
    template <typename K, typename V>
    class CMonitoredStateMap : public std::map<typename std::remove_const<K>::type, V>
    {
    public:
        bool m_bFlagA = false;
        bool m_bFlagB = false;
    };
    typedef CMonitoredStateMap<int const, CRoutingElementBase*> CElementMap;

    // Group 0 holds the controls that belong to no card, 1-3 the single rows of card slots 1-3 and
    // 4-6 their paired rows; -1 in ShowByCardType means every group.
    enum enCardSlotType {
        enAllCardSlots = -1,
        enFixedControls = 0,
        enCardSlot1 = 1,
        enCardSlot2 = 2,
        enCardSlot3 = 3,
        enCardSlot1Paired = 4,
        enCardSlot2Paired = 5,
        enCardSlot3Paired = 6,
    };
    static constexpr int kCardSlotGroups = 7;
    // Control types of the layout records the wrappers make.
    static constexpr int kRoutingButtonType = 39;
    static constexpr int kBitmapDisplayType = 19;
    static constexpr int kTextBoxType = 15;
    static constexpr int kColourChipType = 40;
    static constexpr int kBitmapButtonType = 2;

    CVisualWrapperBase(CWnd* owner, CResourceIDGenerator* generator);
    virtual ~CVisualWrapperBase();
    CVisualWrapperBase(const CVisualWrapperBase&) = delete;
    CVisualWrapperBase& operator=(const CVisualWrapperBase&) = delete;

    virtual void ShowAll(bool show) { ShowByCardType(enAllCardSlots, show, -1); }
    virtual void MoveDevices(int) {}
    virtual void ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int nFourth) = 0;
    virtual void CreateResources(int x, int y, int parentId, bool sourceSide) = 0;
    virtual void CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate) = 0;
    virtual void SpecialOnPaint(CDC*) {}

    // rows x columns routing buttons, row by row; paired placing draws columns 2c and 2c+1 together.
    void AddButtonArray(int parentId, int x, int y, int columnStep, int rowStep, int rows, int columns, int ignored,
                        int upImage, int downImage, int highlightImage, bool paired);
    // Per row a single row and then a paired row at the same y.
    void AddButtonArrayEx(int parentId, int x, int y, int columnStep, int rowStep, int rows, int columns, int ignored,
                          int upImage, int downImage, int highlightImage);
    void AddAutoUpdate(int id) { m_anAutoUpdate.Add(id); }

    // Files the element under the id. False (with the "row = %d" line for a group that does not
    // exist) when it was not filed: the group holds the id already (the first element stays) or the
    // group does not exist. The caller still owns an element that was not filed.
    bool Add(int id, CRoutingElementBase* element, int group);
    CRoutingElementBase* SearchID(int id);
    void ShowByCardType(int group, bool show, int count);
    void AutoUpdateItems();
    void GetVisibleIDs(int parentId, CArray<CRoutingElementBase*, CRoutingElementBase*>& out);

    int GetResourceCount() const { return m_anControlIDs.GetSize(); }
    int GetID(int index) const;

    // Read access for the page and tests.
    int GetParentID() const { return m_nParentID; }
    bool IsSourceSide() const { return m_bSourceSide; }
    int GetDeviceID() const { return m_nDeviceID; }
    int GetDestinationPath() const { return m_nDestinationPath; }
    int GetDestinationPathType() const { return m_nDestinationPathType; }
    CPoint GetPosition() const { return CPoint(m_nX, m_nY); }
    const CArray<int, int>& GetAutoUpdateIDs() const { return m_anAutoUpdate; }
    int GetGroupCount() const { return m_aGroups.GetSize(); }
    const CElementMap& GetGroup(int group) const { return m_aGroups[group]; }

protected:
    // What every derived constructor does first: parent id -1, no ids, seven empty groups.
    void ResetLayoutState();
    // The window that the owner built from the record with this id (null when none).
    CWnd* ControlWindow(int id) const;
    // A new element bound to the control with this id.
    CRoutingElementBase* NewElement(int id) const;
    // Files a new element; an element that could not be filed is deleted.
    void FileElement(int id, CRoutingElementBase* element, int group)
    {
        if (!Add(id, element, group))
            delete element;
    }
    // The link pass of a slot wrapper (effects rack, option module): control 0 a picture, control 1
    // the slot's name box (pointed at the slot), then one button per channel k with the source word
    // (path type, slot, k) and, on the destination side, the destination (path type, slot,
    // first destination parameter + k).
    void LinkSlotControls(int nDeviceID, int nEntry, bool bCreate);
    // Visibility by page (slots 0-15 on page 1, the rest on page 2), the picture and the buttons'
    // availability (k below the count); showButtons false leaves the buttons' visibility alone.
    void ConfigureSlotControls(int nFourth, int pictureID, int availableButtons, bool showButtons);
    // The picture record and the name-box record of a slot wrapper (the name box on the auto-update
    // list, bound to string parameter 1 of the slot's path, still -1 here).
    void AddSlotPicture(int parentId, const CPoint& topLeft);
    void AddSlotNameBox(int parentId, const CPoint& topLeft, const CPoint& rightBottom);
    // An integer parameter of the store; `preset` when the store cannot give it.
    static int ReadInteger(int pathType, int path, int parameter, int preset);
    // ----- Device blocks (stage boxes, line I/O and mic split units, AES50 devices) -----
    // The four fixed controls of a device block: the picture at (x - 74, y - 40), the name box bound
    // to the entry's name (on the auto-update list), the read-only unit-number box and the set-up
    // button, all in the block's card-slot group 0 once linked.
    void AddDeviceHeader(int parentId, int x, int y, int picture);
    // The link pass of fixed control `index` (0-3): made and filed in the create pass; the name box
    // pointed at the entry, the number box showing device id + 1 and the set-up button made the
    // internal signal (setupPathType, device id, setupChannel). A control without a window keeps
    // its element; the create pass then sets nothing on it.
    void LinkDeviceHeader(int index, bool bCreate, int setupPathType, int setupChannel);
    // One socket button: made (create) or found and emptied (refresh), then given the source word
    // (pathType, device id, parameter) and, with destinationParameter >= 0, the destination (25,
    // entry, destinationParameter); filed in `group` by the create pass. Null when a refresh finds
    // no element.
    CRoutingElementBase* LinkDeviceButton(int id, bool bCreate, int pathType, int parameter, int destinationParameter,
                                          int group);
    // Jack images when the entry that carries the socket has a jack card (type 5) in the slot of
    // `channel`, else the side's XLR images; unchanged when no entry carries the socket.
    void SetSocketImages(CRoutingElementBase* element, int pathType, int socket, int channel);
    // The block's tab is on show on its side.
    bool IsOnShownTab(int nToParentID, int nFromParentID) const
    {
        return m_nParentID == (m_bSourceSide ? nFromParentID : nToParentID);
    }
    // The unit number of device blocks: device id + 1 at (x - 14, y + 20), drawn once when any
    // element of the block is visible.
    void PaintUnitNumber(CDC* dc);
    // Stores the four values every CreateResources keeps.
    void StorePlacement(int x, int y, int parentId, bool sourceSide);

    int m_nX = 0;
    int m_nY = 0;
    CArray<int, int> m_anControlIDs;
    CArray<int, int> m_anAutoUpdate;
    CWnd* m_pParent;
    CResourceIDGenerator* m_pGenerator;
    int m_nDestinationPathType = 25;
    int m_nDestinationPath = -1;
    int m_nFirstDestinationParameter = 2;
    int m_nSpare1 = 0;
    int m_nSpare2 = 1;
    int m_nSpare3 = 0;
    int m_nColourParameter = -1;
    bool m_bTap = false;
    int m_nParentID = -1;
    int m_nDeviceID = -1;
    bool m_bSourceSide = false;
    CArray<CElementMap, CElementMap> m_aGroups;

private:
    void AddButton(int parentId, const CPoint& point, int upImage, int downImage, int highlightImage);
};
