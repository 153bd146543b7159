#pragma once
// The colour translator: which of the sixteen colour-chip pictures of a colour display shows a
// colour of the colour picker's palette. Colours are RGBA words, red in the low byte.

#include <unordered_map>

class CGlobalColourTranslator
{
public:
    CGlobalColourTranslator();
    ~CGlobalColourTranslator();
    CGlobalColourTranslator(const CGlobalColourTranslator&) = delete;
    CGlobalColourTranslator& operator=(const CGlobalColourTranslator&) = delete;

    // The picture index of the colour; 0 for a colour the palette does not hold (alpha counts).
    int GetSuggestedBitmapRemap(unsigned long colour);
    // A colour whose picture index is `index`, or 0 when none has it.
    unsigned long FindBitmap(int index);

private:
    std::unordered_map<unsigned long, int> m_mapColourToRemap;
};

// The program's one translator, built before main runs.
CGlobalColourTranslator* GetGlobalColourTranslator();
