#pragma once
// What the input-channel areas ask of the routing side: which kind of head amplifier feeds a
// channel's source, whether that source is an AES input, and the routing texts of a channel's
// sources and destinations. The kind of head amplifier is worked out here from the routing word;
// the lookups of devices and cards and the routing texts come from the routing utility, which
// installs them (InstallChannelRoutingServices). Until it has, no route finds a device, no source
// is an AES input and the routing text boxes and lists keep what they show.

#include "Wnd.h"

#include <functional>

// The head amplifier behind a channel's source.
enum enHeadEndSourceType
{
    enHeadEndMicSplit = 0,      // a channel of a mic-split unit
    enHeadEndLineIO = 1,        // an input with a ten-step line-level gain, or a route without a device
    enHeadEndNone = 2,          // nothing patched, or a source without a head amplifier
    enHeadEndStageBoxMic = 3,   // a stage-box mic input with a twenty-step gain
};

struct SChannelRoutingServices
{
    // The system device entry (0-27) that carries a routing point, -1 when none does.
    std::function<int(int pathType, int channel, int parameter)> deviceOfRoute;
    // The card type of the card slot that serves the channel on a device entry.
    std::function<int(int device, int parameter)> cardOfChannel;
    // Whether the source routed into the integer parameter is an AES input.
    std::function<bool(int pathType, int path, int parameter)> sourceIsAES;
    // Text box `textID` of the window shows the source routed into the integer parameter ("Internal"
    // for an unassigned one when asked).
    std::function<void(CWnd* window, int textID, int pathType, int path, int parameter, bool internalWhenUnassigned)>
        textBoxWithSource;
    // List `listID` of the window gets the destinations fed from the routing point, text box
    // `textID` the first of them or "Unassigned".
    std::function<void(CWnd* window, int listID, int textID, int pathType, int path, int parameter, bool tap)>
        comboWithDestinations;
};

void InstallChannelRoutingServices(const SChannelRoutingServices& services);
const SChannelRoutingServices& ChannelRoutingServices();

// The head amplifier behind the source routed into the integer parameter (pathType, path,
// parameter): mic-split channels, line I/O and stage-box inputs by the card that serves them.
enHeadEndSourceType GetSourceType(int pathType, int path, int parameter);
bool GetIsSourceAESType(int pathType, int path, int parameter);
// The card type of the card that serves the source routed into the integer parameter, -1 when the
// route finds no device.
int GetCardOfSource(int pathType, int path, int parameter);
void UpdateTextBoxWithSource(CWnd* window, int textID, int pathType, int path, int parameter,
                             bool internalWhenUnassigned);
void UpdateComboWithDestinations(CWnd* window, int listID, int textID, int pathType, int path, int parameter,
                                 bool tap);
