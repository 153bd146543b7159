#pragma once
// What a parameter store has queued for the console: the changes that SetPPC made while the store
// was live, oldest first, taken out of its send queue (so nothing is sent). Tests of windows that
// press console buttons and write parameters read their writes back with it.

#include "BMAContainer.h"
#include "RawPPCMsg.h"

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace testsupport
{

struct QueuedChange
{
    int32_t type, pathType, path, parameter, value;  // value: an integer, or the bits of a float

    bool operator==(const QueuedChange& o) const
    {
        return type == o.type && pathType == o.pathType && path == o.path && parameter == o.parameter &&
               value == o.value;
    }
    float FloatValue() const
    {
        float f;
        std::memcpy(&f, &value, sizeof f);
        return f;
    }
};

inline std::ostream& operator<<(std::ostream& os, const QueuedChange& c)
{
    return os << "{" << c.type << "," << c.pathType << "," << c.path << "," << c.parameter << "," << c.value << "}";
}

// The send queue is the transport's own: a derived class names it for us.
struct StoreQueueAccess : CBMAContainer
{
    static CRawPPCQueue CMsgHandlerBase::*Queue() { return &StoreQueueAccess::m_Queue; }
};

inline std::vector<QueuedChange> DrainQueuedChanges(CBMAContainer& store)
{
    CRawPPCQueue& queue = store.*StoreQueueAccess::Queue();
    std::vector<QueuedChange> out;
    while (CRawPPCMsg* msg = queue.GetFrontMsg(false))
    {
        int32_t value = 0;
        if (msg->GetValueLength() == 4)
            value = PPCWire::GetI32(msg->GetValue());
        else if (msg->GetValueLength() >= 1)
            value = msg->GetValue()[0];
        out.push_back({msg->GetMessageType(), msg->GetPathType(), msg->GetPath(), msg->GetParameter(), value});
        queue.RemoveFront();
    }
    return out;
}

}  // namespace testsupport
