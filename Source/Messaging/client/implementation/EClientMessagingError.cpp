#include "EClientMessagingError.h"

#include <cstdint>
#include <cstdio>

namespace Messaging
{
    namespace
    {
        char const* const g_apszReporterTexts[] = {
            "<<ECLIENT_ERR_NO_ERROR - operation successful>>",
            "<<ECLIENT_ERR_NO_SOCKET - there is no socket instance to use for communications>>",
            "<<ECLIENT_ERR_NO_CONNECTION - there is no socket connection to the server>>",
            "<<ECLIENT_ERR_BAD_BUFFER - operation failed because a supplied data buffer was null>>",
            "<<ECLIENT_ERR_MESSAGE_TOO_SMALL - a received message was too small to be valid>>",
            "<<ECLIENT_ERR_BAD_MESSAGE_SIZE - the size of a received message does not match the deserialised size field value>>",
            "<<ECLIENT_ERR_BAD_INTERFACE - message interface identifier doesn't match the interface identifier of the CInterfaceProxy it was passed to>>",
            "<<ECLIENT_ERR_WRONG_STATE - message type cannot be handled because the interface proxy is in the wrong state>>",
            "<<ECLIENT_ERR_PROTOCOL_ERROR - interface proxy is in the protocol error state>>",
            "<<ECLIENT_ERR_UNKNOWN_STATE - message cannot be transmitted because the interface proxy is in an unknown state>>",
            "<<ECLIENT_ERR_SERIALISATION - an error occurred while serialising a message>>",
            "<<ECLIENT_ERR_DESERIALISATION - an error occurred while deserialising a message>>",
            "<<ECLIENT_ERR_SOCKET_WRITE - failed to write the serialised message to socket>>",
            "<<ECLIENT_ERR_UNKNOWN_TRANSMISSION_EXCEPTION - unexpected exception was caught whilst attempting to transmit a message>>",
            "<<ECLIENT_ERR_RECEIVED_BAD_VERSION - received a message with an invalid protocol version>>",
            "<<ECLIENT_ERR_RECEIVED_INDICATION - received an indication message which is not allowed by the protocol>>",
            "<<ECLIENT_ERR_RECEIVED_REQUEST - received a request message which is not allowed by the protocol>>",
            "<<ECLIENT_ERR_RECEIVED_BAD_MSG_NUMBER - received a response message whose message number doesn't correspond to that of the last request that was transmitted>>",
            "<<ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE - received an unknown message type>>",
            "<<ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE - received an unknown message ID for a given interface>>",
            "<<ECLIENT_ERR_UNKNOWN_RECEIVE_EXCEPTION - unexpected exception was caught whilst attempting to receive a message>>",
            "<<ECLIENT_ERR_BUSY_TRY_LATER - resource currenly in use attempt operation later>>",
        };
        unsigned long const g_ulReporterCodes = sizeof(g_apszReporterTexts) / sizeof(g_apszReporterTexts[0]);

        // The user-facing texts exist for codes 0 to 20 only.
        char const* const g_apszMessageTexts[] = {
            "success",
            "socket instance to use for communications",
            "no socket connection to the server",
            "failed because a supplied data pointer was null",
            "received message had insufficient bytes to be valid",
            "size of a received message does not match the the deserailise size field value",
            "message interface identifier doesn't match the interface identifer",
            "message type cannot be handled; interface proxy is in the wrong state",
            "message cannot be processed; proxy in the protocol error state",
            "cannot tranmsit because proxy in an unknown state",
            "error occurred while serialising message",
            "error occurred while deserialising message",
            "failed to write message to socket",
            "unknown exception while transmitting message",
            "message has invalid protocol version",
            "received indication message; no supported by protocol",
            "received request message; no supported by protocol",
            "received response with bad message number",
            "received unknown message type",
            "target interface does not define received message ID",
            "unknown exception while receiving message",
        };
        unsigned long const g_ulMessageCodes = sizeof(g_apszMessageTexts) / sizeof(g_apszMessageTexts[0]);

        static_assert(sizeof(g_apszReporterTexts) / sizeof(g_apszReporterTexts[0]) == 22, "one reporter text per code");
        static_assert(sizeof(g_apszMessageTexts) / sizeof(g_apszMessageTexts[0]) == 21, "message texts for codes 0 to 20");

        std::string Hex8(unsigned long ulCode)
        {
            char acDigits[16];
            std::snprintf(acDigits, sizeof(acDigits), "%08x", static_cast<unsigned int>(static_cast<uint32_t>(ulCode)));
            return acDigits;
        }
    }

    std::string const& CClientErrorReporter::operator()(unsigned long ulCode) const
    {
        // Built once, thread-safely, on first use; never changed afterwards.
        static std::string const* const s_apoTexts = [] {
            std::string* poTexts = new std::string[g_ulReporterCodes + 1];
            for (unsigned long i = 0; i < g_ulReporterCodes; ++i)
                poTexts[i] = g_apszReporterTexts[i];
            poTexts[g_ulReporterCodes] = "<<unknown error code>>";
            return poTexts;
        }();
        return ulCode < g_ulReporterCodes ? s_apoTexts[ulCode] : s_apoTexts[g_ulReporterCodes];
    }

    void ConstructClientErrorMessage(std::string& roText, unsigned long ulCode, bool bIncludeCode)
    {
        if (bIncludeCode)
            roText += "\nerror code (0x" + Hex8(ulCode) + "): ";
        else
            roText += "\nerror: ";
        if (ulCode < g_ulMessageCodes)
        {
            roText += g_apszMessageTexts[ulCode];
            return;
        }
        if (!bIncludeCode)
            roText += "code (0x" + Hex8(ulCode) + ") - ";
        roText += "unknown error category";
    }
}
