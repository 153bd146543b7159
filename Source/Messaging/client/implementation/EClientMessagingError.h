#ifndef MESSAGING_ECLIENTMESSAGINGERROR_H
#define MESSAGING_ECLIENTMESSAGINGERROR_H

#include <string>

namespace Messaging
{
    // The result of every operation of the messaging client; 0 is success.
    enum EClientMessagingError
    {
        ECLIENT_ERR_NO_ERROR = 0,
        ECLIENT_ERR_NO_SOCKET = 1,
        ECLIENT_ERR_NO_CONNECTION = 2,
        ECLIENT_ERR_BAD_BUFFER = 3,
        ECLIENT_ERR_MESSAGE_TOO_SMALL = 4,
        ECLIENT_ERR_BAD_MESSAGE_SIZE = 5,
        ECLIENT_ERR_BAD_INTERFACE = 6,
        ECLIENT_ERR_WRONG_STATE = 7,
        ECLIENT_ERR_PROTOCOL_ERROR = 8,
        ECLIENT_ERR_UNKNOWN_STATE = 9,
        ECLIENT_ERR_SERIALISATION = 10,
        ECLIENT_ERR_DESERIALISATION = 11,
        ECLIENT_ERR_SOCKET_WRITE = 12,
        ECLIENT_ERR_UNKNOWN_TRANSMISSION_EXCEPTION = 13,
        ECLIENT_ERR_RECEIVED_BAD_VERSION = 14,
        ECLIENT_ERR_RECEIVED_INDICATION = 15,
        ECLIENT_ERR_RECEIVED_REQUEST = 16,
        ECLIENT_ERR_RECEIVED_BAD_MSG_NUMBER = 17,
        ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE = 18,
        ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE = 19,
        ECLIENT_ERR_UNKNOWN_RECEIVE_EXCEPTION = 20,
        ECLIENT_ERR_BUSY_TRY_LATER = 21
    };

    // The texts that the messaging layer prints in its own log lines. Stateless; the strings are
    // built once, on first use, and live to the end of the program.
    class CClientErrorReporter
    {
    public:
        std::string const& operator()(unsigned long ulCode) const;
    };

    // Appends the user-facing description of a code to the text (which it does not clear); with
    // bIncludeCode the code is printed too, as eight lower-case hexadecimal digits.
    void ConstructClientErrorMessage(std::string& roText, unsigned long ulCode, bool bIncludeCode);
}

#endif
