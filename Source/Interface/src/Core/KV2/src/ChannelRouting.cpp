#include "ChannelRouting.h"

#include "ChannelStripTypes.h"

namespace
{
SChannelRoutingServices& Services()
{
    static SChannelRoutingServices services;
    return services;
}

// Routing path types of the head-amplifier sources.
constexpr int kLineIOCPU = 14;
constexpr int kMicSplitCPU = 15;
constexpr int kSB81CPU = 35;
constexpr int kSB73CPU = 42;
constexpr int kSB61CPU = 49;
}  // namespace

void InstallChannelRoutingServices(const SChannelRoutingServices& services) { Services() = services; }

const SChannelRoutingServices& ChannelRoutingServices() { return Services(); }

namespace
{
// The routing word: path type in the low byte (signed), channel in bits 8-19, parameter in 20-27.
struct SRoute
{
    int pathType, channel, parameter;
};
SRoute RouteOf(int pathType, int path, int parameter)
{
    const int word = StripStore::Integer(pathType, path, parameter, -1);
    return {static_cast<signed char>(word & 0xFF), (word >> 8) & 0xFFF, (word >> 20) & 0xFF};
}

int CardOfRoute(const SRoute& route)
{
    const SChannelRoutingServices& s = Services();
    const int device = s.deviceOfRoute ? s.deviceOfRoute(route.pathType, route.channel, route.parameter) : -1;
    if (device == -1)
        return -1;
    return s.cardOfChannel ? s.cardOfChannel(device, route.parameter) : 0;
}
}  // namespace

int GetCardOfSource(int pathType, int path, int parameter)
{
    return path == -1 ? -1 : CardOfRoute(RouteOf(pathType, path, parameter));
}

enHeadEndSourceType GetSourceType(int pathType, int path, int parameter)
{
    if (path == -1)
        return enHeadEndNone;
    const SRoute route = RouteOf(pathType, path, parameter);
    const int routePathType = route.pathType;
    if (routePathType == kMicSplitCPU)
        return enHeadEndMicSplit;
    if (routePathType != kLineIOCPU && routePathType != kSB81CPU && routePathType != kSB73CPU &&
        routePathType != kSB61CPU)
        return enHeadEndNone;
    const int card = CardOfRoute(route);
    if (card == -1)
        return enHeadEndLineIO;  // a route without a device counts as a line input
    switch (card)
    {
    case 2: return routePathType == kSB61CPU ? enHeadEndStageBoxMic : enHeadEndLineIO;
    case 3:
    case 4: return enHeadEndLineIO;
    case 5: return enHeadEndNone;
    case 6:
    case 7:
    case 8: return enHeadEndStageBoxMic;
    default: return enHeadEndLineIO;
    }
}

bool GetIsSourceAESType(int pathType, int path, int parameter)
{
    const SChannelRoutingServices& s = Services();
    return s.sourceIsAES && s.sourceIsAES(pathType, path, parameter);
}

void UpdateTextBoxWithSource(CWnd* window, int textID, int pathType, int path, int parameter,
                             bool internalWhenUnassigned)
{
    const SChannelRoutingServices& s = Services();
    if (s.textBoxWithSource)
        s.textBoxWithSource(window, textID, pathType, path, parameter, internalWhenUnassigned);
}

void UpdateComboWithDestinations(CWnd* window, int listID, int textID, int pathType, int path, int parameter,
                                 bool tap)
{
    const SChannelRoutingServices& s = Services();
    if (s.comboWithDestinations)
        s.comboWithDestinations(window, listID, textID, pathType, path, parameter, tap);
}
