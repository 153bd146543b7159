// The parameter format front end: the display text of one rotary parameter addressed as the controls
// address it (path type, path, parameter). A rack slot's parameter (path type 7) is shown by the row
// of the effect that the slot runs; any other by the row of its path type. Without a row the value
// in standard units is shown with two decimals.
#pragma once

#include "ParameterAddressing.h"
#include "StdStr.h"

class CGlobalParamFormatTable {
public:
    CGlobalParamFormatTable() = default;
    ~CGlobalParamFormatTable() = default;

    // The display text. value is the caller's control position; coarseGain picks the coarse stepped
    // gain scale and matters only for the stepped gain rows.
    CStdStr<char> GetFormatStringAndUnits(int pathType, int path, int param, float value, bool coarseGain);

    // Reads the parameter's current value from the store into value (which keeps the caller's value
    // when the store cannot answer) and converts it to standard units in place.
    void GetRotarySI(tagenPPCMessageType messageType, tagenVirtualPathType pathType, int path, int param,
                     float& value);
};

// The one front end, built during static initialisation.
extern CGlobalParamFormatTable ParamFormatTable;
CGlobalParamFormatTable* GetParamFormatTable();
