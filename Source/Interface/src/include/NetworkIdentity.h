#pragma once
// The GUI's place on the message stream, formed before the main screen exists: the services' virtual
// address 0.0.0.1, this GUI's 0.0.0.(bay + 2), the folder of the GUI's message log, and the
// console's control address on its control network.
#include "CIPString.h"

#include <string>

extern MulticastStream::CIPString k_ipLocal;
extern MulticastStream::CIPString k_ipServer;
extern std::string g_strLogDir;
// The folder of the GUI's message log (the user's log folder and "/gui"), formed on first use.
const std::string& GUILogDirectory();

// The bay query: 1 or 2 for the bays, -1 or -2 when the hardware cannot say.
typedef int (*BayQueryFn)();

class CServerVirtualIPCreator
{
public:
    explicit CServerVirtualIPCreator(MulticastStream::CIPString& address);
};

class CLocalVirtualIPCreator
{
public:
    // On a failed query the fourth address octet of the settings file gives the number.
    explicit CLocalVirtualIPCreator(MulticastStream::CIPString& address, BayQueryFn query = nullptr,
                                    const char* settingsPath = nullptr);
};

class CBayIDConfiguredIPAddress
{
public:
    explicit CBayIDConfiguredIPAddress(const char* network, BayQueryFn query = nullptr);
    const std::string& str() const { return m_strAddress; }

private:
    std::string m_strAddress;
};

extern CBayIDConfiguredIPAddress g_cstrControlAddress;
