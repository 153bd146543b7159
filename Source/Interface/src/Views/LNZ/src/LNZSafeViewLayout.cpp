// The hardware-safe page's generated layout: one column of latching safe buttons per channel (13
// pixels apart, the safes 15 pixels apart within a column), section by section; the counted
// sections stop at the runtime channel counts and keep the places of a full section. Then the key
// and the reset button.

#include "LNZSafeViewLayout.h"

#include "GlobalData.h"

using namespace Layout;

namespace
{
// A kind of safe: its row below the column's first safe and its images (up, down).
struct SSafeKind
{
    int offset, up, down;
};
constexpr SSafeKind kEQ{0, 7298, 7297};
constexpr SSafeKind kDynamics{15, 7296, 7295};
constexpr SSafeKind kMic{30, 7292, 7291};
constexpr SSafeKind kAuto{45, 7300, 7299};
constexpr SSafeKind kMute{60, 7298, 7297};
constexpr SSafeKind kFader{75, 7294, 7293};

struct SSafe
{
    SSafeKind kind;
    int parameter;
};

constexpr SLayoutRow kSafeButton = Control(kUpDownBitmapButtonControlPathForced).Id(-1).Flags(0x3);

void AddColumn(CLayoutTableBuilder& table, int pathType, int path, int x, int y, const SSafe* safes, int count)
{
    for (int i = 0; i < count; ++i)
        table.Add(kSafeButton.At(x, y + safes[i].kind.offset)
                      .Bind(pathType, path, safes[i].parameter)
                      .Images(safes[i].kind.up, safes[i].kind.down));
}

// A counted section: rows x groups x columns, the column's safes at x and the row's y.
template <int N>
void AddCountedSection(CLayoutTableBuilder& table, int pathType, int rows, int groups, int columns, int x0, int gap,
                       const int* rowY, int (CGlobalData::*count)() const, const SSafe (&safes)[N])
{
    int base = 0;
    for (int r = 0; r < rows; ++r)
    {
        int x = x0;
        for (int g = 0; g < groups; ++g)
        {
            for (int c = 0; c < columns; ++c)
            {
                const int path = base + c;
                if (path < (CGlobalDataSingleton::Instance().*count)())
                {
                    AddColumn(table, pathType, path, x, rowY[r], safes, N);
                    x += 13;
                }
            }
            base += columns;
            x += gap;
        }
    }
}

constexpr SSafe kInputSafes[] = {{kAuto, 359}, {kMic, 358}, {kEQ, 356}, {kDynamics, 357}, {kMute, 360}, {kFader, 361}};
constexpr SSafe kAuxReturnSafes[] = {{kAuto, 324}, {kMic, 323}, {kEQ, 321}, {kMute, 325}, {kFader, 326}};
constexpr SSafe kMatrixSafes[] = {{kAuto, 57}, {kMic, 56}, {kEQ, 54}, {kDynamics, 55}, {kMute, 58}, {kFader, 59}};
constexpr SSafe kAuxSendSafes[] = {{kAuto, 141}, {kMic, 140}, {kEQ, 138}, {kDynamics, 139}, {kMute, 142}, {kFader, 143}};
constexpr SSafe kMasterSafes[] = {{kAuto, 65}, {kMic, 64}, {kEQ, 62}, {kDynamics, 63}, {kMute, 66}, {kFader, 67}};
// The VCA groups' own rows: mute at +0, fader at +15, automation at +30.
constexpr SSafe kVCASafes[] = {{{30, 7300, 7299}, 464}, {{0, 7298, 7297}, 462}, {{15, 7294, 7293}, 463}};
constexpr SSafe kMuteGroupSafes[] = {{{0, 7300, 7299}, 269}};
constexpr SSafe kEffectsSafes[] = {{{0, 7300, 7299}, 4}};

constexpr int kInputRows[] = {60, 178, 296, 414};
constexpr int kAuxReturnRows[] = {547};
constexpr int kMatrixRows[] = {60};
constexpr int kAuxSendRows[] = {193, 311, 429};
}  // namespace

void BuildLNZSafeLayout(CLayoutTableBuilder& table)
{
    table.Parent(106);
    AddCountedSection(table, 1, 4, 3, 12, 23, 21, kInputRows, &CGlobalData::GetSystemRuntimeInputs, kInputSafes);
    AddCountedSection(table, 2, 1, 2, 12, 23, 16, kAuxReturnRows, &CGlobalData::GetSystemRuntimeAuxReturns,
                      kAuxReturnSafes);
    AddCountedSection(table, 5, 1, 3, 8, 585, 21, kMatrixRows, &CGlobalData::GetSystemRuntimeMatrix, kMatrixSafes);
    AddCountedSection(table, 3, 3, 3, 8, 585, 21, kAuxSendRows, &CGlobalData::GetSystemRuntimeAuxSends,
                      kAuxSendSafes);
    for (int m = 0; m < 3; ++m)
        AddColumn(table, 4, m, 960 + 13 * m, 60, kMasterSafes, 6);
    for (int v = 0; v < 10; ++v)
        AddColumn(table, 10, v, 390 + 13 * v, 547, kVCASafes, 3);
    for (int g = 0; g < 8; ++g)
        AddColumn(table, 12, g, 403 + 13 * g, 622, kMuteGroupSafes, 1);
    // Effects unit 12 starts the second group at 740, 12 pixels after unit 11.
    for (int fx = 0; fx < 24; ++fx)
        AddColumn(table, 7, fx, fx < 12 ? 585 + 13 * fx : 740 + 13 * (fx - 12), 622, kEffectsSafes, 1);
    table.Add(Row(5572, kUpDownBitmapButtonControl).At(465, 692).Flags(0x2).Unbound().Images(7060, 7059));
    table.Add(Row(5574, kUpDownBitmapButtonControl).At(465, 650).Flags(0x2).Unbound().Images(7062, 7061));
}
