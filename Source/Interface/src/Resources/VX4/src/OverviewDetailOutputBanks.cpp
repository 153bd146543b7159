#include "OverviewDetailOutputBanks.h"

#include "GlobalResourceDescriptor.h"

using namespace Layout;

namespace
{
// The top-left of the aux bank grid (three wide, three high, filled row by row); the matrix banks
// stand in one column at x 161 from the same top.
constexpr int kBankGridLeft = 7;
constexpr int kBankGridTop = 596;
constexpr int kBankColumnPitch = 42;
constexpr int kBankRowPitch = 18;
constexpr int kMatrixBankLeft = 161;

const char* const kAuxBankTexts[9] = {"1-8", "9-16", "17-24", "25-32", "33-40", "41-48", "49-56", "57-64", "65-72"};
const char* const kMatrixBankTexts[3] = {"1-8", "9-16", "17-24"};

// Latching, alpha-blended, white text with a black shadow, bound to nothing.
constexpr SLayoutRow kBankButton = Control(kUpDownBitmapButtonControlPathForced)
                                       .Flags(0x3000003)
                                       .Bind(-1, -1, -1)
                                       .Images(7285, 7284)
                                       .Colours(0xFFFFFFFFu, 0xFF000000u)
                                       .Label(-1);

void AddOutputBankButton(CLayoutTableBuilder& table, int parent, int bank, int x, int y, const char* text)
{
    const int32_t previous = table.CurrentParent();
    table.Parent(parent).Add(
        kBankButton.Id(LNZOverviewDetailOutputBanks::kFirstBankButtonID + bank).At(x, y).Text(text));
    table.Parent(previous);
}
}  // namespace

void LNZOverviewDetailOutputBanks::AddAuxOutputBanks(CLayoutTableBuilder& table, int parent)
{
    for (int bank = 0; bank < 9; ++bank)
        AddOutputBankButton(table, parent, bank, kBankGridLeft + kBankColumnPitch * (bank % 3),
                            kBankGridTop + kBankRowPitch * (bank / 3), kAuxBankTexts[bank]);
}

void LNZOverviewDetailOutputBanks::AddMatrixBanks(CLayoutTableBuilder& table, int parent)
{
    for (int i = 0; i < 3; ++i)
        AddOutputBankButton(table, parent, kFirstMatrixBank + i, kMatrixBankLeft, kBankGridTop + kBankRowPitch * i,
                            kMatrixBankTexts[i]);
}

void LNZOverviewDetailOutputBanks::AddAuxOutputBanks(int parent)
{
    CLayoutTableBuilder table(*GetGlobalResourceList());
    AddAuxOutputBanks(table, parent);
}

void LNZOverviewDetailOutputBanks::AddMatrixBanks(int parent)
{
    CLayoutTableBuilder table(*GetGlobalResourceList());
    AddMatrixBanks(table, parent);
}
