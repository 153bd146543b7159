// Derouting one system device entry: silence into its outputs, and into every destination that one
// of its input channels feeds. Writes go straight to the store, without undo records.
#include "DeferredLogger.h"
#include "RoutingTextHelper.h"
#include "SystemDeviceTable.h"

namespace SystemDevices {

namespace {

// The trace line of one channel, by the kind of the entry.
const char* ChannelLine(int kind)
{
    switch (kind) {
    case 1: return "setting silence on sys dev % d(enMicSplitAttachedDevice), ID %d port %d aes chan %d \n";
    case 2: return "setting silence on sys dev % d(enLineIOAttachedDevice),ID %d port %d  aes chan %d \n";
    case 3: return "setting silence on sys dev % d(enRouter20PortAttachedDevice),ID %d port %d  aes chan %d \n";
    case 4: return "setting silence on sys dev % d(enRouter8PortAttachedDevice), ID %d port %d aes chan %d \n";
    case 5: return "setting silence on sys dev % d(enAMUAttachedDevice),ID %d port %d  aes chan %d \n";
    case 6: return "setting silence on sys dev % d(enUserAttachedDevice),ID %d port %d  aes chan %d \n";
    case 7: return "setting silence on sys dev %d\t(enMR33AttachedDevice),\tID %d port %d  aes chan %d \n";
    case 8: return "setting silence on sys dev %d\t(enSB81AAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 9: return "setting silence on sys dev %d\t(enSB81BAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 10: return "setting silence on sys dev %d\t(enSB81CAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 11: case 15: case 16: case 31: case 33: case 35: case 37: case 39:
        return "setting silence on sys dev %d\t(enSB81DAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 12: return "setting silence on sys dev %d\t(enVX4MonitorIOAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 19: return "setting silence on sys dev %d\t(enSB73AAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 20: return "setting silence on sys dev %d\t(enSB73BAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 21: return "setting silence on sys dev %d\t(enSB73CAttachedDevice),\tID %d port %d  aes chan %d \n";
    case 30: return "setting silence on sys dev % d(enSB61AttachedDevice),ID %d port %d  aes chan %d \n";
    case 32: return "setting silence on sys dev % d(enSB62AttachedDevice),ID %d port %d  aes chan %d \n";
    case 34: return "setting silence on sys dev % d(enSB63AttachedDevice),ID %d port %d  aes chan %d \n";
    case 36: return "setting silence on sys dev % d(enSB64AttachedDevice),ID %d port %d  aes chan %d \n";
    case 38: return "setting silence on sys dev % d(enSB65AttachedDevice),ID %d port %d  aes chan %d \n";
    default: return "setting silence on sys dev % d(NO_IDEA),ID %d port %d  aes chan %d \n";
    }
}

void Log(const char* format, int a)
{
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, format, a);
}

}  // namespace

bool SourcePathType(int kind, int& pathType, int& parameterOffset)
{
    parameterOffset = 0;
    switch (kind) {
    case 1: pathType = enVirtualMicSplitCPU; return true;
    case 2: pathType = enVirtualLineIOCPU; return true;
    case 6: pathType = enVirtualGenericAES50Device; return true;
    case 7: pathType = enVirtualMR33Device; return true;
    case 8: case 9: case 10:
        pathType = enVirtualSB81CPU;
        parameterOffset = 24 * (kind - 8);
        return true;
    case 12: pathType = enVirtualVX4SurfaceMonitorIO; return true;
    case 19: case 23: case 26: pathType = enVirtualSB73CPU; return true;
    case 20: case 24: case 27:
        pathType = enVirtualSB73CPU;
        parameterOffset = 24;
        return true;
    case 21: case 25: case 28:
        pathType = enVirtualSB73CPU;
        parameterOffset = 48;
        return true;
    case 22: case 29: pathType = enVirtualVX2SurfaceMonitorIO; return true;
    case 30: case 32: case 34: case 36: case 38: pathType = enVirtualSB61CPU; return true;
    default: pathType = -1; return false;
    }
}

void DerouteSystemDevice(int entry)
{
    CDeferredLogger* logger = GetLogger();
    Log("clearing down device routes for sys dev %d \n", entry);
    if (entry < 0 || entry >= kEntries) {
        if (logger != nullptr)
            logger->LogMessage(1, 0, "end clearing down device routes \n");
        return;
    }
    const uAES50Device word = ReadWord(entry);
    const int kind = word.nDeviceType();
    if (kind == 0)
        return;
    const int port = ReadPort(entry);
    int pathType = -1;
    int offset = 0;
    // A kind without a source path type still has its 24 outputs: all of them are silenced, and
    // only its inputs are left alone.
    const bool hasSources = SourcePathType(kind, pathType, offset);
    CInternalRoutingTable* table = GetInternalRoutingTable();
    for (int i = 0; i < kOutputs; ++i) {
        if (logger != nullptr)
            logger->LogMessage(1, 0, ChannelLine(kind), entry, word.nDeviceID() + 1, port, i);
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry,
                                     kFirstOutputParameter + i, kSilence, false, false);
        if (!hasSources)
            continue;
        const uGeneralRoutingStruct source =
            uGeneralRoutingStruct::Destination(pathType, word.nDeviceID(), i + offset);
        CRoutingWordArray destinations;
        if (table == nullptr || !table->SearchSourceMap(source, destinations) || destinations.GetSize() == 0) {
            Log("No dest found for this devices chan %d \n", i);
            continue;
        }
        for (int d = 0; d < destinations.GetSize(); ++d) {
            const uGeneralRoutingStruct destination = destinations[d];
            CRoutingTextHelper helper;
            const CStdStr<char> text = helper.CreateText(false, destination, CRoutingTextHelper::enFullName);
            if (logger != nullptr)
                logger->LogMessage(1, 0, "found *********** source clearing down %s \n", text.c_str());
            UnsafeRouteFromSource(destination);
        }
    }
    if (logger != nullptr)
        logger->LogMessage(1, 0, "end clearing down device routes \n");
}

bool UnsafeRouteFromSource(const uGeneralRoutingStruct& destination)
{
    int pathType = destination.PathType();
    int channel = destination.Channel();
    const int parameter = destination.Parameter();
    switch (pathType) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 25: break;
    case 14: case 15: case 26: case 27: case 35: case 36: case 43:
        channel = CTextHelpFn::VirtualToPhysicalRoute(pathType, channel, parameter);
        pathType = enVirtualSystemDevicesPathType;
        break;
    default: return false;
    }
    if (channel == -1 || m_cbaConsoleData == nullptr)
        return false;
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), channel, parameter,
                             kSilence, false, false);
    if (CDeferredLogger* logger = GetLogger())
        logger->LogMessage(1, 0, "setting silence fomr source  down device  \n");
    return true;
}

}  // namespace SystemDevices
