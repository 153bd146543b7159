#pragma once
// The one builder of every generated layout table: it turns rows (LayoutRow.h) into control layout
// records and appends them, in the order the table gives them, to a list of records; and it writes
// the console lines that a table prints on its way, at their place among the records.

#include "GlobalResourceDescriptor.h"
#include "LayoutRow.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace Layout
{

// A fresh record with the row's fields: ParentID, ResourceID and ResourceType first, in that
// order, then the other fields through the record's setters, then the six fields that have no
// setter. Fields the row does not set keep the record's start values. Windows that append records
// of their own (in OnInitDynamicResources) make them here too.
CGlobalResourceDescriptor MakeLayoutRecord(int32_t parentID, const SLayoutRow& row);

// Where a table's console lines go: the line, and the number of records in the list when it is
// written. The default writes the line and a line end to standard output.
typedef std::function<void(const char* line, int recordsInList)> LayoutConsole;
void WriteLayoutConsoleLine(const char* line, int recordsInList);

// Sees every row as the builder appends it, with its parent id: what a row sets is no longer
// visible in its record once a set value equals the record's start value (tests count it).
typedef std::function<void(int32_t parentID, const SLayoutRow& row)> LayoutRowObserver;

class CLayoutTableBuilder
{
public:
    explicit CLayoutTableBuilder(CGlobalResourceList& list, LayoutConsole console = &WriteLayoutConsoleLine);

    // The parent id of the rows added next.
    CLayoutTableBuilder& Parent(int32_t parentID);
    int32_t CurrentParent() const { return m_nParentID; }

    CLayoutTableBuilder& Add(const SLayoutRow& row);
    CLayoutTableBuilder& Add(const SLayoutRow* rows, size_t count);
    template <size_t N>
    CLayoutTableBuilder& Add(const SLayoutRow (&rows)[N])
    {
        return Add(rows, N);
    }

    // Writes a console line between the records added before and after.
    CLayoutTableBuilder& ConsoleLine(const char* line);

    // The observer of the rows added from now on (none: an empty function).
    void ObserveRows(LayoutRowObserver observer) { m_observer = std::move(observer); }

    // Records in the list (those that were there before the table included).
    int RecordCount() const;
    CGlobalResourceList& List() { return m_rList; }

private:
    CGlobalResourceList& m_rList;
    LayoutConsole m_console;
    LayoutRowObserver m_observer;
    int32_t m_nParentID = 0;
};

// A table that can be built by name (the dump program and tests list them).
typedef void (*LayoutTableFunction)(CLayoutTableBuilder& table);

}  // namespace Layout
