// Effect rows of the rack reverbs (effect types 13 to 17) and of the N620 (31) and HRV6 (32) reverbs.

#include "FormatRowTables.h"

namespace {

const stFormatRowText kRackReverbRows[] = {
    {13, 0, "%.0f", "", 1.0f, {"0", "25", "50", "75", "100"}, "ChamberReverb", "Chamber", "Mix", "ChamberReverb Effect Mix", 4},
    {13, 1, "%.2f", "ms", 1.0f, {"0", "50", "100", "150", "200"}, "ChamberReverb", "Chamber", "PreDelay", "ChamberReverb PreDelay", 4},
    {13, 2, "%.2f", "", 1.0f, {"min", "", "", "", "max"}, "ChamberReverb", "Chamber", "Decay", "ChamberReverb Decay", 4},
    {13, 3, "%.2f", "", 1.0f, {"smll", "", "", "", "lrge"}, "ChamberReverb", "Chamber", "Size", "ChamberReverb  Size", 4},
    {13, 4, "%.2f", "", 1.0f, {"1k", "2k", "4k5", "10k", "20k"}, "ChamberReverb", "Chamber", "Damping", "ChamberReverb HF Damping", 4},
    {13, 5, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "ChamberReverb", "Chamber", "Lo Cut", "ChamberReverb LF Cut", 4},
    {13, 6, "%.2f", "", 1.0f, {"0", "12.5", "25", "37.5", "50"}, "ChamberReverb", "Chamber", "Con.Env", "ChamberReverb Con.Env", 4},
    {13, 7, "%.2f", "", 1.0f, {"200", "630", "2k", "6k3", "20k"}, "ChamberReverb", "Chamber", "HF Cut", "ChamberReverb HF Cut", 4},
    {13, 8, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "ChamberReverb", "Chamber", "Modulation", "ChamberReverb Modulation", 4},
    {13, 9, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "ChamberReverb", "Chamber", "Diffusion", "ChamberReverb Diffusion", 4},
    {13, 10, "%.2f", "", 1.0f, {"0.5", "0.7", "1", "1.4", "2"}, "ChamberReverb", "Chamber", "Bass Mult", "ChamberReverb Bass Mult", 4},
    {13, 11, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "ChamberReverb", "Crossover", "Frequency", "ChamberReverb Crossover Frequency", 4},
    {14, 0, "%.0f", "", 1.0f, {"0", "25", "50", "75", "100"}, "HallReverb", "Hall", "Mix", "HallReverb Effect Mix", 4},
    {14, 1, "%.2f", "ms", 1.0f, {"0", "50", "100", "150", "200"}, "HallReverb", "Hall", "PreDelay", "HallReverb PreDelay", 4},
    {14, 2, "%.2f", "", 1.0f, {"min", "", "", "", "max"}, "HallReverb", "Hall", "Decay", "HallReverb Decay", 4},
    {14, 3, "%.2f", "", 1.0f, {"smll", "", "", "", "lrge"}, "HallReverb", "Hall", "Size", "HallReverb Room Size", 4},
    {14, 4, "%.2f", "", 1.0f, {"1k", "2k", "4k5", "10k", "20k"}, "HallReverb", "Hall", "Damping", "HallReverb HF Damping", 4},
    {14, 5, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "HallReverb", "Hall", "LF Cut", "HallReverb LF Cut", 4},
    {14, 7, "%.2f", "", 1.0f, {"0", "12.5", "25", "37.5", "50"}, "HallReverb", "Hall", "Con.Env", "HallReverb Con.Env", 4},
    {14, 8, "%.2f", "", 1.0f, {"200", "630", "2k", "6k3", "20k"}, "HallReverb", "Hall", "HF Cut", "HallReverb HF Cut", 4},
    {14, 9, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "HallReverb", "Hall", "Modulation", "HallReverb Modulation", 4},
    {14, 10, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "HallReverb", "Hall", "Diffusion", "HallReverb Diffusion", 4},
    {14, 11, "%.2f", "", 1.0f, {"0.5", "0.7", "1", "1.4", "2"}, "HallReverb", "Hall", "Bass Mult", "HallReverb Bass Mult", 4},
    {14, 6, "%.2f", "", 1.0f, {"0", "67", "125", "187", "250"}, "HallReverb", "Hall", "Con.Time", "HallReverb Con.Time", 4},
    {15, 0, "%.0f", "", 1.0f, {"0", "25", "50", "75", "100"}, "PlateReverb", "Plate", "Mix", "PlateReverb Effect Mix", 4},
    {15, 1, "%.2f", "ms", 1.0f, {"0", "50", "100", "150", "200"}, "PlateReverb", "Plate", "PreDelay", "PlateReverb PreDelay", 4},
    {15, 2, "%.2f", "", 1.0f, {"min", "", "", "", "max"}, "PlateReverb", "Plate", "Decay", "PlateReverb Decay", 4},
    {15, 3, "%.2f", "", 1.0f, {"smll", "", "", "", "lrge"}, "PlateReverb", "Plate", "Size", "PlateReverb Room Size", 4},
    {15, 4, "%.2f", "", 1.0f, {"1k", "2k", "4k5", "10k", "20k"}, "PlateReverb", "Plate", "Damping", "PlateReverb HF Damping", 4},
    {15, 5, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "PlateReverb", "Plate", "LF Cut", "PlateReverb LF Cut", 4},
    {15, 6, "%.2f", "", 1.0f, {"200", "630", "2k", "6k3", "20k"}, "PlateReverb", "Plate", "HF Cut", "PlateReverb HF Cut", 4},
    {15, 7, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "PlateReverb", "Plate", "Modulation", "PlateReverb Modulation", 4},
    {15, 8, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "PlateReverb", "Plate", "Diffusion", "PlateReverb Diffusion", 4},
    {15, 9, "%.2f", "", 1.0f, {"0.5", "0.7", "1", "1.4", "2"}, "PlateReverb", "Plate", "Bass Mult", "PlateReverb Bass Mult", 4},
    {15, 10, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "PlateReverb", "Plate", "XOver", "PlateReverb Crossover Frequency", 4},
    {16, 0, "%.0f", "", 1.0f, {"0", "25", "50", "75", "100"}, "VintageRoom", "Vintage", "Mix", "VintageRoom Effect Mix", 4},
    {16, 1, "%.2f", "ms", 1.0f, {"0", "50", "100", "150", "200"}, "VintageRoom", "Vintage", "PreDelay", "VintageRoom PreDelay", 4},
    {16, 2, "%.2f", "", 1.0f, {"min", "", "", "", "max"}, "VintageRoom", "Vintage", "Decay", "VintageRoom Decay", 4},
    {16, 3, "%.2f", "", 1.0f, {"smll", "", "", "", "lrge"}, "VintageRoom", "Vintage", "Size", "VintageRoom Room Size", 4},
    {16, 4, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "VintageRoom", "Vintage", "LF Cut", "VintageRoom LF Cut", 4},
    {16, 5, "%.2f", "", 1.0f, {"200", "630", "2k", "6k3", "20k"}, "VintageRoom", "Vintage", "HF Cut", "VintageRoom HF Cut", 4},
    {16, 6, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "VintageRoom", "Vintage", "Density", "VintageRoom Density", 4},
    {16, 7, "%.2f", "", 1.0f, {"0.5", "0.7", "1", "1.4", "2"}, "VintageRoom", "Vintage", "Bass Mult", "VintageRoom Bass Mult", 4},
    {16, 8, "%.2f", "", 1.0f, {"0.5", "0.7", "1", "1.4", "2"}, "VintageRoom", "Vintage", "Treble Mult", "VintageRoom Treble Mult", 4},
    {16, 11, "%.2f", "Hz", 1.0f, {"20", "", "", "", "500"}, "VintageRoom", "Vintage", "LF x-over", "VintageRoom LF x-over", 4},
    {16, 12, "%.2f", "kHz", 1.0f, {"1", "", "", "", "20"}, "VintageRoom", "Vintage", "HF x-over", "VintageRoom HF x-over", 4},
    {17, 0, "%.0f", "", 1.0f, {"0", "25", "50", "75", "100"}, "AmbienceReverb", "Ambience", "Mix", "AmbienceReverb Effect Mix", 4},
    {17, 1, "%.2f", "ms", 1.0f, {"0", "50", "100", "150", "200"}, "AmbienceReverb", "Ambience", "PreDelay", "AmbienceReverb PreDelay", 4},
    {17, 2, "%.2f", "", 1.0f, {"min", "", "", "", "max"}, "AmbienceReverb", "Ambience", "Decay", "AmbienceReverb Decay", 4},
    {17, 3, "%.2f", "", 1.0f, {"smll", "", "", "", "lrge"}, "AmbienceReverb", "Ambience", "Size", "AmbienceReverb Room Size", 4},
    {17, 4, "%.2f", "", 1.0f, {"1k", "2k", "4k5", "10k", "20k"}, "AmbienceReverb", "Ambience", "Damping", "AmbienceReverb HF Damping", 4},
    {17, 5, "%.2f", "", 1.0f, {"10", "30", "70", "200", "500"}, "AmbienceReverb", "Ambience", "LF Cut", "AmbienceReverb LF Cut", 4},
    {17, 7, "%.2f", "", 1.0f, {"200", "630", "2k", "6k3", "20k"}, "AmbienceReverb", "Ambience", "HF Cut", "AmbienceReverb HF Cut", 4},
    {17, 8, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "AmbienceReverb", "Ambience", "Modulation", "AmbienceReverb Modulation", 4},
    {17, 9, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "AmbienceReverb", "Ambience", "Diffusion", "AmbienceReverb Diffusion", 4},
    {17, 6, "%.2f", "", 1.0f, {"Off", "-6", "0", "+3", "+6"}, "AmbienceReverb", "Ambience", "Tail Gain", "AmbienceReverb Tail Gain", 4},
};

const stFormatRowText kN620AndHRV6Rows[] = {
    {31, 8, "%.0f", "", 1.0f, {"1", "", "6", "", "11"}, "N620Reverb", "N620Reverb", "Preset1", "N620Reverb Preset1", 4},
    {31, 6, "%.2f", "ms", 1.0f, {"0", "", "100", "", "200"}, "N620Reverb", "N620Reverb", "Predelay1", "N620Reverb Predelay1", 4},
    {31, 0, "%.0f", "%", 1.0f, {"0", "", "50", "", "100"}, "N620Reverb", "N620Reverb", "Decay1", "N620Reverb Decay1", 4},
    {31, 2, "%.0f", "", 1.0f, {"-50", "", "0", "", "50"}, "N620Reverb", "N620Reverb", "Tone1", "N620Reverb Tone1", 4},
    {31, 4, "%.0f", "", 1.0f, {"-50", "", "0", "", "50"}, "N620Reverb", "N620Reverb", "Mix1", "N620Reverb Mix1", 4},
    {31, 9, "%.0f", "", 1.0f, {"1", "", "6", "", "11"}, "N620Reverb", "N620Reverb", "Preset2", "N620Reverb Preset2", 4},
    {31, 7, "%.2f", "ms", 1.0f, {"0", "", "100", "", "200"}, "N620Reverb", "N620Reverb", "Predelay2", "N620Reverb Predelay2", 4},
    {31, 1, "%.0f", "%", 1.0f, {"0", "", "50", "", "100"}, "N620Reverb", "N620Reverb", "Decay2", "N620Reverb Decay2", 4},
    {31, 3, "%.0f", "", 1.0f, {"-50", "", "0", "", "50"}, "N620Reverb", "N620Reverb", "Tone2", "N620Reverb Tone2", 4},
    {31, 5, "%.0f", "", 1.0f, {"-50", "", "0", "", "50"}, "N620Reverb", "N620Reverb", "Mix2", "N620Reverb Mix2", 4},
    {32, 0, "%.0f", "s", 1.0f, {"0.1", "", "10", "", "20"}, "HRV6Reverb", "HRV6Reverb", "Decay", "HRV6Reverb Master Decay", 4},
    {32, 3, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "PreDelay", "HRV6Reverb Pre Delay", 4},
    {32, 35, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Reverb_Delay", "HRV6Reverb Reverb Delay", 4},
    {32, 1, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "DFSize", "HRV6Reverb Reverb Size", 4},
    {32, 34, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Reverb_Width", "HRV6Reverb Reverb Width", 4},
    {32, 5, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "DFLevel", "HRV6Reverb Reverb Level", 4},
    {32, 20, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "ER_Reduction", "HRV6Reverb Decrease", 4},
    {32, 18, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "ER_Lo_Color", "HRV6Reverb Lo Color", 4},
    {32, 19, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "ER_Hi_Color", "HRV6Reverb Hi Color", 4},
    {32, 2, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "ERStart", "HRV6Reverb Early Start", 4},
    {32, 13, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "ERStop", "HRV6Reverb Early Stop", 4},
    {32, 4, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "ERLevel", "HRV6Reverb Early Level", 4},
    {32, 6, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "DryLevel", "HRV6Reverb Dry Level", 4},
    {32, 9, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "LocType", "HRV6Reverb Location Type", 4},
    {32, 11, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Src0_Pos", "HRV6Reverb Source 1", 4},
    {32, 12, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Src1_Pos", "HRV6Reverb Source 2", 4},
    {32, 7, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "InLevel", "HRV6Reverb In Level", 4},
    {32, 8, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "OutLevel", "HRV6Reverb Out Level", 4},
    {32, 22, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_LoCut", "HRV6Reverb Lo Cut", 4},
    {32, 23, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_LoDamp", "HRV6Reverb Lo Damp", 4},
    {32, 24, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_HiCut", "HRV6Reverb Hi Cut", 4},
    {32, 25, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_Hi_Soften", "HRV6Reverb Hi Soften", 4},
    {32, 26, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_Lo_Decay", "HRV6Reverb Lo Decay", 4},
    {32, 27, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_LoMid_Decay", "HRV6Reverb MoMid Decay", 4},
    {32, 28, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_HiMid_Decay", "HRV6Reverb HiMid Decay", 4},
    {32, 29, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_Hi_Decay", "HRV6Reverb Hi Decay", 4},
    {32, 30, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_Lo_XOver", "HRV6Reverb Lo Xover", 4},
    {32, 31, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_Mid_XOver", "HRV6Reverb Mid Xover", 4},
    {32, 32, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "FR_Hi_XOver", "HRV6Reverb Hi Xover", 4},
    {32, 21, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Type", "HRV6Reverb Reverb Type", 4},
    {32, 14, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Diffuse", "HRV6Reverb Reverb Diffuse", 4},
    {32, 15, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Mod_Type", "HRV6Reverb Modulation Type", 4},
    {32, 17, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Mod_Rate", "HRV6Reverb Modulation Rate", 4},
    {32, 16, "%.0f", "", 1.0f, {"0", "", "", "", "40"}, "HRV6Reverb", "HRV6Reverb", "Mod_Depth", "HRV6Reverb Modulation Depth", 4},
    {32, 38, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "HRV6Reverb", "HRV6Reverb", "MainButton", "HRV6Reverb Main Button", 4},
    {32, 40, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "HRV6Reverb", "HRV6Reverb", "SetupButton", "HRV6Reverb Setup Button", 4},
    {32, 41, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "HRV6Reverb", "HRV6Reverb", "ColorButton", "HRV6Reverb Color Button", 4},
    {32, 43, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "HRV6Reverb", "HRV6Reverb", "GlossButton", "HRV6Reverb Gloss Button", 4},
    {32, 36, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "HRV6Reverb", "HRV6Reverb", "ReverbMute", "HRV6Reverb Reverb Mute Button", 4},
    {32, 37, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "HRV6Reverb", "HRV6Reverb", "EarlyMute", "HRV6Reverb Early Mute Button", 4},
};

}  // namespace

// 56 rows: chamber, hall, plate, vintage room, ambience.
void BuildRackReverbRows(CGlobalControlFormatMap& map)
{

    CFormatRowBuilder::DirectFxRows(map, kRackReverbRows);

}

// 50 rows, the last rows the map creates.
void BuildN620AndHRV6Rows(CGlobalControlFormatMap& map)
{

    CFormatRowBuilder::HelperFxRows(map, kN620AndHRV6Rows);

}
