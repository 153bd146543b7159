// The format row on its own: defaults, the constructor's argument order, the scale labels, the cap
// colours and the printing of a row format.
#include <gtest/gtest.h>

#include "ControlFormatHelper.h"

TEST(ControlFormatRow, DefaultRowHoldsTheUndefinedTexts)
{
    CControlFormatHelper row;
    EXPECT_EQ(row.GetPathType(), -1);
    EXPECT_EQ(row.GetParameter(), -1);
    EXPECT_EQ(row.GetUnitString(), "undefined unit");
    EXPECT_EQ(row.GetSection(), "undefined section");
    EXPECT_EQ(row.GetSubSection(), "undefined subsection");
    EXPECT_EQ(row.GetControlName(), "undefined control");
    EXPECT_EQ(row.GetToolTip(), "no tooltip");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row.GetScale(i), "00") << i;
    EXPECT_EQ(row.GetColor(), 0);
    EXPECT_EQ(row.FormatStringForDump(), "");
    EXPECT_FLOAT_EQ(row.MultiplierForDump(), 1.0f);
}

TEST(ControlFormatRow, ConstructorTakesPathTypeFirstAndLabelsBeforeSection)
{
    CControlFormatHelper row(1, 22, "%.1f", "", 0.4f, ".3", ".7", "", "2", "5.3", "eq", "bass", "width", "Bass width",
                             enRotaryBlue);
    EXPECT_EQ(row.GetPathType(), 1);
    EXPECT_EQ(row.GetParameter(), 22);
    EXPECT_EQ(row.GetScale(0), ".3");
    EXPECT_EQ(row.GetScale(2), "");
    EXPECT_EQ(row.GetScale(4), "5.3");
    EXPECT_EQ(row.GetSection(), "eq");
    EXPECT_EQ(row.GetSubSection(), "bass");
    EXPECT_EQ(row.GetControlName(), "width");
    EXPECT_EQ(row.GetToolTip(), "Bass width");
    EXPECT_EQ(row.GetColor(), 1);
    EXPECT_EQ(row.FormatStringForDump(), "%.1f");
    EXPECT_FLOAT_EQ(row.MultiplierForDump(), 0.4f);
    // Outside 0 to 4 there is no label.
    EXPECT_EQ(row.GetScale(5), "");
    EXPECT_EQ(row.GetScale(-1), "");
}

TEST(ControlFormatRow, SettersReplaceOneFieldEach)
{
    CControlFormatHelper row;
    row.SetPathType(3);
    row.SetParameter(77);
    row.SetFormatString("%.1f dB");
    row.SetUnitString("dB");
    row.SetMultiplier(1000.0f);
    row.SetSection("fader");
    row.SetSubSection("");
    row.SetControlName("level");
    row.SetToolTip("Aux Send Fader");
    row.SetColor(enRotaryLightGrey);
    EXPECT_EQ(row.GetPathType(), 3);
    EXPECT_EQ(row.GetParameter(), 77);
    EXPECT_EQ(row.FormatStringForDump(), "%.1f dB");
    EXPECT_EQ(row.GetUnitString(), "dB");
    EXPECT_FLOAT_EQ(row.MultiplierForDump(), 1000.0f);
    EXPECT_EQ(row.GetSection(), "fader");
    EXPECT_EQ(row.GetSubSection(), "");
    EXPECT_EQ(row.GetControlName(), "level");
    EXPECT_EQ(row.GetToolTip(), "Aux Send Fader");
    EXPECT_EQ(row.GetColor(), 4);
    EXPECT_EQ(row.GetScale(0), "00");  // no setter for the labels
}

TEST(ControlFormatRow, CapImageOfEachColour)
{
    const struct {
        int colour;
        int image;
    } cases[] = {{0, 1041}, {1, 1040}, {2, 1039}, {3, 1038}, {4, 1037}, {5, 1036}, {6, 1035}, {7, 1034},
                 {8, 1033}, {9, 1036}, {10, 1036}, {11, 1037}, {-1, 1037}, {1000, 1037}};
    for (const auto& c : cases)
        EXPECT_EQ(RotaryColorCapImageID(static_cast<RotaryColor>(c.colour)), c.image) << c.colour;
}

TEST(ControlFormatRow, RowFormatsPrintTheirNumberAndUnit)
{
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.0f %", 50.0, "50 %"},  // a bare percent sign at the end still shows
        {"%.0f %", 100.0, "100 %"},
        {"%.0f %", -100.0, "-100 %"},
        {"%.0f %%", 50.0, "50 %"},  // an escaped sign is printf's own
        {"%.1f dB", -6.0, "-6.0 dB"},
        {"%.2f mS", 12.5, "12.50 mS"},
        {"%.1f:1", 3.0, "3.0:1"},
        {"%.2f", 0.5, "0.50"},
        {"%.0f", 0.3, "0"},
        {"%.0f Hz", 999.6, "1000 Hz"},
        {"%", 1.0, "%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRowValue(c.format, c.value), c.text) << c.format;
}
