// The internal routing table: the list of routing destinations and the maps over their values.
#include "InternalRoutingTable.h"

#include <cstdio>

#include "BMAContainer.h"

namespace {

const int kInputParameters[] = {16, 5, 0, 4, 17};      // source, key in, insert return, side-chain, tape return
const int kAuxReturnParameters[] = {2, 16, 3};         // source, insert return, tape return
const int kOutputParameters[] = {3, 7, 8};             // side-chain, insert return, direct in
const int kSubMixParameters[] = {0, 1, 3};             // insert return, direct in, side-chain

void AppendRow(CPPCArray& table, tagenVirtualPathType pathType, int parameter, int paths)
{
    for (int path = 0; path < paths; ++path)
        table.AddTemplate(pathType, parameter, enPPCIntegerMessage, path);
}

}  // namespace

CInternalRoutingTable::CInternalRoutingTable(CBMAContainer* store)
    : CPPCArray(store != nullptr ? CPPCArray(*store) : CPPCArray()), m_mapDestination(100), m_mapSource(100)
{
}

CInternalRoutingTable::~CInternalRoutingTable()
{
    m_mapDestination.clear();
    m_mapSource.clear();
}

void CInternalRoutingTable::InitialiseRoutingList()
{
    for (int parameter : kInputParameters)
        AppendRow(*this, enVirtualMicInputs, parameter, 144);
    for (int parameter : kAuxReturnParameters)
        AppendRow(*this, enVirtualAuxReturns, parameter, 24);
    for (int parameter = 5; parameter <= 12; ++parameter)  // effect sources 1-8
        AppendRow(*this, enVirtualInternalFX, parameter, 24);
    std::printf(" ROUTING TABLE\n");
    const int slots = canMaxPaths[enVirtualNB5PathType];
    if (slots > 0)
        for (int parameter = 5; parameter <= 68; ++parameter)  // slot inputs 1-64
            AppendRow(*this, enVirtualNB5PathType, parameter, slots);
    std::printf(" ROUTING TABLE\n");
    const int devices = canMaxPaths[enVirtualSystemDevicesPathType];
    if (devices > 0)
        for (int parameter = 2; parameter <= 25; ++parameter)  // device sockets 0-23
            AppendRow(*this, enVirtualSystemDevicesPathType, parameter, devices);
    for (int parameter : kOutputParameters)
        AppendRow(*this, enVirtualMainOuts, parameter, 24);
    for (int parameter : kOutputParameters)
        AppendRow(*this, enVirtualMasters, parameter, 3);
    for (int parameter = 6; parameter <= 12; ++parameter)  // talk, talkback, external monitor, PFL, AFL
        AppendRow(*this, enVirtualMonitors, parameter, 1);
    for (int parameter : kSubMixParameters)
        AppendRow(*this, enVirtualSubMixes, parameter, 72);
}

void CInternalRoutingTable::UpdateTableWithGlobalData()
{
    m_mapDestination.clear();
    m_mapSource.clear();
    for (int i = 0; i < GetSize(); ++i) {
        const int32_t source = GetRoutingStatus(i);
        if (source <= 0)
            continue;  // unrouted, or not readable
        const tPPCPacket& entry = (*this)[i];
        const int32_t destination =
            uGeneralRoutingStruct::Destination(entry.m_enPathType, entry.m_nPath, entry.m_nParameter).m_nValue;
        m_mapDestination.emplace(destination, source);  // a destination present already keeps its source
        m_mapSource.emplace(source, destination);
    }
}

bool CInternalRoutingTable::IsInDestMap(const uGeneralRoutingStruct& destination) const
{
    return m_mapDestination.count(destination.m_nValue) != 0;
}

int32_t CInternalRoutingTable::SearchDestMap(const uGeneralRoutingStruct& destination) const
{
    const auto found = m_mapDestination.find(destination.m_nValue);
    return found != m_mapDestination.end() ? found->second : 0;
}

bool CInternalRoutingTable::IsInSourceMap(const uGeneralRoutingStruct& source) const
{
    return m_mapSource.count(source.m_nValue) != 0;
}

bool CInternalRoutingTable::SearchSourceMap(const uGeneralRoutingStruct& source, CRoutingWordArray& out) const
{
    const auto range = m_mapSource.equal_range(source.m_nValue);
    if (range.first == range.second)
        return false;
    out.RemoveAll();
    for (auto it = range.first; it != range.second; ++it)
        out.Add(uGeneralRoutingStruct::FromValue(it->second));
    return true;
}

void CInternalRoutingTable::ClearAllRoutes()
{
    for (int i = 0; i < GetSize(); ++i)
        ClearRoute(i);
}

void CInternalRoutingTable::CreateInsertPreset(CPPCArray& out)
{
    out.GetElements().RemoveAll();
    AppendRow(out, enVirtualMicInputs, 0, 144);
    AppendRow(out, enVirtualAuxReturns, 16, 24);
    AppendRow(out, enVirtualMainOuts, 7, 24);
    AppendRow(out, enVirtualMasters, 7, 3);
    AppendRow(out, enVirtualSubMixes, 0, 72);
    for (int i = 0; i < GetSize(); ++i) {
        const uGeneralRoutingStruct source = uGeneralRoutingStruct::FromValue(GetRoutingStatus(i));
        const int pathType = source.PathType();
        if (pathType >= enVirtualMicInputs && pathType <= enVirtualMainOuts && source.Tap() != 0)
            out.AddPacket((*this)[i]);
    }
}

CInternalRoutingTable* GetInternalRoutingTable()
{
    static CInternalRoutingTable InternalRoutingTable(nullptr);
    return &InternalRoutingTable;
}
