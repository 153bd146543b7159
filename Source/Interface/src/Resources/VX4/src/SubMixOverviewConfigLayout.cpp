// The sub-mix overview (parent 320) and configuration (parent 321) areas.
//
// The overview: the matrix overview's controls on the sub-mix's parameters (its threshold knob
// carries id 5414, and its EQ key comes before the INS key), the bus mode key and display, the
// strip of eight matrix sends with its "On" and "Pre" keys (all sixteen on enMainSendEnableIn1,
// switch 89, until the area rebinds the strip to the bank shown), and after the bank buttons the
// ZOZ patch and key, the image and pan knobs and the ST and MON keys.
//
// The configuration area: the matrix one without the master-fader links, the compensation key and
// two captions, with the bus mode key and display and an unfilled list under the direct-input
// source.

#include "SubMixLayoutRows.h"

namespace SubMixLayouts
{
namespace
{

constexpr SLayoutRow BusModeKey(int32_t x, int32_t y)
{
    return TextKey(-1, x, y, 0x3000042, 733, 732, "MODE", kWhite, kModeShadow).Bind(kSubMixes, -1, 3);  // enBusModeSelectSwitch
}
// enSubMode (0-2), read-only.
inline constexpr int32_t kSmallBusModes[3] = {6890, 6891, 6892};
inline constexpr int32_t kBusModes[3] = {6458, 6459, 6460};

}  // namespace

void AppendOverviewRowsToBanks(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixOverviewLayout);
    AppendOverviewNavigation(table, true);
    AppendAreaHead(table, kSubMixes);
    table.Add(OverviewTrimKnob(kSubMixes))
        .Add(OverviewTalkKey(kSubMixes, 4))  // enBusInputTalk
        .Add(OverviewLinkKey(kSubMixes))     // enConfigPairingState
        .Add(BusModeKey(107, 153))
        .Add(Control(kIntegerDisplayControl).At(106, 225).Flags(0x1b).Bind(kSubMixes, -1, 13).ImageList(kSmallBusModes))
        .Add(OverviewDirectInKnob(kSubMixes))
        .Add(OverviewDirectInMuteKey(kSubMixes, 5));  // enDirectInMute
    AppendOverviewSafes(table, kSubMixes, 138);       // enEQSafe ... enFaderSafe
    table.Add(OverviewThresholdKnob(5414, kSubMixes, 11))  // enCompLimThreshold
        .Add(OverviewCompressorKey(kSubMixes, 116))       // enCompLimIn
        .Add(OverviewEQKey(kSubMixes, 55))                // enOutputPEQIn
        .Add(OverviewInsertKey(kSubMixes, 14));           // enInsertIn
    AppendOverviewSendStrip(table, kSubMixes, 36, 89);    // enMainSendLevel1, enMainSendEnableIn1
}

void AppendOverviewRowsAfterBanks(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixOverviewLayout)
        .Add(WhiteKey(0, 679, 0x30000, kSubMixes, 18, 7118, 7118, 2009).Offset(-4, 0).Glow(6041, 6042))  // enFaderZOZIn patch
        .Add(Knob(-1, 5, 676, 0x0, kSubMixes, 4))                                                    // enFaderImage
        .Add(Knob(4119, 132, 673, 0x1, kSubMixes, 3))                                                // enFaderPan
        .Add(WhiteKey(13, 661, 0x2300020a, kSubMixes, 18, 6420, 6421, 2009).Offset(-4, 0).Glow(6041, 6042))  // enFaderZOZIn "ZOZ"
        .Add(WhiteKey(58, 661, 0x2300001a, kSubMixes, 17, 6416, 6417, 2010).Offset(-4, 0).Glow(6041, 6042))  // enFaderStereoIn "ST"
        .Add(WhiteKey(58, 690, 0x2300008a, kSubMixes, 16, 6422, 6423, 2011).Colours(kBlack, kTealShadow).Offset(-4, 0).Glow(6041, 6042));  // enFaderMonoIn "MON"
}

void AppendConfigRows(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixConfigLayout);
    AppendAreaHead(table, kSubMixes);
    AppendBusOutRouting(table);
    table.Add(PairingKey(4204, 22, 95, kSubMixes, 0, 2003))    // enConfigPairingState "LNK"
        .Add(PairingKey(4208, 64, 95, kSubMixes, 211, 2132))   // enConfigPairingCollapse "COL"
        .Add(kLinkOptionsKey)
        .Add(BusModeKey(20, 147))
        .Add(Control(kIntegerDisplayControl).At(64, 136).Flags(0x1b).Bind(kSubMixes, 13).ImageList(kBusModes))
        .Add(ConfigTrimKnob(kSubMixes))
        .Add(PhaseKey(kSubMixes, 210))  // enPhaseInvert
        .Add(ConfigDirectInKnob(kSubMixes));
    AppendDirectInKeys(table, kSubMixes, 5, 7, 6);  // enDirectInMute, enDirectInSoloB, enDirectInSolo
    table.Add(DirectInPreKey(kSubMixes, 10))        // enDirectInPre
        .Add(DirectInMeter(kSubMixes, 7))           // enDirectInMeter
        .Add(RoutingList(2706, 7, 377, 147, 394, 97));  // under the direct-input source; never filled
    AppendDirectInSource(table);
    AppendConfigSafes(table, kSubMixes, 138, 139, 141, 142, 143, 140);
    AppendInsertRouting(table, kSubMixes, 14);  // enInsertIn
    table.Add(DelayKnob(kSubMixes, 2));         // enFaderDelay
    AppendProcessingOrder(table, kSubMixes, 12);  // enInputProcessOrder
    table.Add(StoredSpareCaption(6, 195, 3021, kPaleBlueCaption))  // "bus trim"
        .Add(StoredSpareCaption(74, 261, 3022, kMauveCaption));    // "direct input"
    // enSendPansFollowChannelPan, enSetAllContributionsPreFade, enSetAllContributionsPostFade
    AppendContributionKeys(table, kSubMixes, 209, 207, 208);
}

}  // namespace SubMixLayouts
