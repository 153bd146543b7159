#include "DisplaySupport.h"

#include "BMAContainer.h"
#include "GlobalResourcePool.h"

#include <cmath>

namespace ctlsupport
{
void HideCursorForDrag()
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        pool->SetCursorHidden(true);
}

int RoundIndex(double s)
{
    if (!std::isfinite(s))
        return 0;
    if (s < 0.0)
        return int(std::ceil(s));
    const double whole = std::floor(s);
    const double rounded = s - whole < 0.5 ? whole : std::ceil(s);
    return rounded > 2147483647.0 ? 2147483647 : int(rounded);
}

float ReadGlobalRotary(int parameter, float initial)
{
    float value = initial;
    if (m_cbaConsoleData)
        m_cbaConsoleData->GetPPC(enPPCRotaryMessage, enGlobals, 0, parameter, value);
    return value;
}

int ReadGlobalSwitch(int parameter, int initial)
{
    int value = initial;
    if (m_cbaConsoleData)
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enGlobals, 0, parameter, value);
    return value;
}
}  // namespace ctlsupport
