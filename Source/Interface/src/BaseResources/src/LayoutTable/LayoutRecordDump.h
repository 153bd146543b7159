#pragma once
// The dump of a layout table: every record with all its fields, one line each, so that a reviewed
// dump of a table can be kept and compared whenever the table is built.
//
//   #543 row=5 ParentID=99 ResourceID=45 ResourceType=5:EditBoxControl TopLeft=(106,82) ... Text=""
//
// "#543" is the record's place in the table (from 0), "row=5" its place among the records of its
// parent (from 1). A console line that the table writes stands between the records it falls
// between: `console "init DIALOGs"`.

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

#include <ostream>
#include <string>

namespace Layout
{

// All fields of one record, "Key=value" separated by blanks, Text last.
std::string DumpLayoutRecord(const CGlobalResourceDescriptor& record);

// Builds `table` into a list of its own and writes its dump to `out`: every record, or (with
// `parentID` other than kAllParents) the records of that parent and the console lines that fall
// between two of them. Returns the number of records written.
constexpr int kAllParents = -2147483647 - 1;
int DumpLayoutTable(LayoutTableFunction table, std::ostream& out, int parentID = kAllParents);

}  // namespace Layout
