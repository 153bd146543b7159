#ifndef NETWORKING_CENDPOINTMODIFIER_H
#define NETWORKING_CENDPOINTMODIFIER_H

#include "Mutex.h"

namespace Networking
{
    // Reaches an end point's socket descriptor through a reference, so that the end point and each of
    // its option mix-ins work on the same descriptor and mutex. It never takes the mutex itself.
    class CEndPointModifier
    {
    public:
        CEndPointModifier(int& riSocket, CMutex& roMutex);
        virtual ~CEndPointModifier();

        int SocketControl(int iCommand);
        int SocketControl(int iCommand, long lArgument);
        int SocketIOControl(int iRequest, ...);
        int SetSocketOption(int iLevel, int iOption, void const* pvValue, unsigned int uiLength);
        int GetSocketOption(int iLevel, int iOption, void* pvValue, unsigned int* puiLength) const;

        static int SetSystemParameter(int* piName, unsigned short usNameLength, void* pvValue, unsigned long ulLength);
        static int GetSystemParameter(int* piName, unsigned short usNameLength, void* pvValue, unsigned long& rulLength);

    protected:
        CMutex& GetModifierMutex() const { return m_roMutex; }

        int& m_riSocket;

    private:
        CMutex& m_roMutex;
    };
}

#endif
