// The format front end and the format map, constructed in this order during static initialisation
// and destroyed in the reverse order at exit. The map's rows come from constant tables only, so its
// construction depends on no other global.
#include "GlobalControlFormatMap.h"
#include "GlobalParamFormatTable.h"

CGlobalParamFormatTable ParamFormatTable;
CGlobalControlFormatMap ControlFormatMap;
