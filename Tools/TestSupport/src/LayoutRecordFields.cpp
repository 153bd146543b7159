#include "LayoutRecordFields.h"

#include "LayoutRecordDump.h"

#include <sstream>

namespace testsupport
{

std::map<std::string, std::string> LayoutDumpFields(const std::string& line)
{
    std::map<std::string, std::string> fields;
    // The field Text (not ParameterText), last on the line.
    size_t text = line.compare(0, 5, "Text=") == 0 ? 0 : line.find(" Text=");
    if (text != std::string::npos && text > 0)
        ++text;
    const bool textLast = text != std::string::npos;
    std::istringstream in(line.substr(0, textLast ? text : std::string::npos));
    std::string token;
    while (in >> token)
    {
        const size_t eq = token.find('=');
        fields[token.substr(0, eq)] = eq == std::string::npos ? "" : token.substr(eq + 1);
    }
    if (textLast)
        fields["Text"] = line.substr(text + 5);
    return fields;
}

std::string LayoutRecordDifferences(const CGlobalResourceDescriptor& record, const std::string& expected)
{
    CGlobalResourceDescriptor fresh;
    fresh.SetParentID(record.GetParentID());
    std::map<std::string, std::string> want = LayoutDumpFields(Layout::DumpLayoutRecord(fresh));
    for (const auto& field : LayoutDumpFields(expected))
    {
        if (!want.count(field.first))
            return "no field " + field.first + " in the dump\n";
        want[field.first] = field.second;
    }
    std::map<std::string, std::string> got = LayoutDumpFields(Layout::DumpLayoutRecord(record));
    if (want["ResourceType"].find(':') == std::string::npos)
        got["ResourceType"] = got["ResourceType"].substr(0, got["ResourceType"].find(':'));
    std::string differences;
    for (const auto& field : want)
        if (got[field.first] != field.second)
            differences += field.first + ": expected " + field.second + ", is " + got[field.first] + "\n";
    return differences;
}

}  // namespace testsupport
