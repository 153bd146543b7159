// The sub-mix areas are the matrix-output areas for a sub-mix: each sub-mix row is a matrix row with
// path type 3 for 5, the sub-mix's parameter for the matrix output's, and the few differences
// listed here (places, partners, the order of the EQ's touch keys). Every other field must match.

#include "LayoutRecordDump.h"
#include "MatrixDetailLayout.h"
#include "SubMixDetailLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

std::vector<CGlobalResourceDescriptor> RowsOf(Layout::LayoutTableFunction build, long parent)
{
    CGlobalResourceList list;
    Layout::CLayoutTableBuilder table(list, [](const char*, int) {});
    build(table);
    std::vector<CGlobalResourceDescriptor> rows;
    for (const CGlobalResourceDescriptor& r : list)
        if (r.GetParentID() == parent)
            rows.push_back(r);
    return rows;
}

// The row of a matrix area (from 1) as a sub-mix row: the sub-mix's parent, path type 3 for 5 in
// the binding and the rotary partner, and the parameter `parameter` where one is given.
CGlobalResourceDescriptor AsSubMixRow(CGlobalResourceDescriptor r, long parent, int parameter = -2)
{
    r.SetParentID(parent);
    if (r.GetPathType() == 5)
        r.SetPathType(3);
    if (r.GetRotaryPartnerPathType() == 5)
        r.SetRotaryPartnerPathType(3);
    if (parameter != -2)
        r.SetParameter(parameter);
    return r;
}

void ExpectSame(const CGlobalResourceDescriptor& subMix, const CGlobalResourceDescriptor& fromMatrix, int subRow, int matrixRow)
{
    EXPECT_EQ(Layout::DumpLayoutRecord(subMix), Layout::DumpLayoutRecord(fromMatrix))
        << "sub-mix row " << subRow << ", matrix row " << matrixRow;
}

TEST(MatrixAndSubMixLayouts, ConfigRowsAreTheMatrixRowsWithTheSubMixParameters)
{
    const auto matrix = RowsOf(&BuildMatrixDetailLayoutTable, kMatrixConfigLayout);
    const auto subMix = RowsOf(&BuildSubMixDetailLayoutTable, kSubMixConfigLayout);
    ASSERT_EQ(matrix.size(), 46u);
    ASSERT_EQ(subMix.size(), 44u);
    // Sub-mix row, matrix row, the sub-mix parameter (-2: the matrix row's), the sub-mix place
    // (x -1: the matrix row's). Sub-mix rows 10, 11 and 20 are its own; matrix rows 10, 11, 19, 20
    // and 39 have no counterpart.
    const struct
    {
        int subRow, matrixRow, parameter, x, y;
    } pairs[] = {
        {1, 1, 11, -1, 0},   {2, 2, 1, -1, 0},    {3, 3, 0, -1, 0},    {4, 4, -2, -1, 0},   {5, 5, -2, -1, 0},
        {6, 6, -2, -1, 0},   {7, 7, 0, 22, 95},   {8, 8, 211, 64, 95}, {9, 9, -2, -1, 0},   {12, 12, 0, -1, 0},
        {13, 13, 210, -1, 0}, {14, 14, 1, -1, 0}, {15, 15, 5, -1, 0},  {16, 16, 7, -1, 0},  {17, 17, 6, -1, 0},
        {18, 18, 10, -1, 0}, {19, 21, 7, -1, 0},  {21, 22, -2, -1, 0}, {22, 23, -2, -1, 0}, {23, 24, 138, -1, 0},
        {24, 25, 139, -1, 0}, {25, 26, 141, -1, 0}, {26, 27, 142, -1, 0}, {27, 28, 143, -1, 0}, {28, 29, 140, -1, 0},
        {29, 30, -2, -1, 0}, {30, 31, -2, -1, 0}, {31, 32, -2, -1, 0}, {32, 33, -2, -1, 0}, {33, 34, -2, -1, 0},
        {34, 35, 14, -1, 0}, {35, 36, 2, -1, 0},  {36, 37, 12, -1, 0}, {37, 38, 12, -1, 0}, {38, 40, -2, -1, 0},
        {39, 41, -2, -1, 0}, {40, 42, 209, -1, 0}, {41, 43, 207, -1, 0}, {42, 44, 208, -1, 0}, {43, 45, -2, -1, 0},
        {44, 46, -2, -1, 0},
    };
    for (const auto& p : pairs)
    {
        CGlobalResourceDescriptor expected = AsSubMixRow(matrix[p.matrixRow - 1], kSubMixConfigLayout, p.parameter);
        if (p.x >= 0)
            expected.SetTopLeft(CPoint(p.x, p.y));
        ExpectSame(subMix[p.subRow - 1], expected, p.subRow, p.matrixRow);
    }
}

TEST(MatrixAndSubMixLayouts, DynamicsRowsMapRowForRowThroughTheParameterMaps)
{
    const auto matrix = RowsOf(&BuildMatrixDetailLayoutTable, kMatrixDynamicsLayout);
    const auto subMix = RowsOf(&BuildSubMixDetailLayoutTable, kSubMixDynamicsLayout);
    ASSERT_EQ(matrix.size(), 26u);
    ASSERT_EQ(subMix.size(), 26u);
    // Switches of the keys, rotaries of the knobs and of the touch keys' partners.
    const std::map<int, int> switches = {{37, 121}, {31, 115}, {35, 119}, {30, 114}, {33, 117}, {36, 120}};
    const std::map<int, int> rotaries = {{24, 13}, {25, 14}, {22, 11}, {23, 12}, {21, 10}, {26, 15}};
    for (size_t i = 0; i < matrix.size(); ++i)
    {
        CGlobalResourceDescriptor expected = AsSubMixRow(matrix[i], kSubMixDynamicsLayout);
        const long type = expected.GetResourceType();
        if (expected.GetPathType() == 3 && type == 12)
            expected.SetParameter(switches.at(expected.GetParameter()));
        if (expected.GetPathType() == 3 && type == 1)
            expected.SetParameter(rotaries.at(expected.GetParameter()));
        if (expected.GetRotaryPartnerPathType() == 3)
            expected.SetRotaryPartnerParameter(rotaries.at(expected.GetRotaryPartnerParameter()));
        ExpectSame(subMix[i], expected, static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    }
}

TEST(MatrixAndSubMixLayouts, EQRowsMoveTheFrequencyAndGainTouchKeysAfterTheCornerKey)
{
    const auto matrix = RowsOf(&BuildMatrixDetailLayoutTable, kMatrixEQLayout);
    const auto subMix = RowsOf(&BuildSubMixDetailLayoutTable, kSubMixEQLayout);
    ASSERT_EQ(matrix.size(), 38u);
    ASSERT_EQ(subMix.size(), 38u);
    // The matrix row of each sub-mix row: the matrix rows 1-37 without the frequency and gain touch
    // keys, the corner key, then those eight keys slot by slot.
    const int order[38] = {1,  2,  3,  4,  5,  6,  8,  10, 11, 12, 13, 15, 17, 18, 19, 20, 22, 24, 25,
                           26, 27, 29, 31, 32, 33, 34, 35, 36, 37, 38, 7,  9,  14, 16, 21, 23, 28, 30};
    for (int i = 0; i < 38; ++i)
    {
        CGlobalResourceDescriptor expected = AsSubMixRow(matrix[order[i] - 1], kSubMixEQLayout);
        if (expected.GetPathType() == 3 && expected.GetParameter() == 21)  // the knobs' make-up gain
            expected.SetParameter(10);
        if (expected.GetPathType() == 3 && expected.GetParameter() == 19)  // enOutputPEQIn
            expected.SetParameter(55);
        // The touch keys name band 1 in every slot (frequency 24, gain 18); the width keys none.
        if (expected.GetResourceType() == 2 && expected.GetPathType() == 29)
        {
            const int touch = expected.GetParameter();
            expected.SetRotaryPartnerPathType(touch == 56 ? -1 : 3);
            expected.SetRotaryPartnerParameter(touch == 55 ? 24 : touch == 57 ? 18 : -1);
        }
        ExpectSame(subMix[i], expected, i + 1, order[i]);
    }
}

TEST(MatrixAndSubMixLayouts, OverviewFaderAndSendsRowsPairWithTheMatrixRows)
{
    // Sub-mix parent and row, matrix parent and row, the sub-mix parameter (-2: the matrix row's).
    const struct
    {
        long subParent;
        int subRow;
        long matrixParent;
        int matrixRow;
        int parameter;
    } pairs[] = {
        // Overview: navigation, head, trim, talk, link, direct in, mute, the six safes, threshold
        // (id 5414 here), CMP, EQ and INS (the EQ key first here), the trim's touch key.
        {320, 1, 338, 1, -2},   {320, 2, 338, 2, -2},   {320, 3, 338, 3, -2},   {320, 4, 338, 4, -2},
        {320, 5, 338, 5, -2},   {320, 7, 338, 6, -2},   {320, 8, 338, 7, -2},   {320, 9, 338, 8, -2},
        {320, 10, 338, 9, -2},  {320, 11, 338, 10, -2}, {320, 12, 338, 11, -2}, {320, 13, 338, 12, 4},
        {320, 14, 338, 13, -2}, {320, 17, 338, 14, -2}, {320, 18, 338, 15, 5},  {320, 19, 338, 16, 138},
        {320, 20, 338, 17, 139}, {320, 21, 338, 18, 140}, {320, 22, 338, 19, 141}, {320, 23, 338, 20, 142},
        {320, 24, 338, 21, 143}, {320, 25, 338, 22, 11}, {320, 26, 338, 23, 116}, {320, 27, 338, 25, 55},
        {320, 28, 338, 24, 14}, {320, 62, 338, 26, -2},
        // Fader: indicators, head, MUTE, B, SOLO, fader; the corner key of the stereo form.
        {329, 27, 342, 22, 19}, {329, 28, 342, 23, 22}, {329, 29, 342, 24, 21}, {329, 30, 342, 25, -2},
        {330, 3, 342, 26, -2},
        // Sends: head and corner key.
        {325, 1, 343, 1, -2},   {325, 2, 343, 2, -2},   {325, 3, 343, 3, -2},   {325, 36, 343, 4, -2},
    };
    std::map<long, std::vector<CGlobalResourceDescriptor>> matrix, subMix;
    for (long p : {338L, 342L, 343L})
        matrix[p] = RowsOf(&BuildMatrixDetailLayoutTable, p);
    for (long p : {320L, 325L, 329L, 330L})
        subMix[p] = RowsOf(&BuildSubMixDetailLayoutTable, p);
    for (int row = 1; row <= 21; ++row)
        ExpectSame(subMix[329][row - 1], AsSubMixRow(matrix[342][row - 1], 329), row, row);
    for (const auto& p : pairs)
    {
        CGlobalResourceDescriptor expected = AsSubMixRow(matrix[p.matrixParent][p.matrixRow - 1], p.subParent, p.parameter);
        if (p.subParent == 320 && p.subRow == 25)
            expected.SetResourceID(5414);
        ExpectSame(subMix[p.subParent][p.subRow - 1], expected, p.subRow, p.matrixRow);
    }
}

}  // namespace
