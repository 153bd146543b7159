#pragma once
// What the detail layouts of the output buses (masters, matrix outputs, sub-mixes) share: the path
// types they bind, the area head, the corner key, touch keys, the labelled switch keys and their
// caption colours, the group indicators of the fader areas, the captions, patch buttons and
// routing lists of the config areas.
//
// Bindings are path type / path / parameter. A row that names no path leaves it at the record's
// start value -1, as a row that sets -1 does; both give the control the area's channel.

#include "LayoutRow.h"
#include "LayoutTableBuilder.h"

namespace OutputDetailLayouts
{
using namespace Layout;

// Path types of the bindings.
constexpr int32_t kMicInputs = 1;         // only a placeholder binding of the EQ areas' shape keys
constexpr int32_t kSubMixes = 3;
constexpr int32_t kMasters = 4;
constexpr int32_t kMatrixOutputs = 5;
constexpr int32_t kGEQPool = 8;
constexpr int32_t kOutputBayDetail = 19;  // one path
constexpr int32_t kBayStrip = 28;         // the GUI bay's strip state, one path per bay
constexpr int32_t kBayDetail = 29;        // the GUI bay's detail state, one path per bay

// Caption colours, 0xAABBGGRR.
constexpr uint32_t kWhite = 0xffffffffu;
constexpr uint32_t kBlack = 0xff000000u;
constexpr uint32_t kTealShadow = 0xff007f7fu;  // under the black captions of yellow keys
constexpr uint32_t kAutoShadow = 0xff00aaaau;  // under the black caption of the auto safe key
constexpr uint32_t kModeShadow = 0x48000000u;  // the faint shadow of the bus mode key

// Sections of the bay's detail state: the switches that the corner and navigation keys press.
constexpr int32_t kPreampSelect = 1;
constexpr int32_t kDynamicsSelect = 2;
constexpr int32_t kEQSelect = 3;
constexpr int32_t kFaderSectionSelect = 4;
constexpr int32_t kBusSendsSelect = 9;
constexpr int32_t kMixSelectMtx1_8 = 80;

// The channel colour tabs in the colour translator's order: red, orange, yellow, light green,
// dark blue, light blue, pink, purple, dark green, teal, flesh, light yellow, black, mint, light
// purple, white.
inline constexpr int32_t kChannelColourTabs[16] = {179, 189, 192, 185, 181, 184, 193, 190,
                                                   182, 191, 183, 187, 180, 188, 186, 194};

// The area head: the colour tab on integer 11 enChannelColour, the name box 109 on string 1
// enPathname and the read-only prefix box 110 on string 0 enPathnamePrefix.
constexpr SLayoutRow ColourTab(int32_t pathType)
{
    return Row(-1, kColourDisplayControl).At(3, 2).Flags(0x0).Bind(pathType, -1, 11).ImageList(kChannelColourTabs);
}
constexpr SLayoutRow NameBox(int32_t pathType) { return Row(109, kEditBoxControl).Rect(62, 5, 221, 35).Flags(0x100).Bind(pathType, 1); }
constexpr SLayoutRow PrefixBox(int32_t pathType) { return Row(110, kEditBoxControl).Rect(27, 5, 62, 35).Flags(0x102).Bind(pathType, 0); }
void AppendAreaHead(CLayoutTableBuilder& table, int32_t pathType);

// The corner key 100012 of an area: it presses the area's own section switch of the bay (path 0
// here, the bay when the area addresses it).
constexpr SLayoutRow CornerKey(int32_t selectSwitch)
{
    return Row(100012, kUpDownBitmapButtonControlPathForced).At(176, 10).Flags(0x2).Images(6948, 6948).Bind(kBayDetail, 0, selectSwitch);
}

// A navigation hot spot of an overview: an invisible press region the size of its picture, on a
// section switch of the bay.
constexpr SLayoutRow NavSpot(int32_t id, int32_t x, int32_t y, int32_t selectSwitch, int32_t image)
{
    return Row(id, kUpDownBitmapButtonControlPathForced).At(x, y).Flags(0x28002).Bind(kBayDetail, 0, selectSwitch).Images(image, image);
}

// A touch key: the read-only circle one pixel right of and below a knob's corner, on a touch
// switch of the bay (no path: the area gives it the bay), showing the knob it names as partner.
constexpr SLayoutRow TouchKey(int32_t id, int32_t x, int32_t y, int32_t touchSwitch)
{
    return Row(id, kUpDownBitmapButtonControl).At(x, y).Flags(0x43804a).Images(14, 14).Bind(kBayDetail, touchSwitch);
}
constexpr SLayoutRow TouchKey(int32_t id, int32_t x, int32_t y, int32_t touchSwitch, int32_t partnerPathType, int32_t partnerRotary)
{
    return TouchKey(id, x, y, touchSwitch).Partner(partnerPathType, partnerRotary);
}
// The overviews' touch key 4120 over the trim knob at (111, 172): the strip state's enGainTouch,
// showing the trim (rotary 0).
constexpr SLayoutRow TrimTouchKey(int32_t pathType)
{
    return Row(4120, kUpDownBitmapButtonControl).At(112, 173).Flags(0x43804a).Images(14, 14).Bind(kBayStrip, 1).Partner(pathType, 0);
}
// A touch key on a switch of the output bay's detail state (one path), without partner.
constexpr SLayoutRow OutputBayTouchKey(int32_t id, int32_t x, int32_t y, int32_t touchSwitch)
{
    return TouchKey(id, x, y, touchSwitch).PathType(kOutputBayDetail);
}
// The plain bubble of the bay's bus-send touch switch k (60 + k) of the sends areas.
constexpr SLayoutRow BusSendTouchKey(int32_t k)
{
    return Row(4145 + k, kUpDownBitmapButtonControl).At(17, 60 + 12 * k).Flags(0x443804a).Images(143, 143).Bind(kBayDetail, 60 + k);
}

// A knob of the channel; the rows that set its path to -1 add .Path(-1).
constexpr SLayoutRow Knob(int32_t id, int32_t x, int32_t y, uint32_t flags, int32_t pathType, int32_t rotary)
{
    return Row(id, kRotaryPot).At(x, y).Flags(flags).Bind(pathType, rotary);
}

// A switch key of the channel (resource id -1): a path-forced button on the channel's switch with
// its up and down pictures. Labelled keys add .Label(string id).Colours(text, shadow) and, as
// their rows have them, .Offset(x, y) and .Glow(highlight, temporary highlight).
constexpr SLayoutRow Key(int32_t x, int32_t y, uint32_t flags, int32_t pathType, int32_t parameter, int32_t up, int32_t down)
{
    return Row(-1, kUpDownBitmapButtonControlPathForced).At(x, y).Flags(flags).Bind(pathType, -1, parameter).Images(up, down);
}
// A labelled key with white caption on a black shadow.
constexpr SLayoutRow WhiteKey(int32_t x, int32_t y, uint32_t flags, int32_t pathType, int32_t parameter, int32_t up, int32_t down,
                              int32_t label)
{
    return Key(x, y, flags, pathType, parameter, up, down).Label(label).Colours(kWhite, kBlack);
}
// A key whose row carries its own text (never a string id: label -1).
constexpr SLayoutRow TextKey(int32_t id, int32_t x, int32_t y, uint32_t flags, int32_t up, int32_t down, const char* text,
                             uint32_t colour1, uint32_t colour2)
{
    return Row(id, kUpDownBitmapButtonControlPathForced).At(x, y).Flags(flags).Images(up, down).Colours(colour1, colour2).Text(text).Label(-1);
}

// The safe keys of the overviews: lamps whose flags 0x2 use neither the caption, its colours, the
// offset nor the glow that the rows carry.
constexpr SLayoutRow SafeLamp(int32_t x, int32_t y, int32_t pathType, int32_t parameter, int32_t off, int32_t on, int32_t label,
                              int32_t dx, int32_t dy)
{
    return WhiteKey(x, y, 0x2, pathType, parameter, off, on, label).Offset(dx, dy).Glow(6043, 6044);
}

// The small white "dest" / "source" key that opens the patching page: black caption, white
// shadow, bound to nothing.
constexpr SLayoutRow PatchKey(int32_t id, int32_t x, int32_t y, int32_t label)
{
    return Row(id, kUpDownBitmapButtonControlPathForced)
        .At(x, y)
        .Flags(0x3000002)
        .Bind(-1, -1, -1)
        .Images(6446, 6447)
        .Colours(kBlack, kWhite)
        .Label(label);
}
// A read-only box that its area fills ("yu" until then), bound to nothing.
constexpr SLayoutRow ReadOnlyBox(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return Row(id, kEditBoxControl).Rect(left, top, right, bottom).Flags(0x2).Text("yu");
}
// A drop-down list of routing points, with its roll-up button and scroll bar `offset` pixels from
// its left edge; bound to nothing.
constexpr SLayoutRow RoutingList(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t offset = 140)
{
    return Row(id, kDropDownListControlInsert).Rect(left, top, right, bottom).ScrollBarAt(offset, 17).RollUpAt(offset, 0).DropDownHeight(200);
}
// A caption from the string table, drawn bold and left-aligned from its top-left point.
constexpr SLayoutRow Caption(int32_t left, int32_t top, int32_t label, uint32_t colour)
{
    return Row(-1, kStaticInternationalTextBoxControl)
        .Rect(left, top, left + 10, top + 10)
        .Flags(0x22)
        .Colour1(colour)
        .Label(label)
        .InternationalFont(true)
        .FontSize(10);
}
// The captions of the matrix and sub-mix tables also store the text box's spare value -1.
constexpr SLayoutRow StoredSpareCaption(int32_t left, int32_t top, int32_t label, uint32_t colour)
{
    return Caption(left, top, label, colour).SecondaryColour(-1);
}
constexpr uint32_t kPaleBlueCaption = 0xaad1f5feu;
constexpr uint32_t kGreyCaption = 0xaa454545u;
constexpr uint32_t kMauveCaption = 0xaa845d53u;

// The direct-input meter: meter values 0..244 over the 21 pictures 7351-7371.
constexpr SLayoutRow DirectInMeter(int32_t pathType, int32_t meter)
{
    return Row(-1, kByteDisplayControl).At(27, 259).Flags(0x0).Bind(pathType, meter).ImageRange(7351, 7371).Range(0, 244);
}
// The processing-order display (no resource id): dynamics before EQ, EQ before dynamics.
inline constexpr int32_t kProcessingOrderPictures[2] = {836, 837};
constexpr SLayoutRow ProcessingOrderDisplay(int32_t pathType, int32_t orderSwitch)
{
    return Control(kSwitchDisplayControl).At(0, 634).Flags(0x3).Bind(pathType, orderSwitch).ImageList(kProcessingOrderPictures);
}
// The horizontal gain-reduction meter (no resource id).
constexpr SLayoutRow GainReductionMeter(int32_t pathType, int32_t meter)
{
    return Control(kGenericMeterControl).At(5, 479).Flags(0x1).Bind(pathType, -1, meter).Up(1059).Range(0, 140).Meter(false, false, true, true);
}

// The eighteen group indicators of a fader area (ids 26-35 for groups 0-9, 18-25 for groups
// 10-17), unbound: the area sets them from the group memberships.
void AppendGroupIndicators(CLayoutTableBuilder& table);
// The fader 3000 (cap 6140 until the area colours it), 322 pixels of travel.
constexpr SLayoutRow Fader(int32_t pathType)
{
    return Row(3000, kBitmapFaderControl).At(136, 410).Flags(0x0).Bind(pathType, 0).Up(6140).Range(0, 322);
}
// The surround panner 15810, sized by its pad picture.
constexpr SLayoutRow SurroundPanner(int32_t pathType, int32_t parameter)
{
    return Row(15810, kSurroundPannerControl).At(18, 89).Flags(0x0).Bind(pathType, -1, parameter).Up(6564);
}

// The rows of the matrix-sends areas before their corner key: the area head, the send bars
// (rotary 4021000 + i for matrix output i, 0-23, on the send level firstLevel + i, one column at
// x 124 from y 423, 12 pixels apart; flag 0x80 draws a bar, no knob) and the bus-send touch
// bubbles that the area moves onto the framed bank.
void AppendMatrixSendsRows(CLayoutTableBuilder& table, int32_t pathType, int32_t firstLevel);

// ---- Overview areas ------------------------------------------------------------------------------
// The navigation hot spots of an overview: config (three places), dynamics, EQ (two), the matrix
// sends (the masters and sub-mix overviews, which show a matrix-send strip) and the fader.
void AppendOverviewNavigation(CLayoutTableBuilder& table, bool matrixSends);
// The bus controls that the overviews share, at the same places: trim knob, talk and link keys;
// direct-input knob and mute; the six safe lamps (EQ, dynamics, mic, auto, mute, fader on six
// consecutive switches from firstSafe); threshold knob; compressor, insert and EQ keys.
constexpr SLayoutRow OverviewTrimKnob(int32_t pathType) { return Knob(-1, 111, 172, 0x1, pathType, 0); }
constexpr SLayoutRow OverviewTalkKey(int32_t pathType, int32_t talk)
{
    return WhiteKey(167, 153, 0x2300002a, pathType, talk, 6418, 6419, 2002).Offset(-3, 0).Glow(6041, 6042);  // "TLK"
}
constexpr SLayoutRow OverviewLinkKey(int32_t pathType)
{
    return WhiteKey(167, 226, 0x2300004a, pathType, 0, 6412, 6413, 2003).Id(4204).Offset(-4, -1).Glow(6041, 6042);  // "LNK"
}
constexpr SLayoutRow OverviewDirectInKnob(int32_t pathType) { return Knob(-1, 100, 51, 0x0, pathType, 1); }
constexpr SLayoutRow OverviewDirectInMuteKey(int32_t pathType, int32_t mute)
{
    return WhiteKey(168, 74, 0x6300001a, pathType, mute, 6442, 6443, 2004).Offset(0, -1).Glow(6043, 6044);  // "MUTE"
}
void AppendOverviewSafes(CLayoutTableBuilder& table, int32_t pathType, int32_t firstSafe);
constexpr SLayoutRow OverviewThresholdKnob(int32_t id, int32_t pathType, int32_t threshold)
{
    return Knob(id, -4, 71, 0x0, pathType, threshold);
}
constexpr SLayoutRow OverviewCompressorKey(int32_t pathType, int32_t compIn)
{
    return WhiteKey(3, 58, 0x2300002a, pathType, compIn, 6424, 6425, 2076).Offset(-4, 0).Glow(6041, 6042);  // "CMP"
}
constexpr SLayoutRow OverviewInsertKey(int32_t pathType, int32_t insertIn)
{
    return WhiteKey(4, 193, 0x2300004a, pathType, insertIn, 6414, 6415, 2006).Offset(-3, 0).Glow(6041, 6042);  // "INS"
}
constexpr SLayoutRow OverviewEQKey(int32_t pathType, int32_t peqIn)
{
    return WhiteKey(4, 224, 0x2300001a, pathType, peqIn, 6416, 6417, 2007).Offset(-3, 0).Glow(6041, 6042);  // "EQ"
}

// The overviews' strip of eight matrix sends: line k has its send knob (bar display) at
// y 372 + 27k on the level firstLevel + k, its "On" and "Pre" keys one pixel lower, all sixteen
// keys on the first send's enable switch until the area rebinds the strip to the bank shown.
void AppendOverviewSendStrip(CLayoutTableBuilder& table, int32_t pathType, int32_t firstLevel, int32_t firstEnable);

// ---- Config areas --------------------------------------------------------------------------------
// The bus output: the destination list 2708 under the read-only box 2709, and the "dest" key.
void AppendBusOutRouting(CLayoutTableBuilder& table);
// The grey keys of the pairing (4204 "LNK", 4208 "COL") and the link options key 6112.
constexpr SLayoutRow PairingKey(int32_t id, int32_t x, int32_t y, int32_t pathType, int32_t parameter, int32_t label)
{
    return WhiteKey(x, y, 0x2300004a, pathType, parameter, 6412, 6413, label).Id(id).Offset(-4, -1).Glow(6041, 6042);
}
constexpr SLayoutRow kLinkOptionsKey = Row(6112, kUpDownBitmapButtonControl).At(107, 86).Flags(0x2).Unbound().Images(6440, 6441);
constexpr SLayoutRow ConfigTrimKnob(int32_t pathType) { return Knob(-1, 79, 188, 0x1, pathType, 0); }
// The phase key: a caption colour and offset but no caption.
constexpr SLayoutRow PhaseKey(int32_t pathType, int32_t phase)
{
    return Key(7, 221, 0x2300004a, pathType, phase, 6449, 6448).Colours(kWhite, kBlack).Offset(-3, -1).Glow(6043, 6044);
}
constexpr SLayoutRow ConfigDirectInKnob(int32_t pathType) { return Knob(-1, 78, 276, 0x1, pathType, 1); }
// The direct input's column of keys at x 167: MUTE, B, SOLO; and its PRE key.
void AppendDirectInKeys(CLayoutTableBuilder& table, int32_t pathType, int32_t mute, int32_t soloB, int32_t solo);
constexpr SLayoutRow GreyConfigKey(int32_t x, int32_t y, int32_t pathType, int32_t parameter, int32_t label)
{
    return WhiteKey(x, y, 0x2300010a, pathType, parameter, 6412, 6413, label).Offset(-4, -1).Glow(6041, 6042);
}
constexpr SLayoutRow DirectInPreKey(int32_t pathType, int32_t pre) { return GreyConfigKey(85, 334, pathType, pre, 2032); }  // "PRE"
// The direct input's source box and its "source" key.
void AppendDirectInSource(CLayoutTableBuilder& table);
// The six safe keys of a config area, in their push order: EQ, DYN, AUT, MTE, FDR, MIC.
void AppendConfigSafes(CLayoutTableBuilder& table, int32_t pathType, int32_t eq, int32_t dyn, int32_t aut, int32_t mte,
                              int32_t fdr, int32_t mic);
// A small blue key of a config area ("INS", the processing order).
constexpr SLayoutRow BlueConfigKey(int32_t x, int32_t y, int32_t pathType, int32_t parameter, int32_t label, int32_t dx)
{
    return WhiteKey(x, y, 0x2300004a, pathType, parameter, 6414, 6415, label).Offset(dx, -1).Glow(6043, 6044);
}
// The insert: the send's destination list 2700 under box 2703 and its "dest" key, the return's
// source box 2704 and its "source" key, the INS key.
void AppendInsertRouting(CLayoutTableBuilder& table, int32_t pathType, int32_t insertIn);
constexpr SLayoutRow DelayKnob(int32_t pathType, int32_t delay) { return Knob(-1, 41, 541, 0x0, pathType, delay).Path(-1); }
// The processing order: its display and the key on the same switch (string 2022, no English text).
void AppendProcessingOrder(CLayoutTableBuilder& table, int32_t pathType, int32_t order);
// The grey keys at the foot of the matrix and sub-mix config areas: send pans follow the channel
// pan, all contributions pre-fade, all post-fade. Their flags draw no caption.
constexpr SLayoutRow ContributionKey(int32_t x, int32_t y, int32_t pathType, int32_t parameter)
{
    return WhiteKey(x, y, 0x2, pathType, parameter, 733, 732, 2006).Offset(-3, -1).Glow(6043, 6044);
}
void AppendContributionKeys(CLayoutTableBuilder& table, int32_t pathType, int32_t pansFollow, int32_t allPre, int32_t allPost);

// ---- Dynamics areas ------------------------------------------------------------------------------
// The compressor's parameters of one bus type.
struct SCompressor
{
    int32_t pathType;
    // Switches.
    int32_t detectorMode, moreIn, knee, filtersIn, listen, filterBandwidth;
    // Rotaries.
    int32_t attack, release, threshold, ratio, makeUp, filterFrequency;
    // Meter.
    int32_t gainReduction;
};
// Rows 4-19 of a dynamics area: MODE, MOR, the five compressor knobs, KNEE, IN, LSN, MENU, WDTH,
// the filter frequency knob, the side-chain source box and key, the gain-reduction meter.
void AppendCompressorRows(CLayoutTableBuilder& table, const SCompressor& c);
// The touch keys over the knobs: threshold, release, attack, ratio, make-up, filter frequency.
void AppendCompressorTouchKeys(CLayoutTableBuilder& table, const SCompressor& c);

// ---- EQ areas ------------------------------------------------------------------------------------
// Slot s (1 = top) of the four band slots: the SHAPE key 5590 + s at its y (181, 321, 462, 601),
// the frequency, gain and width knobs 5582 + s, 5578 + s, 5586 + s 140 pixels apart from slot to
// slot, and their touch keys 4369 + 3s, 4370 + 3s, 4371 + 3s one pixel right of and below them.
// The SHAPE keys start on switch 128 of path type 1, the knobs on the bus's make-up gain; the area
// rebinds both to the bands it shows.
constexpr int32_t kShapeKeyY[5] = {0, 181, 321, 462, 601};
constexpr SLayoutRow ShapeKey(int32_t slot)
{
    return TextKey(5590 + slot, 124, kShapeKeyY[slot], 0x3200002, 733, 732, "SHAPE", kWhite, kBlack).Bind(kMicInputs, -1, 128);
}
constexpr SLayoutRow FrequencyKnob(int32_t slot, int32_t pathType, int32_t placeholder)
{
    return Knob(5582 + slot, 27, 18 + 140 * slot, 0x0, pathType, placeholder).Path(-1);
}
constexpr SLayoutRow GainKnob(int32_t slot, int32_t pathType, int32_t placeholder)
{
    return Knob(5578 + slot, 75, 67 + 140 * slot, 0x0, pathType, placeholder).Path(-1);
}
constexpr SLayoutRow WidthKnob(int32_t slot, int32_t pathType, int32_t placeholder)
{
    return Knob(5586 + slot, 10, 82 + 140 * slot, 0x0, pathType, placeholder).Path(-1);
}
constexpr SLayoutRow FrequencyTouchKey(int32_t slot) { return TouchKey(4369 + 3 * slot, 28, 19 + 140 * slot, 55); }  // enFrequencyTouch
constexpr SLayoutRow GainTouchKey(int32_t slot) { return TouchKey(4370 + 3 * slot, 76, 68 + 140 * slot, 57); }       // enGainTouch
constexpr SLayoutRow WidthTouchKey(int32_t slot) { return TouchKey(4371 + 3 * slot, 11, 83 + 140 * slot, 56); }      // enWidthTouch
// The GEQ key (insert or remove a graphic EQ of the pool), unbound.
constexpr SLayoutRow kGEQKey = TextKey(5595, 169, 292, 0x3000002, 6436, 6437, "GEQ", kBlack, kWhite).Bind(-1, -1, -1);
// After the slots: UP and DWN on the bay's band keys, the mini-rack hot spot 5596, the EQ key and
// FLAT 6113 on the EQ's in-switch (the area unbinds FLAT).
void AppendEQKeysAfterSlots(CLayoutTableBuilder& table, int32_t pathType, int32_t peqIn);

// ---- Fader areas ---------------------------------------------------------------------------------
// MUTE, B and SOLO above the fader, and the fader.
void AppendFaderKeysAndFader(CLayoutTableBuilder& table, int32_t pathType, int32_t mute, int32_t soloB, int32_t solo);
// The surround knobs (rotaries 5 to 9 of masters and sub-mixes alike).
constexpr SLayoutRow FrontDivergenceKnob(int32_t pathType) { return Knob(-1, 49, 449, 0x0, pathType, 5); }
constexpr SLayoutRow RearDivergenceKnob(int32_t pathType) { return Knob(-1, 49, 506, 0x0, pathType, 6); }
constexpr SLayoutRow FrontRearDivergenceKnob(int32_t pathType) { return Knob(-1, 3, 479, 0x0, pathType, 7); }
constexpr SLayoutRow CentreLevelKnob(int32_t pathType) { return Knob(-1, 26, 571, 0x0, pathType, 8); }
constexpr SLayoutRow SubLevelKnob(int32_t pathType) { return Knob(-1, 26, 634, 0x0, pathType, 9); }
// The image knob (rotary 4) and the pan knob (rotary 3, black pointer) of the fader areas.
constexpr SLayoutRow FaderImageKnob(int32_t pathType) { return Knob(-1, 3, 332, 0x0, pathType, 4); }
constexpr SLayoutRow FaderPanKnob(int32_t pathType) { return Knob(-1, 3, 385, 0x1, pathType, 3); }
// The orange ZOZ key of the fader areas.
constexpr SLayoutRow FaderZOZKey(int32_t pathType, int32_t zoz)
{
    return WhiteKey(11, 315, 0x2300020a, pathType, zoz, 6420, 6421, 2009).Offset(-4, -1).Glow(6041, 6042);
}

}  // namespace OutputDetailLayouts
