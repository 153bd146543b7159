#pragma once
// The output bank buttons of the overview detail areas: nine aux-send banks (outputs 1-72 in
// eights) and three matrix banks (matrix outputs 1-24 in eights), written as control layout
// records under the parent id of the overview area that shows them. Several detail layouts give
// their overview area the same buttons; the area finds button k by the resource id 4022010 + k.

#include "LayoutTableBuilder.h"

class LNZOverviewDetailOutputBanks
{
public:
    // The resource id of the first bank button (aux bank 0); bank k has this id + k.
    static constexpr int kFirstBankButtonID = 4022010;
    // The first matrix bank (bank 9).
    static constexpr int kFirstMatrixBank = 9;

    // Append to the global resource list: banks 0-8, and banks 9-11, under `parent`.
    static void AddAuxOutputBanks(int parent);
    static void AddMatrixBanks(int parent);

    // The same through a layout table's builder, at the builder's place in its table; the builder's
    // current parent id is left as it was.
    static void AddAuxOutputBanks(Layout::CLayoutTableBuilder& table, int parent);
    static void AddMatrixBanks(Layout::CLayoutTableBuilder& table, int parent);
};
