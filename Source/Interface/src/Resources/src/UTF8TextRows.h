#pragma once

// The rows that each language's filler enters into its map: compiled-in string IDs and UTF-8 texts.

#include "UTF8StringTable.h"

#include <cstdint>
#include <cstddef>
#include <map>

struct SUTF8TextRow
{
    int32_t nStringID;
    const char* pszText;
};

// Inserts each row unless its ID is already held: a filler that names an ID twice keeps the text of
// the first row, and a filler that runs again changes nothing.
template <std::size_t N>
inline void InsertUTF8TextRows(std::map<int, CStdStr<char>>& mapTexts, const SUTF8TextRow (&aRows)[N])
{
    for (const SUTF8TextRow& row : aRows)
    {
        mapTexts.try_emplace(row.nStringID, row.pszText);
    }
}
