// A text dump of every format row, one line per row in the order of creation: map ("control" or
// "fx"), key, path type, parameter, format, unit, multiplier, the five scale labels, section,
// sub-section, control name, tool-tip and colour, separated by tabs, texts in double quotes.
#pragma once

#include <ostream>

#include "GlobalControlFormatMap.h"

void DumpFormatRows(const CGlobalControlFormatMap& map, std::ostream& out);
