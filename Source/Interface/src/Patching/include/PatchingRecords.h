// The patching page's two plain records: one entry of its route history (undo and redo lists) and
// one rule of its iteration table (how AUTO mode walks from a clicked destination to the next ones).
#pragma once

#include <cstdint>

#include "InternalRoutingTable.h"
#include "StdStr.h"

class CDestinationDescription {
public:
    CDestinationDescription() = default;
    CDestinationDescription(int pathType, int path, int parameter, int32_t previous, int32_t written,
                            CStdStr<char> const& text)
        : m_nPathType(pathType), m_nPath(path), m_nParameter(parameter), m_strDescription(text)
    {
        m_uPreviousSource.m_nValue = previous;
        m_uNewSource.m_nValue = written;
    }
    CDestinationDescription(CDestinationDescription const&) = default;
    CDestinationDescription& operator=(CDestinationDescription const&) = default;

    int m_nPathType = 0;
    int m_nPath = 0;
    int m_nParameter = 0;
    // The routing word the destination held before the change, and the word the change wrote
    // (negative: a deroute).
    uGeneralRoutingStruct m_uPreviousSource{0};
    uGeneralRoutingStruct m_uNewSource{0};
    CStdStr<char> m_strDescription;
};

struct stRoutingIterateInfo {
    // true: successive destinations differ in their path; false: in their parameter.
    bool m_bIteratePaths = false;
    // Path stepping: the number of paths (a path must stay below it). Parameter stepping: the largest
    // offset from the clicked parameter that may still be routed.
    int m_nLimit = 0;
};

typedef CArray<CDestinationDescription, CDestinationDescription> CDestinationArray;

// The iteration sort order of the AUTO mode: path type (signed byte) first, except that a word of
// path type 4 never goes before a word of another path type; then channel, then parameter.
bool compare_BoxIdAndChannelFordrag2(uGeneralRoutingStruct first, uGeneralRoutingStruct second);

// Sorts the words stably under compare_BoxIdAndChannelFordrag2 with a merge sort over a list.
// The order is not a strict weak ordering (a path-type-4 word counts as equal to every word of a
// higher path type), so the result is defined by the merge itself, not by a general-purpose sort.
void StableSortRoutingWords(CRoutingWordArray& words);
