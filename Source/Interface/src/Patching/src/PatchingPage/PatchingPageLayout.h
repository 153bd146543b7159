// The patching page's layout table. `wrappers` runs between the tab strips (record 168) and the top
// bar (record 169): the page sets its id generator to 30000 there and has its wrappers append theirs.
#pragma once

#include <functional>

namespace Layout {
class CLayoutTableBuilder;
}

void AppendPatchingPageLayout(Layout::CLayoutTableBuilder& table, const std::function<void()>& wrappers);

// The page's own 198 records alone (layoutdump's "patching").
void BuildPatchingPageLayout(Layout::CLayoutTableBuilder& table);
