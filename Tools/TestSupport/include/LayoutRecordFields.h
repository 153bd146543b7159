#pragma once
// Control layout records in the notation of their dump (Layout::DumpLayoutRecord), for the tests of
// the layout tables: a dump line's fields by key, and the differences between a record and a
// record that sets exactly the given fields.

#include "GlobalResourceDescriptor.h"

#include <map>
#include <string>

namespace testsupport
{
// The fields of a dump line (or of a list of fields in its notation) by key; Text, which may hold
// blanks, comes last.
std::map<std::string, std::string> LayoutDumpFields(const std::string& line);

// Every field of `record` against the fields of a fresh record of the same parent id with
// `expected` ("Key=value ..." in the dump's notation) laid over them. A ResourceType may be given
// by its number alone. The differences, one line each; empty when the record matches.
std::string LayoutRecordDifferences(const CGlobalResourceDescriptor& record, const std::string& expected);
}  // namespace testsupport
