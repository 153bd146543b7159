#include "CMCStreamCommon.h"

namespace Messaging
{
    namespace
    {
        MulticastStream::CIPString const& TxGroup()
        {
            static MulticastStream::CIPString const s_oGroup("127.0.0.1");
            return s_oGroup;
        }

        MulticastStream::CIPString const& RxGroup()
        {
            static MulticastStream::CIPString const s_oGroup("127.0.0.1");
            return s_oGroup;
        }

        unsigned short GeneratePortOffset(MulticastStream::CIPString const& roVirtualIP)
        {
            static MulticastStream::CIPAddressOctets const g_oLookTableTerminator("0.0.0.0");
            static MulticastStream::CIPAddressOctets const g_arrLookupTable[] = {
                MulticastStream::CIPAddressOctets("0.0.0.1"), MulticastStream::CIPAddressOctets("0.0.0.2"),
                MulticastStream::CIPAddressOctets("0.0.0.3"), MulticastStream::CIPAddressOctets("0.0.0.4"),
                MulticastStream::CIPAddressOctets("0.0.0.5"), g_oLookTableTerminator};
            MulticastStream::CIPAddressOctets const oOctets = roVirtualIP;
            unsigned short usIndex = 0;
            // operator!= is false when either side is invalid: an unparsable address stops at the
            // first entry and gets offset 0.
            while (g_arrLookupTable[usIndex] != g_oLookTableTerminator)
            {
                if (!(g_arrLookupTable[usIndex] != oOctets))
                    break;
                ++usIndex;
            }
            return static_cast<unsigned short>(2 * usIndex);
        }
    }

    MulticastStream::CIPString const& CMCStreamCommon::GetServerTxGroupIP()
    {
        return TxGroup();
    }

    MulticastStream::CIPString const& CMCStreamCommon::GetServerRxGroupIP()
    {
        return RxGroup();
    }

    unsigned short CMCStreamCommon::GetServerTxGroupPort(MulticastStream::CIPString const& roServerVirtualIP)
    {
        return static_cast<unsigned short>(7005 + GeneratePortOffset(roServerVirtualIP));
    }

    unsigned short CMCStreamCommon::GetServerRxGroupPort(MulticastStream::CIPString const& roServerVirtualIP)
    {
        return static_cast<unsigned short>(7006 + GeneratePortOffset(roServerVirtualIP));
    }
}
