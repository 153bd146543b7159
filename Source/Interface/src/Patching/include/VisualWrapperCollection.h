// Every device wrapper of the patching page, under fixed keys 0-99: created once, placed on the
// grid of its key, linked once, then hidden, refreshed and configured every frame from the page's
// settings and the 28 system device entries.
#pragma once

#include <map>

#include "Array.h"
#include "VisualWrapperBase.h"

class CDC;
class CResourceIDGenerator;
class CWnd;

// Tab groups of the patching page: From tabs 1-8 (sources) and To tabs 1-9 (destinations), counted
// from 1 as the page labels them.
namespace PatchingTabs {
constexpr int kFromTab1 = 249, kFromTab2 = 250, kFromTab3 = 251, kFromTab4 = 252, kFromTab5 = 253,
              kFromTab6 = 254, kFromTab7 = 255, kFromTab8 = 295;
constexpr int kToTab1 = 241, kToTab2 = 242, kToTab3 = 243, kToTab4 = 244, kToTab5 = 245, kToTab6 = 246,
              kToTab7 = 247, kToTab8 = 248, kToTab9 = 296;
constexpr int kFromTabs[8] = {kFromTab1, kFromTab2, kFromTab3, kFromTab4, kFromTab5, kFromTab6, kFromTab7, kFromTab8};
constexpr int kToTabs[9] = {kToTab1, kToTab2, kToTab3, kToTab4, kToTab5, kToTab6, kToTab7, kToTab8, kToTab9};
// The parent id of the tab at a 0-based index, -1 outside the table.
inline int FromTabParentID(int index) { return index >= 0 && index < 8 ? kFromTabs[index] : -1; }
inline int ToTabParentID(int index) { return index >= 0 && index < 9 ? kToTabs[index] : -1; }
}  // namespace PatchingTabs

class CVisualWrapperCollection
{
public:
    struct DeviceInfo {
        int32_t m_nKey;
        uAES50Device m_Device;
        int32_t m_nEntry;
        int32_t m_nToParentID;
        int32_t m_nFromParentID;
        int32_t m_nPort;
    };
    typedef std::multimap<int, CVisualWrapperBase*> WrapperMap;

    explicit CVisualWrapperCollection(CWnd* parent);
    ~CVisualWrapperCollection();
    CVisualWrapperCollection(const CVisualWrapperCollection&) = delete;
    CVisualWrapperCollection& operator=(const CVisualWrapperCollection&) = delete;

    void Initialise(CResourceIDGenerator* generator) { m_pIDGenerator = generator; }

    // count wrappers of class T, filed under the key after those already there.
    template <typename T>
    void CreateWrapper(int key, int count)
    {
        for (int n = 0; n < count; ++n)
            m_mWrappers.emplace_hint(m_mWrappers.upper_bound(key), key, new T(m_pParent, m_pIDGenerator));
    }

    // The wrapper sets of the editor: the I/O devices and the console's own blocks.
    void CreateWrappers();
    void CreateResources();
    void CreateWrappersIO();
    void CreateResourcesIO();
    void CreateWrappersLNZ();
    void CreateResourcesLNZ();
    // The console sets of the other families; nothing calls them.
    void CreateWrappersVX4();
    void CreateResourcesVX4();
    void CreateWrappersKV2();
    void CreateResourcesKV2();
    void CreateWrappersVX2();
    void CreateResourcesVX2();

    // Places the wrappers of a key: row-major on `columns`, column-major on `rows`, or alternating
    // between two columns of `rows` cells.
    void CreateResource(int key, int parentId, bool sourceSide, int x0, int y0, int dx, int dy, int columns, int rows,
                        bool columnMajor, bool alternate);
    void CreateRoutingObjects() { CreateAllObjects(); }
    void HideAllWrappers();
    void AutoUpdateItems();
    void GetVisibleIDs(int parentId, CArray<CRoutingElementBase*, CRoutingElementBase*>& elements);
    CRoutingElementBase* SearchID(int id);
    void SpecialOnPaint(CDC* dc);

    void ConfigureDevices(int nToParentID, int nFromParentID, int bKeyIns, int bInputInsertSends,
                          int bInputInsertReturns, int bInputTapeReturns, int bFromEffectsPage2, int bToEffectsPage2,
                          int bFromStagePage1, int bToStagePage1);
    void AddDevice(int nKey, uAES50Device device, int nEntry, int nToParentID, int nFromParentID, int nPort,
                   int nFirstPort, int nLastPort);
    void AddDevice(int nKey, uAES50Device device, int nEntry, int nToParentID, int nFromParentID, int nPort);
    void _ConfigureAndCreateDevices(int, int, int, int);

    // The wrapper at a slot position of a key; null when the key has none there.
    CVisualWrapperBase* WrapperAt(int key, int slot) const;
    int CountOf(int key) const { return static_cast<int>(m_mWrappers.count(key)); }
    const WrapperMap& GetWrappers() const { return m_mWrappers; }

    std::multimap<int, DeviceInfo> m_mDeviceInfo;
    WrapperMap m_mWrappers;

private:
    void CreateAllObjects();
    // ConfigureWrapper on every wrapper of a key, in slot order, with the device word 0.
    void ConfigureKey(int key, int nToParentID, int nFromParentID, int v);

    CResourceIDGenerator* m_pIDGenerator = nullptr;
    CWnd* m_pParent;
};
