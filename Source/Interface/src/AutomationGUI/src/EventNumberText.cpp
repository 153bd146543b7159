#include "EventNumberText.h"

#include <climits>

namespace EventNumberText
{
namespace
{
constexpr double kDecimalLimit = 1e15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and reads the sign; returns the index of the first digit candidate.
std::size_t Start(char const* pszText, std::size_t uLength, bool& rbNegative)
{
    std::size_t i = 0;
    while (i < uLength && (pszText[i] == ' ' || pszText[i] == '\t'))
        ++i;
    rbNegative = false;
    if (i < uLength && (pszText[i] == '+' || pszText[i] == '-'))
    {
        rbNegative = pszText[i] == '-';
        ++i;
    }
    return i;
}
}  // namespace

long ParseInteger(char const* pszText, std::size_t uLength)
{
    if (pszText == nullptr)
        return 0;
    bool bNegative = false;
    std::size_t i = Start(pszText, uLength, bNegative);
    // Accumulated as a negative number, whose range is the larger one.
    long lValue = 0;
    bool bSaturated = false;
    for (; i < uLength && IsDigit(pszText[i]); ++i)
    {
        int const nDigit = pszText[i] - '0';
        if (bSaturated)
            continue;
        if (lValue < (LONG_MIN + nDigit) / 10)
            bSaturated = true;
        else
            lValue = lValue * 10 - nDigit;
    }
    if (bSaturated)
        return bNegative ? LONG_MIN : LONG_MAX;
    if (bNegative)
        return lValue;
    return lValue == LONG_MIN ? LONG_MAX : -lValue;
}

double ParseDecimal(char const* pszText, std::size_t uLength)
{
    if (pszText == nullptr)
        return 0.0;
    bool bNegative = false;
    std::size_t i = Start(pszText, uLength, bNegative);
    double dValue = 0.0;
    for (; i < uLength && IsDigit(pszText[i]); ++i)
        if (dValue < kDecimalLimit)
            dValue = dValue * 10.0 + (pszText[i] - '0');
    if (i + 1 < uLength && pszText[i] == '.' && IsDigit(pszText[i + 1]))
    {
        double dScale = 0.1;
        for (++i; i < uLength && IsDigit(pszText[i]); ++i)
        {
            dValue += (pszText[i] - '0') * dScale;
            dScale /= 10.0;
        }
    }
    if (dValue > kDecimalLimit)
        dValue = kDecimalLimit;
    return bNegative ? -dValue : dValue;
}
}  // namespace EventNumberText
