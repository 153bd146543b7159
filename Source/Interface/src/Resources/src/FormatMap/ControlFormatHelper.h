// One display format row: how one rotary parameter of a channel or of a rack effect is shown as text
// (format, unit, multiplier), what is written around its control (five scale labels), its names
// and tool-tip and the colour of its cap.
#pragma once

#include <cstdint>

#include "StdStr.h"

// The colour of a control's cap, held as a 32-bit int. The rows use 0 to 4 and 6 to 9; any value
// may be stored.
enum RotaryColor : int32_t {
    enRotaryRed = 0,
    enRotaryBlue = 1,
    enRotaryGreen = 2,
    enRotaryYellow = 3,
    enRotaryLightGrey = 4,
    enRotaryDarkGrey = 5,
    enRotaryOrange = 6,
    enRotaryBlack = 7,
    enRotaryPurple = 8,
    enRotaryStepGain = 9,  // the stepped gains: shown with the dark-grey cap
};

// Image ID of the cap picture that shows a colour (1041 red down to 1033 purple; 9 and 10 take the
// dark-grey cap, every other value the light-grey one).
int32_t RotaryColorCapImageID(RotaryColor colour);

class CControlFormatHelper {
public:
    static const int kScaleCount = 5;

    CControlFormatHelper();
    // Arguments in this order: path type, parameter, format, unit, multiplier, scale labels 0 to 4,
    // section, sub-section, control name, tool-tip, colour.
    CControlFormatHelper(int pathType, int parameter, CStdStr<char> format, CStdStr<char> unit, float multiplier,
                         CStdStr<char> scale0, CStdStr<char> scale1, CStdStr<char> scale2, CStdStr<char> scale3,
                         CStdStr<char> scale4, CStdStr<char> section, CStdStr<char> subSection,
                         CStdStr<char> controlName, CStdStr<char> toolTip, RotaryColor colour);
    ~CControlFormatHelper();

    CControlFormatHelper(const CControlFormatHelper&) = delete;
    CControlFormatHelper& operator=(const CControlFormatHelper&) = delete;

    int GetParameter() const { return m_nParameter; }
    int GetPathType() const { return m_nPathType; }
    CStdStr<char> GetUnitString() const { return m_strUnit; }
    CStdStr<char> GetSection() const { return m_strSection; }
    CStdStr<char> GetSubSection() const { return m_strSubSection; }
    CStdStr<char> GetControlName() const { return m_strControlName; }
    CStdStr<char> GetToolTip() const { return m_strToolTip; }
    // Label 0 (minimum end) to 4 (maximum end); an empty text for any other index.
    CStdStr<char> GetScale(int index) const;
    RotaryColor GetColor() const { return m_enColour; }

    void SetPathType(int pathType) { m_nPathType = pathType; }
    void SetParameter(int parameter) { m_nParameter = parameter; }
    void SetFormatString(CStdStr<char> format) { m_strFormat = format; }
    void SetUnitString(CStdStr<char> unit) { m_strUnit = unit; }
    void SetMultiplier(float multiplier) { m_fMultiplier = multiplier; }
    void SetSection(CStdStr<char> section) { m_strSection = section; }
    void SetSubSection(CStdStr<char> subSection) { m_strSubSection = subSection; }
    void SetControlName(CStdStr<char> controlName) { m_strControlName = controlName; }
    void SetToolTip(CStdStr<char> toolTip) { m_strToolTip = toolTip; }
    void SetColor(RotaryColor colour) { m_enColour = colour; }

    // Value formatting. These read the console parameter store and run on the main thread only.

    // The row's parameter on the given path in standard units: the stored value (the argument when
    // the store cannot answer for the address) converted by the parameter's control law.
    float GetRotarySI(int path, float value);
    // True for the width controls of the parametric EQs of the channel path types.
    bool CheckParamIsPEQWidth() const;
    // Chooses the hertz or the kilohertz format for the value: may rescale the value and rewrite the
    // row's format, which then stays until the next call decides again.
    void ConvertFormatStringPrefix(float& value);
    // The display text of the row's parameter on a path. value is the caller's control position
    // (0 to 1); coarse picks the coarse stepped gain scale.
    CStdStr<char> GetFormatedValue(int path, float value, bool coarse);

    // The format and multiplier have no getters of their own; the row dump reads them here.
    const CStdStr<char>& FormatStringForDump() const { return m_strFormat; }
    float MultiplierForDump() const { return m_fMultiplier; }

private:
    bool IsSteppedGain() const;
    bool IsSendLawImage(int& switchParameter) const;

    int32_t m_nParameter;
    int32_t m_nPathType;
    CStdStr<char> m_strFormat;
    CStdStr<char> m_strUnit;
    float m_fMultiplier;
    CStdStr<char> m_strSection;
    CStdStr<char> m_strSubSection;
    CStdStr<char> m_strControlName;
    CStdStr<char> m_strToolTip;
    CStdStr<char> m_astrScale[kScaleCount];
    RotaryColor m_enColour;
};

// Applies a row format (one floating-point conversion) to a value. A format that ends in a lone
// percent sign ("%.0f %") shows that sign after the number.
CStdStr<char> FormatRowValue(const CStdStr<char>& format, double value);
