// The I/O box configuration dialog (parent 261): the frame (close, module list, box list, box
// name), the socket names, digital settings and meters of the AES, single-socket and jack pages,
// the gain displays and socket buttons of the analogue pages, and the 16-way page. Pages share one
// parent and overlap; the dialog shows one page at a time.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

struct SPlace
{
    int32_t id;
    int32_t x;
    int32_t y;
};

struct SMeterPlace
{
    int32_t id;
    int32_t x;
    int32_t y;
    int32_t parameter;
};

constexpr SLayoutRow kFrameRows[] = {
    kGreenCloseButton.Id(105).At(433, 439),
    Row(15091, kRegularListControl).Rect(726, 7, 909, 77),
    DropDownList(233).Id(15092).Rect(110, 8, 343, 25),
    Row(15100, kEditBoxControl).Rect(7, 8, 99, 25).Flags(0x200).Text("yu"),
};

// Socket names: 92 x 17, opaque, six typed characters, "yu" until the dialog names them.
constexpr SLayoutRow kSocketName = Control(kEditBoxControl).Flags(0x0).Text("yu");

// AES names: input pairs in the odd columns, output pairs in the even ones, two boxes per pair.
constexpr SPlace kAESNames[16] = {
    {15102, 122, 78}, {15103, 133, 98}, {15104, 350, 78}, {15105, 361, 98}, {15106, 578, 78}, {15107, 589, 98},
    {15108, 806, 78}, {15109, 817, 98}, {15152, 7, 78},   {15153, 18, 98},  {15154, 236, 78}, {15155, 247, 98},
    {15156, 464, 78}, {15157, 475, 98}, {15158, 692, 78}, {15159, 703, 98},
};
// Single-socket names: the input and output runs stand on the same places.
constexpr int32_t kSingleNameX[8] = {14, 128, 242, 357, 470, 585, 699, 813};

// Digital settings: converter lists in column order (output and input pairs interleaved), then word
// length and clock source of the output pairs.
constexpr SLayoutRow kDigitalSetting =
    Control(kDropDownListControlInsert).DropDownHeight(200).RollUpAt(83, 0).ScrollBarAt(107, 60);
constexpr SPlace kDigitalSettings[16] = {
    {15114, 10, 279},  {15110, 123, 279}, {15115, 237, 279}, {15111, 351, 279}, {15116, 465, 279}, {15112, 579, 279},
    {15117, 693, 279}, {15113, 807, 279}, {15118, 10, 321},  {15119, 237, 321}, {15120, 465, 321}, {15121, 693, 321},
    {15122, 10, 364},  {15123, 237, 364}, {15124, 465, 364}, {15125, 693, 364},
};

// Meters: horizontal, full scale 244, the peak cleared rather than decaying; all start on the line
// I/O CPU (path type 14, path 0).
constexpr SLayoutRow kMeter = Control(kGenericMeterControl)
                                  .Flags(0x1)
                                  .Up(6586)
                                  .Range(0, 244)
                                  .Meter(false, false, true, false)
                                  .PathType(14)
                                  .Path(0);
constexpr SMeterPlace kSocketMeters[32] = {
    {15126, 15, 227, 0},   {15127, 129, 227, 1},  {15128, 243, 227, 2},  {15129, 358, 227, 3},
    {15130, 472, 227, 4},  {15131, 586, 227, 5},  {15132, 700, 227, 6},  {15133, 814, 227, 7},
    {15134, 15, 239, 24},  {15135, 129, 239, 25}, {15136, 243, 239, 26}, {15137, 358, 239, 27},
    {15138, 472, 239, 28}, {15139, 586, 239, 29}, {15140, 700, 239, 30}, {15141, 814, 239, 31},
    {15951, 129, 227, 0},  {15952, 129, 239, 1},  {15953, 358, 227, 2},  {15954, 358, 239, 3},
    {15955, 586, 227, 4},  {15956, 586, 239, 5},  {15957, 814, 227, 6},  {15958, 814, 239, 7},
    {15961, 15, 227, 24},  {15962, 15, 239, 25},  {15963, 243, 227, 26}, {15964, 243, 239, 27},
    {15965, 472, 227, 28}, {15966, 472, 239, 29}, {15967, 700, 227, 30}, {15968, 700, 239, 31},
};
constexpr SPlace kJackNames[16] = {
    {15901, 7, 78},   {15902, 18, 98},  {15903, 122, 78}, {15904, 133, 98}, {15905, 236, 78}, {15906, 247, 98},
    {15907, 350, 78}, {15908, 361, 98}, {15931, 464, 78}, {15932, 475, 98}, {15933, 578, 78}, {15934, 589, 98},
    {15935, 692, 78}, {15936, 703, 98}, {15937, 806, 78}, {15938, 817, 98},
};
constexpr SMeterPlace kJackMeters[16] = {
    {15911, 15, 227, 0},   {15912, 15, 239, 1},   {15913, 129, 227, 2},  {15914, 129, 239, 3},
    {15915, 243, 227, 4},  {15916, 243, 239, 5},  {15917, 358, 227, 6},  {15918, 358, 239, 7},
    {15921, 472, 227, 24}, {15922, 472, 239, 25}, {15923, 586, 227, 26}, {15924, 586, 239, 27},
    {15925, 700, 227, 28}, {15926, 700, 239, 29}, {15927, 814, 227, 30}, {15928, 814, 239, 31},
};

// Gain displays, dragged like knobs: line I/O module gain in ten steps, mic split gain in twenty.
constexpr SLayoutRow kLineGain =
    Control(kIntegerDisplayControl).Flags(0x1).Bind(13, -1, 5).ImageRange(6089, 6098);
constexpr SLayoutRow kMicSplitGain =
    Control(kIntegerDisplayControl).Flags(0x1).Bind(15, -1, 0).ImageRange(6069, 6088);
// Socket buttons: momentary, glowing, captioned from the string table; their glow images go
// unread (no 0x40000000).
constexpr SLayoutRow kSocketButton =
    Control(kUpDownBitmapButtonControlPathForced).Colours(0xFFFFFFFFu, 0xFF000000u).PathType(13).Path(-1);
constexpr SLayoutRow k48VButton =
    kSocketButton.Flags(0x2300001a).Parameter(8).Images(6416, 6417).Offset(-4, 0).Glow(6041, 6042).Label(2001);
constexpr SLayoutRow kFilterButton =
    kSocketButton.Flags(0x2300004a).Parameter(0).Images(6414, 6415).Offset(-4, -1).Glow(6043, 6044).Label(2074);
constexpr SLayoutRow kMeterCheckButton = kFilterButton.Images(6412, 6413).Label(2022);

// The 16-way page: meters, then names, of the eight input and eight output sockets.
constexpr int32_t kWideX[8] = {15, 130, 244, 358, 472, 586, 700, 814};
constexpr int32_t kWideNameX[8] = {14, 129, 243, 357, 471, 585, 699, 813};

}  // namespace

void AppendIOConfigBoxLayout(CLayoutTableBuilder& table)
{
    table.Parent(kIOConfigBoxLayout).Add(kFrameRows);
    for (const SPlace& p : kAESNames)
        table.Add(kSocketName.Id(p.id).At(p.x, p.y).Size(92, 17));
    for (int run = 0; run < 2; ++run)
        for (int n = 0; n < 8; ++n)
            table.Add(kSocketName.Id((run == 0 ? 15500 : 15510) + n).At(kSingleNameX[n], 87).Size(92, 17));
    for (const SPlace& p : kDigitalSettings)
        table.Add(kDigitalSetting.Id(p.id).At(p.x, p.y).Size(102, 19));
    for (const SMeterPlace& m : kSocketMeters)
        table.Add(kMeter.Id(m.id).At(m.x, m.y).Parameter(m.parameter));
    for (const SPlace& p : kJackNames)
        table.Add(kSocketName.Id(p.id).At(p.x, p.y).Size(92, 17));
    for (const SMeterPlace& m : kJackMeters)
        table.Add(kMeter.Id(m.id).At(m.x, m.y).Parameter(m.parameter));

    for (int i = 0; i < 8; ++i)
        table.Add(kLineGain.Id(15201 + i).At(35 + 114 * i, 299));
    for (int i = 0; i < 8; ++i)
        table.Add(kMicSplitGain.Id(15210 + i).At(35 + 114 * i, 299));
    for (int i = 0; i < 8; ++i)
        table.Add(k48VButton.Id(15600 + i).At(35 + 114 * i, 368));
    for (int i = 0; i < 8; ++i)
        table.Add(kFilterButton.Id(15611 + i).At(35 + 114 * i, 388));
    for (int i = 0; i < 8; ++i)
        table.Add(kMeterCheckButton.Id(15620 + i).At(35 + 114 * i, 408));

    for (int n = 0; n < 8; ++n)
        table.Add(kMeter.Id(105041 + n).At(kWideX[n], 184).Parameter(n));
    for (int n = 0; n < 8; ++n)
        table.Add(kMeter.Id(105051 + n).At(kWideX[n], 405).Parameter(24 + n));
    for (int n = 0; n < 8; ++n)
        table.Add(kSocketName.Id(105061 + n).At(kWideNameX[n], 88).Size(92, 17));
    for (int n = 0; n < 8; ++n)
        table.Add(kSocketName.Id(105071 + n).At(kWideNameX[n], 303).Size(92, 17));
    for (int i = 0; i < 8; ++i)
        table.Add(k48VButton.Id(105081 + i).At(40 + 114 * i, 269));
    for (int i = 0; i < 8; ++i)
        table.Add(kMicSplitGain.Id(105091 + i).At(36 + 114 * i, 210));

    table.Add(Row(105099, kEditBoxControl).Rect(14, 50, 264, 67).Flags(0x2).Text("yu"));
}

}  // namespace DialogLayouts
