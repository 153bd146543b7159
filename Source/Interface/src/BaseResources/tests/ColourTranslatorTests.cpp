#include "NumberFormatHelper.h"

#include <gtest/gtest.h>

TEST(ColourTranslator, PaletteColoursGiveTheirPicture)
{
    CGlobalColourTranslator& t = *GetGlobalColourTranslator();
    const struct {
        unsigned long colour;
        int index;
    } cases[] = {
        {0xFF0000FF, 0},  {0xFF00C8FF, 1},  {0xFF00FFFF, 2},  {0xFF00B900, 3},  {0xFFFF0000, 4},
        {0xFFFFC800, 5},  {0xFFC800FF, 6},  {0xFF960096, 7},  {0xFF007832, 8},  {0xFF787800, 9},
        {0xFF96C8FF, 10}, {0xFFC8FFFF, 11}, {0xFF000000, 12}, {0xFFC8FF64, 13}, {0xFFFF9696, 14},
        {0xFFFFFFFF, 15}, {0xFF00FF00, 3},
        // Unknown colours, alpha included, give the first picture.
        {0x00FFFFFF, 0},  {0xFF808080, 0},  {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.GetSuggestedBitmapRemap(c.colour), c.index) << std::hex << c.colour;
    }
}

TEST(ColourTranslator, ReverseLookup)
{
    CGlobalColourTranslator t;
    EXPECT_EQ(t.FindBitmap(15), 0xFFFFFFFFul);
    EXPECT_EQ(t.FindBitmap(0), 0xFF0000FFul);
    EXPECT_EQ(t.FindBitmap(16), 0ul);
    const unsigned long green = t.FindBitmap(3);
    EXPECT_TRUE(green == 0xFF00B900ul || green == 0xFF00FF00ul);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t.GetSuggestedBitmapRemap(t.FindBitmap(i)), i);
    }
}
