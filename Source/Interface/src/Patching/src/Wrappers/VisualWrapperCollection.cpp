#include "VisualWrapperCollection.h"

#include <vector>

#include "BMAContainer.h"
#include "GlobalData.h"

CVisualWrapperCollection::CVisualWrapperCollection(CWnd* parent) : m_pParent(parent) {}

CVisualWrapperCollection::~CVisualWrapperCollection()
{
    for (auto& entry : m_mWrappers)
        delete entry.second;
    m_mWrappers.clear();
}

CVisualWrapperBase* CVisualWrapperCollection::WrapperAt(int key, int slot) const
{
    if (slot < 0)
        return nullptr;
    auto range = m_mWrappers.equal_range(key);
    for (auto it = range.first; it != range.second; ++it, --slot)
        if (slot == 0)
            return it->second;
    return nullptr;
}

void CVisualWrapperCollection::CreateResource(int key, int parentId, bool sourceSide, int x0, int y0, int dx, int dy,
                                              int columns, int rows, bool columnMajor, bool alternate)
{
    auto range = m_mWrappers.equal_range(key);
    int n = 0;
    for (auto it = range.first; it != range.second; ++it, ++n) {
        int x;
        int y;
        if (!columnMajor) {
            x = x0 + dx * (n % columns);
            y = y0 + dy * (n / columns);
        } else if (!alternate) {
            x = x0 + dx * (n / rows);
            y = y0 + dy * (n % rows);
        } else {
            x = (n / rows) % 2 == 0 ? x0 : x0 + dx;
            y = y0 + dy * (n % rows);
        }
        it->second->CreateResources(x, y, parentId, sourceSide);
    }
}

void CVisualWrapperCollection::CreateAllObjects()
{
    for (int key = 0; key < 100; ++key) {
        auto range = m_mWrappers.equal_range(key);
        int n = 0;
        for (auto it = range.first; it != range.second; ++it, ++n) {
            uAES50Device device;
            device.m_ulValue = 0;
            it->second->CreateRoutingLink(device, n, n, true);
        }
    }
}

void CVisualWrapperCollection::HideAllWrappers()
{
    for (auto& entry : m_mWrappers)
        entry.second->ShowAll(false);
}

void CVisualWrapperCollection::AutoUpdateItems()
{
    for (auto& entry : m_mWrappers)
        entry.second->AutoUpdateItems();
}

void CVisualWrapperCollection::GetVisibleIDs(int parentId, CArray<CRoutingElementBase*, CRoutingElementBase*>& elements)
{
    for (auto& entry : m_mWrappers)
        entry.second->GetVisibleIDs(parentId, elements);
}

CRoutingElementBase* CVisualWrapperCollection::SearchID(int id)
{
    for (auto& entry : m_mWrappers)
        if (CRoutingElementBase* element = entry.second->SearchID(id))
            return element;
    return nullptr;
}

void CVisualWrapperCollection::SpecialOnPaint(CDC* dc)
{
    for (auto& entry : m_mWrappers)
        entry.second->SpecialOnPaint(dc);
}

// ----- Device configuration -----

namespace {

// The kinds that have a wrapper class, with its source stage, destination stage, source FOH and
// destination FOH keys.
struct DeviceKeys {
    int kind;
    int sourceStage;
    int destinationStage;
    int sourceFOH;
    int destinationFOH;
};
constexpr DeviceKeys kDeviceKeys[] = {
    {1, 5, 17, 4, 16},    {2, 2, 3, 0, 1},      {6, 10, 11, 8, 9},    {7, 14, 15, 12, 13},  {8, 20, 21, 18, 19},
    {9, 24, 25, 22, 23},  {10, 28, 29, 26, 27}, {12, 36, 37, 34, 35}, {19, 84, 85, 82, 83}, {23, 84, 85, 82, 83},
    {26, 84, 85, 82, 83}, {20, 88, 89, 86, 87}, {24, 88, 89, 86, 87}, {27, 88, 89, 86, 87}, {30, 96, 97, 94, 95},
    {32, 96, 97, 94, 95}, {34, 96, 97, 94, 95}, {36, 96, 97, 94, 95}, {38, 96, 97, 94, 95},
};

const DeviceKeys* KeysOfKind(int kind)
{
    for (const DeviceKeys& keys : kDeviceKeys)
        if (keys.kind == kind)
            return &keys;
    return nullptr;
}

}  // namespace

void CVisualWrapperCollection::ConfigureKey(int key, int nToParentID, int nFromParentID, int v)
{
    uAES50Device none;
    none.m_ulValue = 0;
    auto range = m_mWrappers.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        it->second->ConfigureWrapper(none, nToParentID, nFromParentID, v);
}

void CVisualWrapperCollection::ConfigureDevices(int nToParentID, int nFromParentID, int bKeyIns, int bInputInsertSends,
                                                int bInputInsertReturns, int bInputTapeReturns, int bFromEffectsPage2,
                                                int bToEffectsPage2, int bFromStagePage1, int bToStagePage1)
{
    using namespace PatchingTabs;
    m_mDeviceInfo.clear();
    const int to = nToParentID;
    const int from = nFromParentID;
    auto on = [](int flag) { return flag != 0 ? 1 : 0; };
    auto off = [](int flag) { return flag != 0 ? 0 : 1; };

    if (to == kToTab7)
        ConfigureKey(6, to, from, on(bToEffectsPage2));
    if (from == kFromTab6)
        ConfigureKey(7, to, from, on(bFromEffectsPage2));

    switch (to) {
    case kToTab3:
        for (int key : {58, 59})
            ConfigureKey(key, to, from, off(bInputTapeReturns));
        for (int key : {61, 60})
            ConfigureKey(key, to, from, on(bInputTapeReturns));
        break;
    case kToTab4:
        ConfigureKey(63, to, from, 0);
        break;
    case kToTab5:
        for (int key : {65, 66, 67, 68})
            ConfigureKey(key, to, from, off(bInputInsertReturns));
        ConfigureKey(69, to, from, on(bInputInsertReturns));
        break;
    case kToTab6:
        ConfigureKey(70, to, from, on(bKeyIns));
        ConfigureKey(71, to, from, off(bKeyIns));
        for (int key : {72, 74, 73})
            ConfigureKey(key, to, from, on(bKeyIns));
        break;
    case kToTab9:
        ConfigureKey(99, to, from, 0);
        break;
    default:
        break;
    }

    switch (from) {
    case kFromTab3:
        ConfigureKey(43, to, from, 0);
        break;
    case kFromTab4:
        ConfigureKey(45, to, from, 0);
        break;
    case kFromTab5:
        for (int key : {46, 47, 48, 49})
            ConfigureKey(key, to, from, off(bInputInsertSends));
        ConfigureKey(50, to, from, on(bInputInsertSends));
        break;
    case kFromTab8:
        ConfigureKey(98, to, from, 0);
        break;
    default:
        break;
    }

    const int fromFirst = bFromStagePage1 != 0 ? 10 : 0;
    const int toFirst = bToStagePage1 != 0 ? 10 : 0;
    for (int entry = 0; entry < CTextHelpFn::kSystemDeviceEntries; ++entry) {
        int word = 0;
        int port = 0;
        if (m_cbaConsoleData != nullptr) {
            m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 0, word);
            m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 1, port);
        }
        uAES50Device device;
        device.m_nValue = word;
        const DeviceKeys* keys = KeysOfKind(device.nDeviceType());
        if (keys == nullptr)
            continue;
        if (port > 19) {
            AddDevice(keys->sourceFOH, device, entry, to, from, port, 20, 27);
            AddDevice(keys->destinationFOH, device, entry, to, from, port, 20, 27);
        } else {
            AddDevice(keys->sourceStage, device, entry, to, from, port, fromFirst, fromFirst + 9);
            AddDevice(keys->destinationStage, device, entry, to, from, port, toFirst, toFirst + 9);
        }
    }
}

void CVisualWrapperCollection::AddDevice(int nKey, uAES50Device device, int nEntry, int nToParentID,
                                         int nFromParentID, int nPort, int nFirstPort, int nLastPort)
{
    if (nPort < nFirstPort || nPort > nLastPort)
        return;
    CVisualWrapperBase* wrapper = WrapperAt(nKey, nPort - nFirstPort);
    if (wrapper == nullptr)
        return;
    wrapper->ConfigureWrapper(device, nToParentID, nFromParentID, 0);
    wrapper->CreateRoutingLink(device, device.nDeviceID(), nEntry, false);
}

void CVisualWrapperCollection::AddDevice(int nKey, uAES50Device device, int nEntry, int nToParentID,
                                         int nFromParentID, int nPort)
{
    DeviceInfo info{nKey, device, nEntry, nToParentID, nFromParentID, nPort};
    m_mDeviceInfo.emplace_hint(m_mDeviceInfo.upper_bound(nPort), nPort, info);
}

void CVisualWrapperCollection::_ConfigureAndCreateDevices(int, int, int, int)
{
    int n = 0;
    bool foh = false;
    for (auto& entry : m_mDeviceInfo) {
        const DeviceInfo& info = entry.second;
        if (!foh && info.m_nPort > 19) {
            foh = true;
            n = 0;
        }
        CVisualWrapperBase* wrapper = WrapperAt(info.m_nKey, n / 2);
        if (wrapper == nullptr)
            continue;
        wrapper->ConfigureWrapper(info.m_Device, info.m_nToParentID, info.m_nFromParentID, 0);
        wrapper->CreateRoutingLink(info.m_Device, info.m_Device.nDeviceID(), info.m_nEntry, false);
        ++n;
    }
}
