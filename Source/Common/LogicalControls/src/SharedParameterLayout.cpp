#include "SharedParameterLayout.h"

namespace SharedParameterLayout {

int CellBytes(int messageType)
{
    switch (messageType) {
    case enPPCStringMessage: return 13;
    case enPPCRotaryMessage:
    case enPPCIntegerMessage:
    case enPPCFaderMessage:
    case enPPCOtherMessage: return 4;
    case enPPCMeterMessage: return 1;
    default: return 0;
    }
}

long SectionBytes(int messageType)
{
    if (messageType < 0 || messageType >= canNumMessageTypes)
        return 0;
    long cells = ParameterAddressing::CellCount(messageType);
    if (messageType == enPPCSwitchMessage)
        return cells / 8 + 1;
    return cells * CellBytes(messageType);
}

long SectionOffset(int messageType)
{
    long offset = 0;
    for (tagenPPCMessageType m : kSectionOrder) {
        if (m == messageType)
            return offset;
        offset += SectionBytes(m);
    }
    return -1;
}

long TotalSize()
{
    long total = 0;
    for (tagenPPCMessageType m : kSectionOrder)
        total += SectionBytes(m);
    return total;
}

}  // namespace SharedParameterLayout
