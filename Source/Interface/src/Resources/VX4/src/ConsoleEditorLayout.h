#pragma once
// The console editor page's generated layout (parent 493): one channel block of six controls
// (colour chip, select, mute, solo, meter, fader) for each of the 267 paths of the five channel
// kinds, then the page's twelve own controls (flip, meter pre/post, peak reset, eight section
// buttons and the scene grid). The page appends it from its OnInitDynamicResources and creates its
// controls with CWnd::AddWndDynamicResources(493).

#include "LayoutTableBuilder.h"

namespace ConsoleEditorLayout
{
constexpr int kParentID = 493;
constexpr int kBlockCount = 267;
constexpr int kRecordsPerBlock = 6;
constexpr int kBlockRecords = kBlockCount * kRecordsPerBlock;  // 1602
constexpr int kOwnRecords = 12;
constexpr int kRecords = kBlockRecords + kOwnRecords;  // 1614

// Block kinds by their place j in the select id base 4018400 + 200 * j.
enum EKind
{
    kInputs = 0,
    kAuxReturns = 1,
    kSubMixes = 2,
    kMatrixOutputs = 3,
    kMasters = 4,
};
constexpr int kFirstSelectID = 4018400;
constexpr int kSelectIDsPerKind = 200;
constexpr int kFaderIDOffset = 1000;

struct SKind
{
    EKind kind;
    int pathType;
    int paths;
    int colourParameter;
    int muteParameter;
    int soloParameter;
};
// In the order their blocks are appended: masters, matrix outputs, aux returns, sub-mixes, inputs.
extern const SKind kKinds[5];

constexpr int SelectID(EKind kind, int path) { return kFirstSelectID + kSelectIDsPerKind * kind + path; }
constexpr int FaderID(EKind kind, int path) { return SelectID(kind, path) + kFaderIDOffset; }

// The top-left of the block's select button on the page.
struct SOrigin
{
    int x;
    int y;
};
SOrigin BlockOrigin(EKind kind, int path);
// The fader cap image of a block.
int FaderCapImage(EKind kind, int path);

// Resource ids of the page's own controls.
constexpr int kResetPeaksButton = 105099;
constexpr int kSceneGrid = 5317;
// Section buttons: overview, config, insert, compressor, gate, EQ, sends, fader (left to right).
constexpr int kSectionButtons[8] = {100012, 100013, 100017, 100015, 100016, 100018, 100023, 100024};

// Select buttons (plain, and by bank colour red, green, yellow, blue: up then down).
constexpr int kSelectUp = 7212, kSelectDown = 7211;
constexpr int kColouredSelect[4][2] = {{7218, 7217}, {7216, 7215}, {7220, 7219}, {7214, 7213}};
// The page's background.
constexpr int kBackground = 7147;
}  // namespace ConsoleEditorLayout

// The 1,602 block records.
void BuildConsoleEditorBlocks(Layout::CLayoutTableBuilder& table);
// The whole table: the blocks, then the page's twelve records (1,614).
void BuildConsoleEditorLayout(Layout::CLayoutTableBuilder& table);
