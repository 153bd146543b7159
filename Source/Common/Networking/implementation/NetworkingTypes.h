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

    // When an end point that polls from its construction (a datagram end point, the accepted side
    // of a stream) is first watched by the monitor: from its own constructor, or only once the class
    // derived from it calls Initialise() at the end of its constructor. A derived class whose event
    // handlers use its own members defers, since the monitor would otherwise call into an object
    // still being built.
    enum EPollingStart
    {
        EPOLLING_START_AT_ONCE = 0,
        EPOLLING_START_DEFERRED = 1
    };
}

#endif
