#pragma once
// The numbers typed into the automation editors' number boxes. Only plain decimal text counts:
// optional blanks, an optional sign, digits and (for decimals) one point with more digits. The
// number is read from the start of the text and ends at the first other character; a text that
// does not start with one reads as 0. Words such as "nan" or "inf", hexadecimal and exponents are
// not numbers here, and values too large for the result saturate instead of overflowing.
#include <cstddef>

namespace EventNumberText
{
// A whole number, saturated to the range of long.
long ParseInteger(char const* pszText, std::size_t uLength);
// A decimal number, saturated to +/- 1e15 (far beyond any value the editors keep).
double ParseDecimal(char const* pszText, std::size_t uLength);
}  // namespace EventNumberText
