// formatdump: prints every row of the control format map, one line per row in the order in which
// the map created them.
#include <iostream>

#include "FormatRowDump.h"

int main()
{
    DumpFormatRows(ControlFormatMap, std::cout);
    return std::cout.good() ? 0 : 1;
}
