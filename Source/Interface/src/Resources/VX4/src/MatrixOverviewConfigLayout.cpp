// The matrix overview (parent 338) and configuration (parent 339) areas.
//
// The overview: hot spots into the config, dynamics, EQ and fader areas, trim, direct input and
// compressor threshold knobs, talk, link, mute, compressor, insert and EQ keys and six safe lamps.
//
// The configuration area: bus output routing, pairing (link, collapse, link options), links to
// the stereo and mono master faders, bus trim, phase, direct input (level, meter, mute, solos,
// pre, compensation, source), safes, insert send and return, output delay, processing order, and
// the keys that set every contribution pre- or post-fade and make the send pans follow the
// channel pan (which draw no caption).

#include "MatrixLayoutRows.h"

namespace MatrixLayouts
{
void AppendOverviewRows(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixOverviewLayout);
    AppendOverviewNavigation(table, false);
    AppendAreaHead(table, kMatrixOutputs);
    table.Add(OverviewTrimKnob(kMatrixOutputs))
        .Add(OverviewTalkKey(kMatrixOutputs, 14))  // enBusInputTalk
        .Add(OverviewLinkKey(kMatrixOutputs))      // enConfigPairingState
        .Add(OverviewDirectInKnob(kMatrixOutputs))
        .Add(OverviewDirectInMuteKey(kMatrixOutputs, 7));  // enDirectInMute
    AppendOverviewSafes(table, kMatrixOutputs, 54);        // enEQSafe ... enFaderSafe
    table.Add(OverviewThresholdKnob(-1, kMatrixOutputs, 22))  // enCompLimThreshold
        .Add(OverviewCompressorKey(kMatrixOutputs, 32))      // enCompLimIn
        .Add(OverviewInsertKey(kMatrixOutputs, 5))           // enInsertIn
        .Add(OverviewEQKey(kMatrixOutputs, 19));             // enOutputPEQIn
}

void AppendConfigRows(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixConfigLayout);
    AppendAreaHead(table, kMatrixOutputs);
    AppendBusOutRouting(table);
    table.Add(PairingKey(4204, 20, 87, kMatrixOutputs, 0, 2003))   // enConfigPairingState "LNK"
        .Add(PairingKey(4208, 63, 87, kMatrixOutputs, 91, 2132))   // enConfigPairingCollapse "COL"
        .Add(kLinkOptionsKey)
        .Add(WhiteKey(114, 143, 0x2300001a, kMatrixOutputs, 85, 6416, 6417, 2010).Offset(-4, -1).Glow(6041, 6042))  // enLinkToStereoMasterFader "ST"
        .Add(WhiteKey(151, 143, 0x2300008a, kMatrixOutputs, 86, 6422, 6423, 2011).Colours(kBlack, kTealShadow).Offset(-4, 0).Glow(6041, 6042))  // enLinkToMonoMasterFader "MON"
        .Add(ConfigTrimKnob(kMatrixOutputs))
        .Add(PhaseKey(kMatrixOutputs, 90))  // enPhaseInvert
        .Add(ConfigDirectInKnob(kMatrixOutputs));
    AppendDirectInKeys(table, kMatrixOutputs, 7, 9, 8);  // enDirectInMute, enDirectInSoloB, enDirectInSolo
    table.Add(DirectInPreKey(kMatrixOutputs, 12))                  // enDirectInPre
        .Add(GreyConfigKey(167, 354, kMatrixOutputs, 13, 2022))    // enDirectInCompensated
        .Add(StoredSpareCaption(100, 366, 3050, kGreyCaption))          // "input zone"
        .Add(DirectInMeter(kMatrixOutputs, 7));                    // enDirectInMeter
    AppendDirectInSource(table);
    AppendConfigSafes(table, kMatrixOutputs, 54, 55, 57, 58, 59, 56);
    AppendInsertRouting(table, kMatrixOutputs, 5);  // enInsertIn
    table.Add(DelayKnob(kMatrixOutputs, 2));        // enOutputDelay
    AppendProcessingOrder(table, kMatrixOutputs, 3);  // enInputProcessOrder
    table.Add(StoredSpareCaption(144, 139, 3020, kPaleBlueCaption))  // "link fader"
        .Add(StoredSpareCaption(6, 195, 3021, kPaleBlueCaption))     // "bus trim"
        .Add(StoredSpareCaption(74, 261, 3022, kMauveCaption));      // "direct input"
    // enSendPansFollowChannelPan, enSetAllContributionsPreFade, enSetAllContributionsPostFade
    AppendContributionKeys(table, kMatrixOutputs, 89, 87, 88);
}

}  // namespace MatrixLayouts
