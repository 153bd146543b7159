// Individual rows of the map, as the channel strips and the effect pages show them: the texts that
// differ from their neighbours, the numbered texts of repeated blocks and the rows built by loops.
#include <gtest/gtest.h>

#include "GlobalControlFormatMap.h"

namespace {

struct stExpectedRow {
    bool bFx;
    int nType;
    int nParam;
    const char* pszName;     // nullptr: not checked
    const char* pszSub;
    const char* pszTip;
    const char* pszUnit;
    const char* pszFormat;
    int nColour;             // -1: not checked
    float fMultiplier;       // 0: not checked
};

const stExpectedRow kRows[] = {
    // Input channels.
    {false, 1, 0, "remote gain", "stage box", "Analogue gain", "dB", "%.1f dB", 9, 1},
    {false, 1, 3, "delay", "input delay", "Delay time", "mS", "%.2f mS", 1, 1000},
    {false, 1, 7, "front", "surround", "Front divergence", "%", "%.0f %", 0, 100},
    {false, 1, 12, "frequency", "filters", "High pass filter frequency", "Hz", "%.0f Hz", 4, 1},
    {false, 1, 13, "frequency", "filters", "Low pass filter frequency", "kHz", "%.2f kHz", 4, 1},
    {false, 1, 15, "gain", "low mid", "Low mid gain", "dB", "%.0f dB", 1, 1},
    {false, 1, 23, "width", "low mid", "Low Mid width", "", "%.1f", 1, 0.4f},
    {false, 1, 26, "make-up", "", "Compressor Make-up gain", "dB", nullptr, 0, 0},
    {false, 1, 32, "presence", "compressor", "Presence Level", "dB", nullptr, 1, 0},
    {false, 1, 40, "level", "aux send 1", "Aux Send 1 level", "dB", "%.1f dB", 0, 1},
    {false, 1, 48, "level", "aux send 9", "Aux Send 9 level", nullptr, nullptr, 0, 0},
    {false, 1, 49, "level", "aux send 10", "Aux Send 10 level", nullptr, nullptr, 0, 0},
    {false, 1, 55, "level", "aux send 16", "Aux Send 16 level", nullptr, nullptr, 1, 0},
    {false, 1, 127, "level", "mtx send 16", "Matrix Send 16 level", nullptr, nullptr, 1, 0},
    {false, 1, 137, "pan", "aux send 3", "Aux Send 3 pan", "", "%.2f", 2, 0},
    {false, 1, 143, "pan", "aux send 15", "Aux Send 15 pan", nullptr, nullptr, 1, 0},
    {false, 1, 179, "pan", "mtx send 15", "Matrix Send 15 pan", nullptr, nullptr, 1, 0},
    // Aux returns.
    {false, 2, 104, "pan", "aux send 3", "Aux Return Aux Send 3 pan", nullptr, nullptr, 2, 0},
    {false, 2, 146, "pan", "mtx send 15", "Aux Return Matrix Send 15 pan", nullptr, nullptr, 1, 0},
    {false, 2, 152, "tape gain", "stage box", "Tape Return analogue gain", nullptr, nullptr, 9, 0},
    {false, 2, 153, "gain trim", "", "Trim level", nullptr, nullptr, 4, 0},
    {false, 2, 161, "frequency", "high mid", "Aux Return High Mid frequency", "kHz", "%.2f kHz", 1, 0},
    {false, 2, 163, "width", "bass", "Aux Return Bass width", "Hz", "%.1f", 1, 0.4f},
    {false, 2, 164, "width", "low mid", "Aux Return Low Mid width", "", "%.1f", 1, 0.4f},
    {false, 2, 167, "fader", "", "Aux Return  fader", nullptr, nullptr, 4, 0},
    // Sub-mixes.
    {false, 3, 2, "delay", "delay", "Aux Send Delay time", "mS", "%.0f ms", 1, 1000},
    {false, 3, 35, "width", "band 6", "Aux Send PEQ Band 6 width", nullptr, nullptr, 1, 0.4f},
    {false, 3, 36, "level", "mtx send 1", "Aux Send Matrix Send 1 level", nullptr, nullptr, 0, 0},
    {false, 3, 51, "level", "mtx send 16", "Aux Send Matrix Send 16 level", nullptr, nullptr, 1, 0},
    {false, 3, 61, "pan", "mtx send 3", "Aux Send Matrix Send 3 pan", nullptr, nullptr, 2, 0},
    {false, 3, 72, "", "bus link level", "Aux Send Bus link level", "dB", nullptr, 4, 0},
    {false, 3, 77, "level", "", "Aux Send Fader", nullptr, nullptr, 4, 0},
    // Main outputs and masters.
    {false, 5, 9, "freq.", "band 1", "Matrix PEQ Band 1 frequency", nullptr, nullptr, 1, 0},
    {false, 5, 27, "range", "compressor", "Matrix Compressor Range", "dB", nullptr, 8, 0},
    {false, 5, 28, "soft clip", "compressor", "Matrix Compressor Soft Clip", "dB", nullptr, 2, 0},
    {false, 5, 30, "frequency", "", "Matrix GEQ Low Pass frequency", "Hz", nullptr, 1, 0},
    {false, 5, 34, "fader", "", "Matrix Fader", nullptr, nullptr, 4, 0},
    {false, 4, 7, "front - rear", "divergence", "Master Front - Rear Divergence", nullptr, nullptr, 6, 0},
    {false, 4, 16, "frequency", "band 1", "Master PEQ Band 1 frequency", nullptr, nullptr, 1, 0},
    {false, 4, 33, "frequency", "filter", "Master Compressor Filter frequency", nullptr, nullptr, 1, 0},
    {false, 4, 34, "range", "", "Master Compressor Range", "", nullptr, 8, 0},
    {false, 4, 35, "soft clip", "", "Master Compressor Soft clip", "", nullptr, 2, 0},
    {false, 4, 36, "", "bus link level", "Master Bus link level", nullptr, nullptr, 4, 0},
    {false, 4, 41, "level", "mtx send 1", "Master Matrix Send 1 level", nullptr, nullptr, 0, 0},
    {false, 4, 66, "pan", "mtx send 3", "Master Matrix Send 3 pan", nullptr, nullptr, 2, 0},
    {false, 4, 72, "pan", "mtx send 15", "Master Matrix Send 15 pan", nullptr, nullptr, 1, 0},
    // Phaser, flanger, delay, RV17, pitch shifter.
    {true, 5, 13, "Out Gain", "Config", "Phaser Output Gain", "dB", "%.1f dB", 4, 1},
    {true, 5, 0, "Rate 1", "LFO", "Phaser LFO Rate 1", "Hz", "%.0f Hz", 4, 1},
    {true, 4, 9, "Spread", "Config", "Flanger Spread", "", "%.2f", 4, 180},
    {true, 4, 12, "Out Gain", "Config", "Flanger Out Gain", nullptr, nullptr, 4, 0},
    {true, 2, 0, "Delay Model", "Delay", "Delay Model", nullptr, nullptr, 4, 0},
    {true, 2, 1, "Time L", "Delay", "Delay Time L / Tap L", "mS", "%.2f mS", 4, 1000},
    {true, 2, 17, "Depth L", "Delay", "Delay Mod Depth", nullptr, nullptr, 4, 100},
    {true, 2, 24, "HF Depth", "Delay", "Delay HF Mod Depth L", nullptr, nullptr, 4, 100},
    {true, 3, 1, "Predelay", "RV17", "RV17 Predelay", "", "%.2f", 4, 1000},
    {true, 8, 4, "Out Gain", "Config", "Pitch Shift Out Gain", "", "%.2f", 4, 1},
    // DQ7 dynamics.
    {true, 10, 0, "Thresh.", "DQ7D Ch 1", "DQ7D Ch1 Threshold", "dB", "%.1f dB", 4, 1},
    {true, 10, 16, "Threshold", "DQ7D Ch 2", "DQ7D Ch2 Threshold", nullptr, nullptr, 4, 0},
    {true, 10, 36, "Gate Hold", "DQ7D Ch 3", "DQ7D Ch3 Gate Hold", "mS", "%.2f mS", 4, 1000},
    {true, 10, 127, "Control Link", "DQ7D Ch 8", "DQ7D Ch8 Control Link", "", "%.2f", 4, 1},
    // Three-band compressor and stereo GEQ.
    {true, 11, 5, "3Bnd comp", "Lo", "3 Band Comp Lo Solo", nullptr, nullptr, 4, 0},
    {true, 11, 4, "Lo Release", "3Bnd comp", "3 Band Comp Lo Release", nullptr, nullptr, 4, 0},
    {true, 11, 17, "3Bnd comp", "Hi", "3 Band Comp Hi Solo", nullptr, nullptr, 4, 0},
    {true, 11, 20, "Hi Mid Freq", "3Bnd comp", "3 Band Comp Hi Mid Freq", nullptr, nullptr, 4, 0},
    {true, 7, 17, "1kHz", "Left Faders", "Stereo GEQ L 1kHz Fader", "dB", "%.1f dB", 1, 1},
    {true, 7, 42, "L In", "Left Channel", "Stereo GEQ L In", nullptr, nullptr, 4, 0},
    {true, 7, 43, "20Hz", "Right Faders", "Stereo GEQ R 20Hz Fader", nullptr, nullptr, 1, 0},
    {true, 7, 60, "1kHz", "Right Faders", "Stereo GEQ R 1kHz Fader", nullptr, nullptr, 1, 0},
    {true, 7, 33, "L LN Freq.", "Left Filters", "Stereo GEQ L Lo Notch Freq.", nullptr, nullptr, 4, 0},
    {true, 7, 76, "R LN Freq.", "Right Filters", "Stereo GEQ R Lo Notch Freq.", nullptr, nullptr, 4, 0},
    {true, 7, 83, "R HN In", "Right Filters", "Stereo GEQ R Hi Notch In", nullptr, nullptr, 4, 0},
    {true, 7, 84, "R Mode", "Right Mode", "Stereo GEQ R Mode", nullptr, nullptr, 4, 0},
    {true, 7, 86, "Stereo Link", "Linking", "Stereo GEQ Stereo Link", nullptr, nullptr, 4, 0},
    // Rack reverbs.
    {true, 13, 3, "Size", "Chamber", "ChamberReverb  Size", nullptr, nullptr, 4, 0},
    {true, 14, 3, "Size", "Hall", "HallReverb Room Size", nullptr, nullptr, 4, 0},
    {true, 13, 11, "Frequency", "Crossover", "ChamberReverb Crossover Frequency", nullptr, nullptr, 4, 0},
    {true, 15, 10, "XOver", "Plate", "PlateReverb Crossover Frequency", nullptr, nullptr, 4, 0},
    {true, 14, 6, "Con.Time", "Hall", "HallReverb Con.Time", nullptr, nullptr, 4, 0},
    {true, 14, 7, "Con.Env", "Hall", "HallReverb Con.Env", nullptr, nullptr, 4, 0},
    {true, 17, 6, "Tail Gain", "Ambience", "AmbienceReverb Tail Gain", nullptr, nullptr, 4, 0},
    {true, 16, 12, "HF x-over", "Vintage", "VintageRoom HF x-over", "kHz", "%.2f", 4, 1},
    {true, 13, 0, "Mix", "Chamber", "ChamberReverb Effect Mix", "", "%.0f", 4, 1},
    {true, 13, 5, "Lo Cut", "Chamber", "ChamberReverb LF Cut", nullptr, nullptr, 4, 0},
    {true, 16, 1, "PreDelay", "Vintage", "VintageRoom PreDelay", "ms", "%.2f", 4, 1},
    // Loop-built rows and small effects.
    {true, 12, 21, "Bandwidth", "DyEq Band 3", "Dynamic EQ Bandwidth", "", "%.2f", 4, 1},
    {true, 12, 36, "Threshold", "DyEq Band 4", "Dynamic EQ Threshold", nullptr, nullptr, 4, 0},
    {true, 1, 0, "Slow", "DChorus ch1", "DualChorus Slow ch1", nullptr, nullptr, 4, 0},
    {true, 1, 14, "Damping", "DChorus ch2", "DualChorus HF Damping ch2", nullptr, nullptr, 4, 0},
    {true, 1, 19, "Stereo In", "DChorus ch2", "DualChorus Stereo In ch2", nullptr, nullptr, 4, 0},
    {true, 18, 18, "Time", "DualDly ch2", "DualDelay Time ch2", nullptr, nullptr, 4, 0},
    {true, 18, 30, "Mode", "DualDly ch2", "DualDelay Display Mode ch2", nullptr, nullptr, 4, 0},
    {true, 19, 0, "Level", "MM Input 1", "MM Input 1 Level", nullptr, nullptr, 4, 0},
    {true, 19, 159, "Level", "MM Send 8", "MM Input 8 Send Level 8", nullptr, nullptr, 4, 0},
    {true, 19, 160, "Level", "MM Output 1", "MM Output 1 Level", nullptr, nullptr, 4, 0},
    {true, 19, 335, "Gain", "MM Band 4", "MM Output 8 EQ Gain Band 4", nullptr, nullptr, 4, 0},
    {true, 22, 25, "Order Right", "Phase", "VariablePhase Order Right", nullptr, nullptr, 4, 0},
    {true, 22, 39, "In", "Phase", "VariablePhase In", nullptr, nullptr, 4, 0},
    {true, 20, 3, "Gain", "Bassgrim", "Bassgrim Band 4", nullptr, nullptr, 4, 0},
    {true, 24, 2, "Gain", "Tape Sat", "Tape Sat Band 3", nullptr, nullptr, 4, 0},
    {true, 21, 6, "Reference", "SA22", "SA22 Level", nullptr, nullptr, 4, 0},
    // Smart dynamics, de-esser, multiband distortion, automixer, loudspeaker processor.
    {true, 25, 2, "Out level", "SmartDyn", "SmartDyn Out level", "", nullptr, 4, 0},
    {true, 26, 8, "Xover 1", "DeEsser", "DeEsser Xover 1", nullptr, nullptr, 4, 0},
    {true, 26, 31, "Listen 8", "DeEsser", "DeEsser Listen 8", nullptr, nullptr, 4, 0},
    {true, 27, 0, "Output Gain", "MBDistortion", "MBDistortion Output Gain", "dB", nullptr, 4, 0},
    {true, 27, 6, "HighB Gain", "MBDistortion", "MBDistortion Hi Band", "dB", nullptr, 4, 0},
    {true, 27, 2, "Low Xover", "MBDistortion", "MBDistortion Low Xover", "Hz", "%.2f", 4, 1},
    {true, 30, 16, "Priority 1", "Automixer", "Automixer Priority 1", "", nullptr, 4, 0},
    {true, 30, 54, "OFF/ON", "Automixer", "Automixer OFF/ON", nullptr, nullptr, 4, 0},
    {true, 29, 0, "EQ BW 1", "LS proc.", "LS proc. EQ BW 1", "", nullptr, 4, 0},
    {true, 29, 19, "EQ freq 10", "LS proc.", "LS proc. EQ freq 10", "Hz", nullptr, 4, 0},
    {true, 29, 38, "Delay", "LS proc.", "LS proc. Delay", "mS", nullptr, 4, 0},
    {true, 29, 53, "Lookahead", "LS proc.", "LS proc. Lookahead", "smp", nullptr, 4, 0},
    {true, 29, 339, "Ip gain 6", "LS proc.", "LS proc. Ip gain 6", "dB", nullptr, 4, 0},
    // N620 and HRV6 reverbs.
    {true, 31, 9, "Preset2", "N620Reverb", "N620Reverb Preset2", "", "%.0f", 4, 1},
    {true, 31, 0, "Decay1", "N620Reverb", "N620Reverb Decay1", "%", "%.0f", 4, 1},
    {true, 31, 7, "Predelay2", "N620Reverb", "N620Reverb Predelay2", "ms", "%.2f", 4, 1},
    {true, 32, 0, "Decay", "HRV6Reverb", "HRV6Reverb Master Decay", "s", "%.0f", 4, 1},
    {true, 32, 27, "FR_LoMid_Decay", "HRV6Reverb", "HRV6Reverb MoMid Decay", "", "%.0f", 4, 1},
    {true, 32, 43, "GlossButton", "HRV6Reverb", "HRV6Reverb Gloss Button", "", "%.2f", 4, 1},
};

}  // namespace

TEST(FormatRowContents, RowsReadAsTheStripsAndPagesShowThem)
{
    CGlobalControlFormatMap map;
    for (const stExpectedRow& e : kRows) {
        SCOPED_TRACE(testing::Message() << (e.bFx ? "effect type " : "path type ") << e.nType << " parameter "
                                        << e.nParam);
        CControlFormatHelper* row = e.bFx ? map.GetFXFormatHelper(e.nType, e.nParam)
                                          : map.GetControlFormatHelper(1, e.nType, e.nParam);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetPathType(), e.bFx ? 7 : e.nType);
        EXPECT_EQ(row->GetParameter(), e.nParam);
        if (e.pszName) {
            EXPECT_EQ(row->GetControlName(), e.pszName);
        }
        if (e.pszSub) {
            EXPECT_EQ(row->GetSubSection(), e.pszSub);
        }
        if (e.pszTip) {
            EXPECT_EQ(row->GetToolTip(), e.pszTip);
        }
        if (e.pszUnit) {
            EXPECT_EQ(row->GetUnitString(), e.pszUnit);
        }
        if (e.pszFormat) {
            EXPECT_EQ(row->FormatStringForDump(), e.pszFormat);
        }
        if (e.nColour >= 0) {
            EXPECT_EQ(row->GetColor(), e.nColour);
        }
        if (e.fMultiplier != 0) {
            EXPECT_FLOAT_EQ(row->MultiplierForDump(), e.fMultiplier);
        }
    }
}

TEST(FormatRowContents, ScaleLabelsOfRowsThatDifferFromTheirNeighbours)
{
    CGlobalControlFormatMap map;
    auto labels = [](CControlFormatHelper* row) {
        std::string text;
        for (int i = 0; i < 5; ++i)
            text += (i ? "|" : "") + row->GetScale(i);
        return text;
    };
    EXPECT_EQ(labels(map.GetControlFormatHelper(1, 1, 22)), ".3|.7||2|5.3");
    EXPECT_EQ(labels(map.GetControlFormatHelper(1, 1, 39)), "-6||0||6");
    EXPECT_EQ(labels(map.GetControlFormatHelper(1, 3, 17)), "||||");
    EXPECT_EQ(labels(map.GetFXFormatHelper(19, 169)), "-16|-5.3|0|5.3|16");   // output 1 band 1 gain
    EXPECT_EQ(labels(map.GetFXFormatHelper(19, 173)), "-16|-5.3||5.3|16");    // band 2 has no centre label
    EXPECT_EQ(labels(map.GetFXFormatHelper(19, 323)), "-16|-5.3|0|5.3|16");   // output 8 band 1 gain
    EXPECT_EQ(labels(map.GetFXFormatHelper(10, 4)), "2|0.03||0.3|2S");
    EXPECT_EQ(labels(map.GetFXFormatHelper(24, 2)), "||||");
    EXPECT_EQ(labels(map.GetFXFormatHelper(27, 10)), "1||||11");
    EXPECT_EQ(labels(map.GetFXFormatHelper(27, 7)), "1||||10");
    EXPECT_EQ(labels(map.GetFXFormatHelper(30, 16)), "-||||+");
    EXPECT_EQ(labels(map.GetFXFormatHelper(30, 0)), "Off||||On");
    EXPECT_EQ(labels(map.GetFXFormatHelper(3, 10)), "inf||0||+6");
    // "HF Cut" stands at parameters 7, 8, 6, 5 and 7 of the five rack reverbs, with one set of labels.
    const int hfCut[5][2] = {{13, 7}, {14, 8}, {15, 6}, {16, 5}, {17, 7}};
    for (const auto& r : hfCut) {
        CControlFormatHelper* row = map.GetFXFormatHelper(r[0], r[1]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetControlName(), "HF Cut");
        EXPECT_EQ(labels(row), "200|630|2k|6k3|20k");
    }
}
