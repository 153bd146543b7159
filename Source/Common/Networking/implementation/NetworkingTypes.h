#ifndef NETWORKING_NETWORKINGTYPES_H
#define NETWORKING_NETWORKINGTYPES_H

namespace Networking
{
    // Flags of every send and receive: the platform's socket message flags (0, MSG_OOB, MSG_PEEK,
    // ...), passed to the system call unchanged.
    typedef int EIOFlags;

    // Registration state of an end point with the monitor; log lines print the number.
    enum EEventPollingState
    {
        EEVENT_POLLING_NOT_REGISTERED = 0,
        EEVENT_POLLING_REGISTERING = 1,
        EEVENT_POLLING_REGISTERED = 2,
        EEVENT_POLLING_DEREGISTERING = 3
    };
}

#endif
