// The masters overview (parent 344) and configuration (parent 345) areas.
//
// The overview sums up one master: hot spots into the other areas, trim, direct input and
// compressor threshold knobs, talk, link, mute, compressor, insert and EQ keys, six safe lamps and
// a strip of eight matrix sends whose knobs and "On" / "Pre" keys the area rebinds to the bank
// shown (all sixteen keys start on enMainSendEnableIn1, switch 107).
//
// The configuration area: bus output routing, stereo pairing and link options, bus trim, phase,
// direct input (level, meter, mute, solos, pre, compensation, source), safes, insert send and
// return, output delay and processing order. The touch key 4128 stands at (79, 143), where no
// knob lies.

#include "MastersLayoutRows.h"

namespace MastersLayouts
{

void AppendOverviewRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersOverviewLayout);
    AppendOverviewNavigation(table, true);
    AppendAreaHead(table, kMasters);
    table.Add(OverviewTrimKnob(kMasters))
        .Add(OverviewTalkKey(kMasters, 2))          // enBusInputTalk
        .Add(OverviewLinkKey(kMasters))             // enConfigPairingState
        .Add(OverviewDirectInKnob(kMasters))
        .Add(OverviewDirectInMuteKey(kMasters, 3));  // enDirectInMute
    AppendOverviewSafes(table, kMasters, 62);        // enEQSafe ... enFaderSafe
    table.Add(OverviewThresholdKnob(-1, kMasters, 29))  // enCompLimThreshold
        .Add(OverviewCompressorKey(kMasters, 40))      // enCompLimIn
        .Add(OverviewInsertKey(kMasters, 17))          // enInsertIn
        .Add(OverviewEQKey(kMasters, 27));             // enOutputPEQIn
    AppendOverviewSendStrip(table, kMasters, 41, 107);  // enMainSendLevel1, enMainSendEnableIn1
}

void AppendOverviewTouchKey(CLayoutTableBuilder& table)
{
    table.Parent(kMastersOverviewLayout).Add(TrimTouchKey(kMasters));
}

void AppendConfigRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersConfigLayout);
    AppendAreaHead(table, kMasters);
    AppendBusOutRouting(table);
    table.Add(PairingKey(4204, 20, 87, kMasters, 0, 2003))  // enConfigPairingState "LNK"
        .Add(kLinkOptionsKey)
        .Add(ConfigTrimKnob(kMasters))
        .Add(PhaseKey(kMasters, 204).Label(-1))  // enPhaseInvert
        .Add(ConfigDirectInKnob(kMasters));
    AppendDirectInKeys(table, kMasters, 3, 5, 4);  // enDirectInMute, enDirectInSoloB, enDirectInSolo
    table.Add(GreyConfigKey(167, 354, kMasters, 9, 2022))  // enDirectInCompensated
        .Add(Caption(100, 366, 3050, kGreyCaption))       // "input zone"
        .Add(DirectInPreKey(kMasters, 8))                  // enDirectInPre
        .Add(DirectInMeter(kMasters, 8));                  // enDirectInMeter
    AppendDirectInSource(table);
    AppendConfigSafes(table, kMasters, 62, 63, 65, 66, 67, 64);
    AppendInsertRouting(table, kMasters, 17);  // enInsertIn
    table.Add(DelayKnob(kMasters, 2));         // enOutputDelay
    AppendProcessingOrder(table, kMasters, 1);  // enInputProcessOrder
    table.Add(Caption(6, 195, 3021, kPaleBlueCaption))  // "bus trim"
        .Add(Caption(74, 261, 3022, kMauveCaption));    // "direct input"
}

void AppendConfigTouchKey(CLayoutTableBuilder& table)
{
    // enDirectOutTouch, showing the direct-input level.
    table.Parent(kMastersConfigLayout).Add(TouchKey(4128, 79, 143, 52, kMasters, 1));
}

}  // namespace MastersLayouts
