// Effect rows built by counted loops (dynamic EQ, dual chorus, dual delay, matrix mixer, variable
// phase) and the rows of the Bassgrim, tape saturation and SA22 analyser.
//
// A loop counts n from 1; each pass enters its block's rows with every parameter raised by
// (n - 1) x step, and a text that holds "%d" takes n in its place.
#include <sstream>

#include "FormatRowTables.h"

namespace {

constexpr float kUnit = 1.0f;
const char* const kNoLabels[CControlFormatHelper::kScaleCount] = {"", "", "", "", ""};

// One row of a looped block. Texts marked numbered hold "%d" for the pass number.
struct stLoopRow {
    int32_t nParameter;
    const char* pszControlName;
    const char* pszSubSection;
    const char* pszToolTip;
    const char* apszScale[CControlFormatHelper::kScaleCount];
};

CStdStr<char> Numbered(const char* text, int n)
{
    CStdStr<char> result;
    result.Format(text, n);
    return result;
}

void AddLoopRow(CGlobalControlFormatMap& map, int fxType, int param, const char* const* scale,
                CStdStr<char> section, CStdStr<char> subSection, CStdStr<char> controlName, CStdStr<char> toolTip)
{
    map.AddFxControlHelper(fxType, param, "%.2f", "", kUnit, scale[0], scale[1], scale[2], scale[3], scale[4], section,
                           subSection, controlName, toolTip, enRotaryLightGrey);
}

// Loop 1: dynamic EQ (12), four bands, step 10. The sub-section is written with the band number
// appended; the tool-tips name no band.
void DynamicEQRows(CGlobalControlFormatMap& map)
{
    static const stLoopRow block[] = {
        {1, "Bandwidth", nullptr, "Dynamic EQ Bandwidth", {"0.5", "0.8", "", "1.7", "3"}},
        {3, "Frequency", nullptr, "Dynamic EQ Frequency", {"40", "300", "", "3K", "18K"}},
        {4, "Ratio", nullptr, "Dynamic EQ Ratio", {"25:1", "2.5:1", "", "1:2.5", "1:25"}},
        {6, "Threshold", nullptr, "Dynamic EQ Threshold", {"-40", "-20", "0", "20", "40"}},
    };
    for (int n = 1; n <= 4; ++n) {
        for (const stLoopRow& row : block) {
            std::ostringstream subSection;
            subSection << "DyEq Band " << n;
            AddLoopRow(map, 12, row.nParameter + (n - 1) * 10, row.apszScale, "Dynamic EQ", subSection.str(),
                       row.pszControlName, row.pszToolTip);
        }
    }
}

// Loop 2: dual chorus (1), two channels, step 10. Sub-section and tool-tips are numbered.
void DualChorusRows(CGlobalControlFormatMap& map)
{
    static const stLoopRow block[] = {
        {0, "Slow", nullptr, "DualChorus Slow ch%d", {"", "", "", "", ""}},
        {1, "Deep", nullptr, "DualChorus Deep ch%d", {"", "", "", "", ""}},
        {2, "Medium", nullptr, "DualChorus Medium ch%d", {"", "", "", "", ""}},
        {3, "Fast", nullptr, "DualChorus Fast ch%d", {"", "", "", "", ""}},
        {4, "Damping", nullptr, "DualChorus HF Damping ch%d", {"0", "25", "50", "75", "100"}},
        {5, "Rate", nullptr, "DualChorus Rate ch%d", {"0.1", "0.5", "1.0", "1.5", "2.0"}},
        {6, "Width", nullptr, "DualChorus Width ch%d", {"0", "25", "50", "75", "100"}},
        {7, "Mix", nullptr, "DualChorus Mix ch%d", {"0", "25", "50", "75", "100"}},
        {8, "In", nullptr, "DualChorus In ch%d", {"", "", "", "", ""}},
        {9, "Stereo In", nullptr, "DualChorus Stereo In ch%d", {"", "", "", "", ""}},
    };
    for (int n = 1; n <= 2; ++n)
        for (const stLoopRow& row : block)
            AddLoopRow(map, 1, row.nParameter + (n - 1) * 10, row.apszScale, "DualChorus", Numbered("DChorus ch%d", n),
                       row.pszControlName, Numbered(row.pszToolTip, n));
}

// Loop 3: dual delay (18), two channels, step 18.
void DualDelayRows(CGlobalControlFormatMap& map)
{
    static const stLoopRow block[] = {
        {0, "Time", nullptr, "DualDelay Time ch%d", {"0", "0.5", "1", "1.5", "2"}},
        {1, "x2", nullptr, "DualDelay x2 ch%d", {"", "", "", "", ""}},
        {2, "Tap", nullptr, "DualDelay Tempo Tap ch%d", {"", "", "", "", ""}},
        {3, "Down", nullptr, "DualDelay Tempo Down ch%d", {"", "", "", "", ""}},
        {4, "Up", nullptr, "DualDelay Tempo Up ch%d", {"", "", "", "", ""}},
        {5, "Feedback", nullptr, "DualDelay Feedback ch%d", {"0", "25", "50", "75", "100"}},
        {6, "Cut", nullptr, "DualDelay LF Cut ch%d", {"10", "", "", "", "500"}},
        {8, "HF Cut", nullptr, "DualDelay HF Cut ch%d", {"200", "", "", "", "20k"}},
        {10, "Mix", nullptr, "DualDelay Mix ch%d", {"", "", "", "", ""}},
        {11, "In", nullptr, "DualDelay In ch%d", {"", "", "", "", ""}},
        {12, "Mode", nullptr, "DualDelay Display Mode ch%d", {"", "", "", "", ""}},
    };
    for (int n = 1; n <= 2; ++n)
        for (const stLoopRow& row : block)
            AddLoopRow(map, 18, row.nParameter + (n - 1) * 18, row.apszScale, "DualDelay",
                       Numbered("DualDly ch%d", n), row.pszControlName, Numbered(row.pszToolTip, n));
}

// Loop 4: matrix mixer inputs (19), eight inputs, step 20. The send sub-sections carry the send
// number only; every tool-tip carries the input number.
void MatrixMixerInputRows(CGlobalControlFormatMap& map)
{
    static const stLoopRow block[] = {
        {0, "Level", "MM Input %d", "MM Input %d Level", {"-inf", "-63", "", "-27", "10"}},
        {2, "Delay", "MM Input %d", "MM Input %d Delay", {"0", "12.5", "25", "37.5", "50"}},
        {12, "Level", "MM Send 1", "MM Input %d Send Level 1", {"-inf", "-65", "", "-29", "6"}},
        {13, "Level", "MM Send 2", "MM Input %d Send Level 2", {"-inf", "-65", "", "-29", "6"}},
        {14, "Level", "MM Send 3", "MM Input %d Send Level 3", {"-inf", "-65", "", "-29", "6"}},
        {15, "Level", "MM Send 4", "MM Input %d Send Level 4", {"-inf", "-65", "", "-29", "6"}},
        {16, "Level", "MM Send 5", "MM Input %d Send Level 5", {"-inf", "-65", "", "-29", "6"}},
        {17, "Level", "MM Send 6", "MM Input %d Send Level 6", {"-inf", "-65", "", "-29", "6"}},
        {18, "Level", "MM Send 7", "MM Input %d Send Level 7", {"-inf", "-65", "", "-29", "6"}},
        {19, "Level", "MM Send 8", "MM Input %d Send Level 8", {"-inf", "-65", "", "-29", "6"}},
    };
    for (int n = 1; n <= 8; ++n)
        for (const stLoopRow& row : block)
            AddLoopRow(map, 19, row.nParameter + (n - 1) * 20, row.apszScale, "MatrixMixer",
                       Numbered(row.pszSubSection, n), row.pszControlName, Numbered(row.pszToolTip, n));
}

// Loop 5: matrix mixer outputs (19), eight outputs, step 22. The band sub-sections are the same for
// every output.
void MatrixMixerOutputRows(CGlobalControlFormatMap& map)
{
    static const stLoopRow block[] = {
        {160, "Level", "MM Output %d", "MM Output %d Level", {"-inf", "-63", "", "-27", "10"}},
        {162, "Delay", "MM Output %d", "MM Output %d Delay", {"0", "12.5", "25", "37.5", "50"}},
        {167, "Width", "MM Band 1", "MM Output %d EQ Width Band 1", {"", "", "", "", ""}},
        {168, "Frequency", "MM Band 1", "MM Output %d EQ Frequency Band 1", {"16", "110", "210", "300", "400"}},
        {169, "Gain", "MM Band 1", "MM Output %d EQ Gain Band 1", {"-16", "-5.3", "0", "5.3", "16"}},
        {171, "Width", "MM Band 2", "MM Output %d EQ Width Band 2", {"", "", "", "", ""}},
        {172, "Frequency", "MM Band 2", "MM Output %d EQ Frequency Band 2", {"80", "560", "1k", "1k5", "2k"}},
        {173, "Gain", "MM Band 2", "MM Output %d EQ Gain Band 2", {"-16", "-5.3", "", "5.3", "16"}},
        {175, "Width", "MM Band 3", "MM Output %d EQ Width Band 3", {"", "", "", "", ""}},
        {176, "Frequency", "MM Band 3", "MM Output %d EQ Frequency Band 3", {"320", "2k2", "4k1", "6k1", "8k"}},
        {177, "Gain", "MM Band 3", "MM Output %d EQ Gain Band 3", {"-16", "-5.3", "", "5.3", "16"}},
        {179, "Width", "MM Band 4", "MM Output %d EQ Width Band 4", {"", "", "", "", ""}},
        {180, "Frequency", "MM Band 4", "MM Output %d EQ Frequency Band 4", {"1k", "7k", "13k", "19k", "25k"}},
        {181, "Gain", "MM Band 4", "MM Output %d EQ Gain Band 4", {"-16", "-5.3", "", "5.3", "16"}},
    };
    for (int n = 1; n <= 8; ++n)
        for (const stLoopRow& row : block)
            AddLoopRow(map, 19, row.nParameter + (n - 1) * 22, row.apszScale, "MatrixMixer",
                       Numbered(row.pszSubSection, n), row.pszControlName, Numbered(row.pszToolTip, n));
}

const stFormatRowText kBassgrimRows[] = {
    {20, 0, "%.2f", "", 1.0f, {"Off", "-20", "-13", "-6", "0"}, "Bassgrim", "Bassgrim", "Gain", "Bassgrim Band 1", 4},
    {20, 1, "%.2f", "", 1.0f, {"Off", "-20", "-13", "-6", "0"}, "Bassgrim", "Bassgrim", "Gain", "Bassgrim Band 2", 4},
    {20, 2, "%.2f", "", 1.0f, {"Off", "-20", "-13", "-6", "0"}, "Bassgrim", "Bassgrim", "Gain", "Bassgrim Band 3", 4},
    {20, 3, "%.2f", "", 1.0f, {"Off", "-20", "-13", "-6", "0"}, "Bassgrim", "Bassgrim", "Gain", "Bassgrim Band 4", 4},
    {20, 4, "%.2f", "", 1.0f, {"Off", "-20", "-13", "-6", "0"}, "Bassgrim", "Bassgrim", "Gain", "Bassgrim Band 5", 4},
    {20, 5, "%.2f", "", 1.0f, {"20", "30", "35", "42", "60"}, "Bassgrim", "Bassgrim", "Tune", "Bassgrim Tune", 4},
    {20, 6, "%.2f", "", 1.0f, {"0", "25", "50", "75", "100"}, "Bassgrim", "Bassgrim", "Mix", "Bassgrim Mix", 4},
    {20, 7, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "Bassgrim", "Bassgrim", "In", "Bassgrim In", 4},
};
const stFormatRowText kTapeSaturationRows[] = {
    {24, 0, "%.2f", "", 1.0f, {"-12", "-6", "0", "6", "12"}, "Tape Sat", "Tape Sat", "Gain", "Tape Sat Band 1", 4},
    {24, 1, "%.2f", "", 1.0f, {"0", "2.5", "5", "7.5", "10"}, "Tape Sat", "Tape Sat", "Gain", "Tape Sat Band 2", 4},
    {24, 2, "%.2f", "", 1.0f, {"", "", "", "", ""}, "Tape Sat", "Tape Sat", "Gain", "Tape Sat Band 3", 4},
    {24, 3, "%.2f", "", 1.0f, {"0", "2.5", "5", "7.5", "10"}, "Tape Sat", "Tape Sat", "Gain", "Tape Sat Band 4", 4},
    {24, 4, "%.2f", "", 1.0f, {"Fast", "", "Medium", "", "Slow"}, "Tape Sat", "Tape Sat", "Gain", "Tape Sat Band 5", 4},
    {24, 5, "%.2f", "", 1.0f, {"0", "2.5", "5", "7.5", "10"}, "Tape Sat", "Tape Sat", "Tune", "Tape Sat Tune", 4},
    {24, 6, "%.2f", "", 1.0f, {"-12", "-6", "0", "6", "12"}, "Tape Sat", "Tape Sat", "Mix", "Tape Sat Mix", 4},
    {24, 7, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "Tape Sat", "Tape Sat", "In", "Tape Sat In", 4},
};
const stFormatRowText kSA22Rows[] = {
    {21, 0, "%.2f", "", 1.0f, {"Avg", "", "", "", "Peak"}, "SA22", "SA22", "Response", "SA22 Response", 4},
    {21, 1, "%.2f", "", 1.0f, {"1", "", "2", "", "3"}, "SA22", "SA22", "Time", "SA22 Time", 4},
    {21, 2, "%.2f", "", 1.0f, {"Z", "", "A", "", "C"}, "SA22", "SA22", "Weighting", "SA22 Weighting", 4},
    {21, 3, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "SA22", "SA22", "PK Hold", "SA22 PK Hold", 4},
    {21, 4, "%.2f", "", 1.0f, {"1dB", "", "", "", "2dB"}, "SA22", "SA22", "Resolution", "SA22 Resolution", 4},
    {21, 6, "%.2f", "", 1.0f, {"-50", "-30", "", "-10", "20"}, "SA22", "SA22", "Reference", "SA22 Level", 4},
    {21, 7, "%.2f", "", 1.0f, {"Off", "", "", "", "On"}, "SA22", "SA22", "In", "SA22 In", 4},
};

}  // namespace

// Loops 1 to 5, entered through AddFxControlHelper: 250 rows.
void BuildLoopBuiltRows(CGlobalControlFormatMap& map)
{
    DynamicEQRows(map);
    DualChorusRows(map);
    DualDelayRows(map);
    MatrixMixerInputRows(map);
    MatrixMixerOutputRows(map);
}

// Loop 6: variable phase (22), four blocks of ten, step 10, created directly; no text carries the
// block number.
void BuildVariablePhaseRows(CGlobalControlFormatMap& map)
{
    struct stBlockRow {
        int32_t nParameter;
        const char* pszControlName;
        const char* pszToolTip;
        const char* const* apszScale;
    };
    static const char* const kAlign[CControlFormatHelper::kScaleCount] = {"Off", "0", "60", "120", "180"};
    static const stBlockRow block[] = {
        {0, "Align Left", "VariablePhase Align Left", kAlign},
        {1, "Align Right", "VariablePhase Align Right", kAlign},
        {2, "Range Left", "VariablePhase Range Left", kNoLabels},
        {3, "Range Right", "VariablePhase Range Right", kNoLabels},
        {4, "Order Left", "VariablePhase Order Left", kNoLabels},
        {5, "Order Right", "VariablePhase Order Right", kNoLabels},
        {6, "Invert Left", "VariablePhase Invert Left", kNoLabels},
        {7, "Invert Right", "VariablePhase Invert Right", kNoLabels},
        {8, "Stereo Link", "VariablePhase Stereo Link", kNoLabels},
        {9, "In", "VariablePhase In", kNoLabels},
    };
    for (int n = 1; n <= 4; ++n) {
        for (const stBlockRow& row : block) {
            const stFormatRowText text = {
                22,
                row.nParameter + (n - 1) * 10,
                "%.2f",
                "",
                kUnit,
                {row.apszScale[0], row.apszScale[1], row.apszScale[2], row.apszScale[3], row.apszScale[4]},
                "VariablePhase",
                "Phase",
                row.pszControlName,
                row.pszToolTip,
                enRotaryLightGrey};
            CFormatRowBuilder::DirectFxRow(map, text);
        }
    }
}

// Bassgrim (20) through AddFxControlHelper, tape saturation (24) and SA22 (21) created directly.
void BuildSmallRackEffectRows(CGlobalControlFormatMap& map)
{
    CFormatRowBuilder::HelperFxRows(map, kBassgrimRows);
    CFormatRowBuilder::DirectFxRows(map, kTapeSaturationRows);
    CFormatRowBuilder::DirectFxRows(map, kSA22Rows);
}
