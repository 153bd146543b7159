#pragma once
// A layout table built into a list of its own for a test: its records, the console lines it wrote
// (with the number of records before each) and its rows as the builder saw them.

#include "LayoutTableBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport
{
struct CBuiltLayoutTable
{
    CGlobalResourceList list;
    std::vector<std::pair<std::string, int>> consoleLines;
    std::vector<std::pair<int32_t, Layout::SLayoutRow>> rows;

    explicit CBuiltLayoutTable(Layout::LayoutTableFunction build)
    {
        Layout::CLayoutTableBuilder table(list, [this](const char* line, int n) { consoleLines.emplace_back(line, n); });
        table.ObserveRows([this](int32_t parent, const Layout::SLayoutRow& row) { rows.emplace_back(parent, row); });
        build(table);
    }

    // The record of `parent` at `row` (from 1) among that parent's records; null when there is none.
    const CGlobalResourceDescriptor* Find(long parent, int row) const
    {
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i].GetParentID() == parent && --row == 0)
                return &list[i];
        return nullptr;
    }
};
}  // namespace testsupport
