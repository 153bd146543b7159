#include "NumberFormatHelper.h"

CGlobalColourTranslator::CGlobalColourTranslator() : m_mapColourToRemap(100)
{
    // The first four columns of the first four palette rows, row by row: index = row * 4 + column.
    const struct {
        unsigned long colour;
        int index;
    } entries[] = {
        {0xFF0000FFul, 0},  {0xFF00C8FFul, 1},  {0xFF00FFFFul, 2},  {0xFF00B900ul, 3},
        {0xFFFF0000ul, 4},  {0xFFFFC800ul, 5},  {0xFFC800FFul, 6},  {0xFF960096ul, 7},
        {0xFF007832ul, 8},  {0xFF787800ul, 9},  {0xFF96C8FFul, 10}, {0xFFC8FFFFul, 11},
        {0xFF000000ul, 12}, {0xFFC8FF64ul, 13}, {0xFFFF9696ul, 14}, {0xFFFFFFFFul, 15},
        // Pure green is not in the palette; it is shown with the light green picture.
        {0xFF00FF00ul, 3},
    };
    for (const auto& e : entries) {
        m_mapColourToRemap.emplace(e.colour, e.index);
    }
}

CGlobalColourTranslator::~CGlobalColourTranslator()
{
    m_mapColourToRemap.clear();
}

int CGlobalColourTranslator::GetSuggestedBitmapRemap(unsigned long colour)
{
    const auto it = m_mapColourToRemap.find(colour);
    return it == m_mapColourToRemap.end() ? 0 : it->second;
}

unsigned long CGlobalColourTranslator::FindBitmap(int index)
{
    for (const auto& [colour, remap] : m_mapColourToRemap) {
        if (remap == index) {
            return colour;
        }
    }
    return 0;
}

namespace {
CGlobalColourTranslator g_colourTranslator;
}

CGlobalColourTranslator* GetGlobalColourTranslator()
{
    return &g_colourTranslator;
}
