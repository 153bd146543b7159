#include "ControlFormatHelper.h"

#include <utility>

int32_t RotaryColorCapImageID(RotaryColor colour)
{
    const int32_t value = static_cast<int32_t>(colour);
    if (value >= 0 && value <= 8)
        return 1041 - value;
    if (value == 9 || value == 10)
        return 1036;  // dark grey
    return 1037;      // light grey
}

CControlFormatHelper::CControlFormatHelper()
    : m_nParameter(-1),
      m_nPathType(-1),
      m_strFormat(""),
      m_strUnit("undefined unit"),
      m_fMultiplier(1.0f),
      m_strSection("undefined section"),
      m_strSubSection("undefined subsection"),
      m_strControlName("undefined control"),
      m_strToolTip("no tooltip"),
      m_enColour(enRotaryRed)
{
    for (CStdStr<char>& scale : m_astrScale)
        scale = "00";
}

CControlFormatHelper::CControlFormatHelper(int pathType, int parameter, CStdStr<char> format, CStdStr<char> unit,
                                           float multiplier, CStdStr<char> scale0, CStdStr<char> scale1,
                                           CStdStr<char> scale2, CStdStr<char> scale3, CStdStr<char> scale4,
                                           CStdStr<char> section, CStdStr<char> subSection,
                                           CStdStr<char> controlName, CStdStr<char> toolTip, RotaryColor colour)
    : m_nParameter(parameter),
      m_nPathType(pathType),
      m_strFormat(std::move(format)),
      m_strUnit(std::move(unit)),
      m_fMultiplier(multiplier),
      m_strSection(std::move(section)),
      m_strSubSection(std::move(subSection)),
      m_strControlName(std::move(controlName)),
      m_strToolTip(std::move(toolTip)),
      m_enColour(colour)
{
    m_astrScale[0] = std::move(scale0);
    m_astrScale[1] = std::move(scale1);
    m_astrScale[2] = std::move(scale2);
    m_astrScale[3] = std::move(scale3);
    m_astrScale[4] = std::move(scale4);
}

CControlFormatHelper::~CControlFormatHelper() = default;

CStdStr<char> CControlFormatHelper::GetScale(int index) const
{
    if (index < 0 || index >= kScaleCount)
        return CStdStr<char>();
    return m_astrScale[index];
}

CStdStr<char> FormatRowValue(const CStdStr<char>& format, double value)
{
    // A run of percent signs at the end of the format is complete when it pairs up ("%%"); an odd
    // one out is a bare sign that printf would drop, so it is printed after the formatted head.
    size_t trailing = 0;
    while (trailing < format.size() && format[format.size() - 1 - trailing] == '%')
        ++trailing;
    CStdStr<char> text;
    if (trailing % 2 == 1) {
        const CStdStr<char> head(format.substr(0, format.size() - 1));
        text.Format(head.c_str(), value);
        text += '%';
    } else {
        text.Format(format.c_str(), value);
    }
    return text;
}
