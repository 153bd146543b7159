// Effect rows of the phaser (5), flanger (4), delay (2), RV17 reverb (3) and pitch shifter (8).

#include "FormatRowTables.h"

namespace {

const stFormatRowText kPhaserRows[] = {
    {5, 0, "%.0f Hz", "Hz", 1.0f, {"0", "", "", "", "40"}, "Phaser", "LFO", "Rate 1", "Phaser LFO Rate 1", 4},
    {5, 1, "%.0f Hz", "Hz", 1.0f, {"500", "", "3K5", "", "24K"}, "Phaser", "LFO", "Manual 1", "Phaser LFO Manual 1", 4},
    {5, 2, "%.0f Hz", "Hz", 1.0f, {"0", "", "", "", "40"}, "Phaser", "LFO", "Rate 2", "Phaser LFO Rate 2", 4},
    {5, 3, "%.0f Hz", "Hz", 1.0f, {"500", "", "3K5", "", "24K"}, "Phaser", "LFO", "Manual 2", "Phaser LFO Manual 2", 4},
    {5, 4, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Phaser", "Config", "Mode", "Phaser Mode", 4},
    {5, 5, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Phaser", "Config", "Depth", "Phaser Depth", 4},
    {5, 6, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Phaser", "Config", "Blend", "Phaser Blend", 4},
    {5, 7, "%.0f %", "%", 100.0f, {"-100", "", "", "", "100"}, "Phaser", "Config", "Feedback", "Phaser Feedback", 4},
    {5, 8, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Phaser", "Config", "Stages", "Phaser Stages", 4},
    {5, 9, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Phaser", "Config", "Sweep", "Phaser Sweep", 4},
    {5, 10, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Phaser", "Config", "Spin", "Phaser Spin", 4},
    {5, 11, "%.1f dB", "dB", 1.0f, {"-12", "", "0", "", "12"}, "Phaser", "EQ", "Lo EQ", "Phaser Lo EQ", 4},
    {5, 12, "%.1f dB", "dB", 1.0f, {"-12", "", "0", "", "12"}, "Phaser", "EQ", "Hi EQ", "Phaser Hi EQ", 4},
    {5, 13, "%.1f dB", "dB", 1.0f, {"-20", "", "0", "", "20"}, "Phaser", "Config", "Out Gain", "Phaser Output Gain", 4},
    {5, 14, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Phaser", "Config", "In", "Phaser In", 4},
};

const stFormatRowText kFlangerRows[] = {
    {4, 0, "%.2f mS", "mS", 1000.0f, {"0.1", "", "5", "", "10"}, "Flanger", "Config", "Delay", "Flanger Delay", 4},
    {4, 1, "%.0f %", "%", 100.0f, {"-100", "", "0", "", "100"}, "Flanger", "Config", "Feedback", "Flanger Feedback", 4},
    {4, 2, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Flanger", "Config", "Depth", "Flanger Depth", 4},
    {4, 3, "%.0f Hz", "Hz", 1.0f, {".01", "", ".7", "", "50"}, "Flanger", "Config", "Rate", "Flanger Rate", 4},
    {4, 4, "%.2f", "", 1.0f, {"Tri", "", "", "", "Exp."}, "Flanger", "Config", "LFO Shape", "Flanger LFO Shape", 4},
    {4, 5, "%.0f Hz", "Hz", 1.0f, {"1", "", "10", "", "20"}, "Flanger", "Config", "HF Damp.", "Flanger HF Damping", 4},
    {4, 6, "%.0f Hz", "Hz", 1.0f, {"20", "", "140", "", "1K"}, "Flanger", "Config", "LF Damp.", "Flanger LF Damping", 4},
    {4, 7, "%.1f dB", "dB", 1.0f, {"-12", "", "0", "", "12"}, "Flanger", "EQ", "Lo EQ", "Flanger Lo EQ", 4},
    {4, 8, "%.1f dB", "dB", 1.0f, {"-12", "", "0", "", "12"}, "Flanger", "EQ", "Hi EQ", "Flanger Hi EQ", 4},
    {4, 9, "%.2f", "", 180.0f, {"0", "", "90", "", "180"}, "Flanger", "Config", "Spread", "Flanger Spread", 4},
    {4, 10, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Flanger", "Config", "Mix", "Flanger Mix", 4},
    {4, 11, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Flanger", "Config", "Thru Zero", "Flanger Thru Zero", 4},
    {4, 12, "%.1f dB", "dB", 1.0f, {"-20", "", "0", "", "20"}, "Flanger", "Config", "Out Gain", "Flanger Out Gain", 4},
    {4, 13, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Flanger", "Config", "In", "Flanger In", 4},
    {4, 14, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Flanger", "Config", "Phase Inv.", "Flanger Phase Invert", 4},
};

const stFormatRowText kDelayRows[] = {
    {2, 0, "%.2f", "", 1.0f, {"Dig.", "", "", "", "Anlg."}, "Delay", "Delay", "Delay Model", "Delay Model", 4},
    {2, 1, "%.2f mS", "mS", 1000.0f, {"min", "", "", "", "max"}, "Delay", "Delay", "Time L", "Delay Time L / Tap L", 4},
    {2, 2, "%.2f mS", "mS", 1000.0f, {"min", "", "", "", "max"}, "Delay", "Delay", "Time R.", "Delay Time R / Tap R", 4},
    {2, 3, "%.2f", "", 1.0f, {"60", "", "", "", "240"}, "Delay", "Delay", "Tempo", "Delay Tempo / Tap", 4},
    {2, 4, "%.2f", "", 1.0f, {"Aut.", "", "", "", "Man."}, "Delay", "Delay", "Man/Tempo", "Delay Time Mode", 4},
    {2, 5, "%.2f", "", 1.0f, {"l", "", "c", "", "r"}, "Delay", "Delay", "Pan L", "Delay Pan L", 4},
    {2, 6, "%.2f", "", 1.0f, {"l", "", "c", "", "r"}, "Delay", "Delay", "Pan R", "Delay Pan R", 4},
    {2, 7, "%.1f dB", "dB", 1.0f, {"off", "", "", "", "10"}, "Delay", "Delay", "Level L", "Delay Level L", 4},
    {2, 8, "%.1f dB", "dB", 1.0f, {"off", "", "", "", "10"}, "Delay", "Delay", "Level R", "Delay Level R", 4},
    {2, 9, "%.0f %", "%", 100.0f, {"-100", "", "", "", "100"}, "Delay", "Delay", "Feedback L", "Delay Feedback L", 4},
    {2, 10, "%.0f %", "%", 100.0f, {"-100", "", "", "", "100"}, "Delay", "Delay", "Feedback R", "Delay Feedback R", 4},
    {2, 11, "%.2f", "", 1.0f, {"norm", "", "", "", "cross"}, "Delay", "Delay", "Blend L", "Delay Blend L", 4},
    {2, 12, "%.2f", "", 1.0f, {"norm", "", "", "", "cross"}, "Delay", "Delay", "Blend R", "Delay Blend R", 4},
    {2, 13, "%.2f", "", 1.0f, {"2K", "", "", "", "24K"}, "Delay", "Delay", "HF Damp.", "Delay HF Damping", 4},
    {2, 14, "%.2f", "Hz", 1.0f, {"-12", "", "", "", "12"}, "Delay", "Delay", "Hi EQ.", "Delay Hi EQ", 4},
    {2, 15, "%.2f", "Hz", 1.0f, {"-12", "", "", "", "12"}, "Delay", "Delay", "Lo EQ", "Delay Lo EQ", 4},
    {2, 16, "%.2f", "", 1.0f, {".001", "", "", "", "10"}, "Delay", "Delay", "Rate", "Delay Mod Rate", 4},
    {2, 17, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Delay", "Delay", "Depth L", "Delay Mod Depth", 4},
    {2, 18, "%.0f %", "%", 100.0f, {"dry", "", "", "", "wet"}, "Delay", "Delay", "Mix", "Delay Mix", 4},
    {2, 19, "%.2f", "", 1.0f, {"Out", "", "", "", "In"}, "Delay", "Delay", "In", "Delay In", 4},
    {2, 20, "%.1f dB", "dB", 1.0f, {"-20", "", "", "", "20"}, "Delay", "Delay", "Gain", "Delay Gain", 4},
    {2, 21, "%.2f", "Hz", 1.0f, {"10", "", "", "", "200"}, "Delay", "Delay", "LF Damp.", "Delay LF Damping", 4},
    {2, 22, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Delay", "Delay", "Tap", "Delay Tap", 4},
    {2, 23, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Delay", "Delay", "Version", "Delay Version", 4},
    {2, 24, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Delay", "Delay", "HF Depth", "Delay HF Mod Depth L", 4},
    {2, 25, "%.0f %", "%", 100.0f, {"0", "", "", "", "100"}, "Delay", "Delay", "Depth R", "Delay Mod Depth R", 4},
    {2, 26, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Delay", "Delay", "Range L", "Delay Range L", 4},
    {2, 27, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Delay", "Delay", "Range R", "Delay Range R", 4},
};

const stFormatRowText kRV17Rows[] = {
    {3, 0, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "Prog", "RV17 Prog", 4},
    {3, 1, "%.2f", "", 1000.0f, {"", "", "", "", ""}, "RV17", "RV17", "Predelay", "RV17 Predelay", 4},
    {3, 2, "%.2f", "", 1.0f, {"0", "", "", "", "9"}, "RV17", "RV17", "Pattern", "RV17 Pattern", 4},
    {3, 3, "%.2f", "", 1.0f, {"0", "", "", "", "9"}, "RV17", "RV17", "Level", "RV17 Level", 4},
    {3, 4, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "Decay", "RV17 Decay", 4},
    {3, 5, "%.1f dB", "dB", 1.0f, {"-7", "", "", "", "+7"}, "RV17", "RV17", "Low Freq", "RV17 Low Freq", 4},
    {3, 6, "%.1f dB", "dB", 1.0f, {"-7", "", "", "", "+7"}, "RV17", "RV17", "Hi Freq", "RV17 Hi Freq", 4},
    {3, 7, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "Room Sz", "RV17 Room Sz", 4},
    {3, 8, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "Mute In", "RV17 Mute In", 4},
    {3, 9, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "Mute Rev", "RV17 Mute Rev", 4},
    {3, 10, "%.1f dB", "dB", 1.0f, {"inf", "", "0", "", "+6"}, "RV17", "RV17", "Input Level", "RV17 Input Level", 4},
    {3, 11, "%.2f", "", 1.0f, {"dry", "", "", "", "wet"}, "RV17", "RV17", "Mix", "RV17 Mix", 4},
    {3, 12, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "Stereo", "RV17 Stereo", 4},
    {3, 13, "%.2f", "", 1.0f, {"", "", "", "", ""}, "RV17", "RV17", "In", "RV17 In", 4},
};

const stFormatRowText kPitchShifterRows[] = {
    {8, 0, "%.2f", "", 1.0f, {"-12", "-6", "0", "6", "12"}, "Pitch Shifter", "Config", "L Semi", "Pitch Shift L Semi", 4},
    {8, 1, "%.2f", "", 1.0f, {"-12", "-6", "0", "6", "12"}, "Pitch Shifter", "Config", "R Semi", "Pitch Shift R Semi", 4},
    {8, 2, "%.2f", "", 1.0f, {"-100", "-50", "0", "50", "100"}, "Pitch Shifter", "Config", "L Cents", "Pitch Shift L Cents", 4},
    {8, 3, "%.2f", "", 1.0f, {"-100", "-50", "0", "50", "100"}, "Pitch Shifter", "Config", "R Cents", "Pitch Shift R Cents", 4},
    {8, 4, "%.2f", "", 1.0f, {"-20", "-10", "0", "10", "20"}, "Pitch Shifter", "Config", "Out Gain", "Pitch Shift Out Gain", 4},
    {8, 5, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "Pitch Shifter", "Config", "Mix", "Pitch Shift Mix", 4},
    {8, 6, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Pitch Shifter", "Config", "In", "Pitch Shift In", 4},
    {8, 7, "%.2f", "", 1.0f, {"1", "5", "22", "105", "500"}, "Pitch Shifter", "Config", "L Delay", "Pitch Shift L Delay", 4},
    {8, 8, "%.2f", "", 1.0f, {"1", "5", "22", "105", "500"}, "Pitch Shifter", "Config", "R Delay", "Pitch Shift R Delay", 4},
    {8, 9, "%.2f", "", 1.0f, {"1", "5", "22", "105", "500"}, "Pitch Shifter", "Config", "L FB Delay", "Pitch Shift L FB Delay", 4},
    {8, 10, "%.2f", "", 1.0f, {"1", "5", "22", "105", "500"}, "Pitch Shifter", "Config", "R FB Delay", "Pitch Shift R FB Delay", 4},
    {8, 11, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "Pitch Shifter", "Config", "L FB", "Pitch Shift L FB", 4},
    {8, 12, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "Pitch Shifter", "Config", "R FB", "Pitch Shift R FB", 4},
    {8, 13, "%.2f", "", 1.0f, {"L", "", "C", "", "R"}, "Pitch Shifter", "Config", "L Pan", "Pitch Shift L Pan", 4},
    {8, 14, "%.2f", "", 1.0f, {"L", "", "C", "", "R"}, "Pitch Shifter", "Config", "R Pan", "Pitch Shift R Pan", 4},
    {8, 15, "%.2f", "", 1.0f, {"-40", "-30", "-20", "0", "10"}, "Pitch Shifter", "Config", "L Gain", "Pitch Shift L Gain", 4},
    {8, 16, "%.2f", "", 1.0f, {"-40", "-30", "-20", "0", "10"}, "Pitch Shifter", "Config", "R Gain", "Pitch Shift R Gain", 4},
    {8, 17, "%.2f", "", 1.0f, {"-12", "-6", "0", "6", "12"}, "Pitch Shifter", "Config", "Low Shelf", "Pitch Shift Low Shelf", 4},
    {8, 18, "%.2f", "", 1.0f, {"-12", "-6", "0", "6", "12"}, "Pitch Shifter", "Config", "High Shelf", "Pitch Shift High Shelf", 4},
    {8, 19, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Pitch Shifter", "Config", "LF Damp", "Pitch Shift LF Damp", 4},
    {8, 20, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Pitch Shifter", "Config", "HF Damp", "Pitch Shift HF Damp", 4},
    {8, 21, "%.2f", "", 1.0f, {"10", "18", "25", "33", "40"}, "Pitch Shifter", "Config", "Window Sz", "Pitch Shift Window Sz", 4},
};

}  // namespace

// 94 rows, the first of the FX map.
void BuildModulationDelayPitchRows(CGlobalControlFormatMap& map)
{

    CFormatRowBuilder::DirectFxRows(map, kPhaserRows);

    CFormatRowBuilder::DirectFxRows(map, kFlangerRows);

    CFormatRowBuilder::DirectFxRows(map, kDelayRows);

    CFormatRowBuilder::DirectFxRows(map, kRV17Rows);

    CFormatRowBuilder::DirectFxRows(map, kPitchShifterRows);

}
