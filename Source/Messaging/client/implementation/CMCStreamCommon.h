#ifndef MESSAGING_CMCSTREAMCOMMON_H
#define MESSAGING_CMCSTREAMCOMMON_H

#include "CIPString.h"

namespace Messaging
{
    // Where the console's services are reached on this machine: both groups are the loopback
    // address, and the ports follow from the server's virtual IP address (0.0.0.1 transmits on
    // 7005 and receives on 7006, each further server of the table two ports higher, any other valid
    // address 7015 and 7016, an invalid one 7005 and 7006).
    class CMCStreamCommon
    {
    public:
        static MulticastStream::CIPString const& GetServerTxGroupIP();
        static MulticastStream::CIPString const& GetServerRxGroupIP();
        static unsigned short GetServerTxGroupPort(MulticastStream::CIPString const& roServerVirtualIP);
        static unsigned short GetServerRxGroupPort(MulticastStream::CIPString const& roServerVirtualIP);
    };
}

#endif
