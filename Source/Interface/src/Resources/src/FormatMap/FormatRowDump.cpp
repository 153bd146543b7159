#include "FormatRowDump.h"

#include <cstdio>

namespace {
void Quoted(std::ostream& out, const CStdStr<char>& text) { out << '\t' << '"' << text << '"'; }
}  // namespace

void DumpFormatRows(const CGlobalControlFormatMap& map, std::ostream& out)
{
    for (const CGlobalControlFormatMap::stCreatedRow& entry : map.GetCreatedRows()) {
        const CControlFormatHelper& row = *entry.pRow;
        char key[16];
        std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(entry.nKey));
        char multiplier[32];
        std::snprintf(multiplier, sizeof multiplier, "%g", static_cast<double>(row.MultiplierForDump()));
        out << (entry.bFxMap ? "fx" : "control") << '\t' << key << '\t' << row.GetPathType() << '\t'
            << row.GetParameter();
        Quoted(out, row.FormatStringForDump());
        Quoted(out, row.GetUnitString());
        out << '\t' << multiplier;
        for (int i = 0; i < CControlFormatHelper::kScaleCount; ++i)
            Quoted(out, row.GetScale(i));
        Quoted(out, row.GetSection());
        Quoted(out, row.GetSubSection());
        Quoted(out, row.GetControlName());
        Quoted(out, row.GetToolTip());
        out << '\t' << static_cast<int>(row.GetColor()) << '\n';
    }
}
