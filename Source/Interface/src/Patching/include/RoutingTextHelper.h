// The display text of a routing point. Given a routing word and whether it is read as a source
// (what feeds a destination) or as a destination (a routing parameter), the helper decodes the word,
// works out five text parts (what kind of point it is, its number, which tap, parameter or socket,
// the user name of the socket, the user name of the channel or device) and composes them in four
// forms. Console paths are named from fixed texts and the channel names of the store; device
// sockets through the system device entries (TextHelpFn.h).
//
// One helper per text, as a rule on the stack; a helper may serve several requests, each starting
// from empty parts.
#pragma once

#include "InternalRoutingTable.h"
#include "StdStr.h"

class CRoutingTextHelper {
public:
    // Any int is a value of the type: a form outside 0-3 is asked for the full form.
    enum enRoutingNameType : int {
        // type number part socket (user)
        enFullName = 0,
        // type number part
        enShortName = 1,
        // user  (part or socket )
        enUserFirstName = 2,
        // user
        enUserName = 3,
    };

    CRoutingTextHelper();
    ~CRoutingTextHelper();

    // A negative word gives "Unassigned" in every form; a form outside 0-3 gives the full form.
    CStdStr<char> CreateText(bool source, uGeneralRoutingStruct word, enRoutingNameType form);
    // The same for the word packed from the address, with the insert tap bit when `tap` is set.
    CStdStr<char> CreateText(bool source, int pathType, int channel, int parameter, bool tap, enRoutingNameType form);

    // The decoded word of the last request.
    int m_nPathType;
    int m_nPath;
    int m_nParameter;
    // The socket number on a device (the parameter again).
    int m_nChannel;
    bool m_bTap;
    // The parts of the last request.
    CStdStr<char> m_strType;
    CStdStr<char> m_strNumber;
    CStdStr<char> m_strPart;
    CStdStr<char> m_strSocket;
    CStdStr<char> m_strUser;
    // The composed results of the last request.
    CStdStr<char> m_strFullName;
    CStdStr<char> m_strShortName;
    CStdStr<char> m_strUserFirstName;
    // Kind, number and tap texts each followed by a blank; the socket "on" the device (the device
    // alone without a socket text). The route tool-tips show them.
    CStdStr<char> m_strPathName;
    CStdStr<char> m_strLocation;

private:
    // Sets the parts of a console path; returns false for a path type that is not one.
    bool NameConsolePath(bool source);
    // Sets the parts of a device point; returns false for a path type that is not a device's.
    bool NameDevicePoint(bool source);
    void NameSystemDevice(bool source);
};
