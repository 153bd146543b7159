// Value formatting of a format row: the parameter's current value from the console parameter store,
// through its control law, times the row's multiplier, printed with the row's format; with the rules
// of the stepped gains, the image controls and the parametric-EQ widths.
#include "ControlFormatHelper.h"

#include <cmath>

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "PPCPacket.h"

namespace {

// The width factor of a parametric-EQ width control turned above its centre.
constexpr float kWideEQWidthMultiplier = 0.57f;

// Truncates toward zero, holding values that no int can take (and NaN) to a harmless step.
int TruncatedStep(double position)
{
    if (std::isnan(position))
        return 0;
    if (position > 1.0e6)
        return 1000000;
    if (position < -1.0e6)
        return -1000000;
    return static_cast<int>(position);
}

}  // namespace

float CControlFormatHelper::GetRotarySI(int path, float value)
{
    float v = value;
    const tagenVirtualPathType pathType = static_cast<tagenVirtualPathType>(m_nPathType);
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCRotaryMessage, pathType, path, m_nParameter, v);
    tPPCPacket packet(enPPCRotaryMessage, pathType, path, m_nParameter);
    packet.SetFloat(v);
    CControlLaws::ConvertToStandardUnits(packet);
    return packet.GetFloat();
}

bool CControlFormatHelper::CheckParamIsPEQWidth() const
{
    switch (m_nPathType) {
    case enVirtualMicInputs:
        return m_nParameter >= 22 && m_nParameter <= 25;
    case enVirtualAuxReturns:
        return m_nParameter >= 163 && m_nParameter <= 166;
    case enVirtualSubMixes:
        return m_nParameter >= 30 && m_nParameter <= 35;
    case enVirtualMasters:
        return m_nParameter >= 22 && m_nParameter <= 27;
    case enVirtualMainOuts:
        return m_nParameter >= 15 && m_nParameter <= 20;
    default:
        return false;
    }
}

bool CControlFormatHelper::IsSteppedGain() const
{
    if (m_nPathType == enVirtualMicInputs)
        return m_nParameter == 0 || m_nParameter == 1;
    if (m_nPathType == enVirtualAuxReturns)
        return m_nParameter == 151 || m_nParameter == 152;
    return false;
}

bool CControlFormatHelper::IsSendLawImage(int& switchParameter) const
{
    // The image control and the switch (enFaderZOZIn) that puts it on the send law.
    if (m_nPathType == enVirtualMicInputs && m_nParameter == 6)
        switchParameter = 112;
    else if (m_nPathType == enVirtualAuxReturns && m_nParameter == 1)
        switchParameter = 5;
    else if (m_nPathType == enVirtualSubMixes && m_nParameter == 4)
        switchParameter = 18;
    else
        return false;
    return true;
}

void CControlFormatHelper::ConvertFormatStringPrefix(float& value)
{
    if (m_strFormat.find("Hz") != CStdStr<char>::npos && value >= 1000.0f) {
        m_strFormat = "%.2f kHz";
        value /= 1000.0f;
    } else if (m_strFormat.find(" kHz") != CStdStr<char>::npos && value < 1000.0f) {
        m_strFormat = "%.0f Hz";
    }
}

CStdStr<char> CControlFormatHelper::GetFormatedValue(int path, float value, bool coarse)
{
    // The wide-width factor holds for this call only; the row keeps its own multiplier.
    float multiplier = m_fMultiplier;
    if (CheckParamIsPEQWidth() && value > 0.5f)
        multiplier = kWideEQWidthMultiplier;

    float v = GetRotarySI(path, value) * multiplier;

    if (IsSteppedGain()) {
        // The stepped gains show the step of the caller's position, not the stored value.
        double gain;
        if (coarse) {
            const int step = TruncatedStep(static_cast<double>(value) * 9.0);
            gain = step > 9 ? 40.0 : 5.0 * step - 5.0;
        } else {
            const int step = TruncatedStep(static_cast<double>(value) * 19.0);
            gain = step > 19 ? 45.0 : 2.5 * step - 2.5;
        }
        return FormatRowValue(m_strFormat, gain);
    }

    int switchParameter = 0;
    if (IsSendLawImage(switchParameter)) {
        // A path the store cannot answer for leaves the switch unread: the value stays.
        int zozIn = -1;
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(m_nPathType), path,
                                     switchParameter, zozIn);
        if (zozIn == 0)
            v = CControlLaws::KnobPosToSendLevel(value, false);
    }

    ConvertFormatStringPrefix(v);
    return FormatRowValue(m_strFormat, static_cast<double>(v));
}
