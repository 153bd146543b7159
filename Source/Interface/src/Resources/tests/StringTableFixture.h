#pragma once

#include "UTF8StringTable.h"

#include <memory>

// A table of the tests' own, filled the way the resource pool fills the program's table at start-up.
inline std::unique_ptr<CUTF8StringTable> MakeFilledStringTable()
{
    auto pTable = std::make_unique<CUTF8StringTable>();
    pTable->CreateEnglishMap();
    pTable->CreateRussianMap();
    pTable->CreateJapaneseMap();
    pTable->CreateSimplifiedChineseMap();
    pTable->CreateKoreanMap();
    pTable->CreateGermanMap();
    pTable->CreateSpanishMap();
    pTable->CreateArabicMap();
    return pTable;
}
