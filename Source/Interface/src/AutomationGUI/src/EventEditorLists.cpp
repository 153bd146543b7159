#include "EventEditorLists.h"

#include <initializer_list>

#include "AutoListEvents.h"
#include "GraphControls.h"
#include "ListBox.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace EventEditorLists
{
namespace
{
struct SItem
{
    const char* text;
    int data;
};

constexpr int kNameBox = 7955;
constexpr int kCrossfadeGraph = 18100;
constexpr int kDownFadeTime = 18103, kUpFadeTime = 18104;
constexpr int kDownCurveTime = 18105, kDownCurveTravel = 18106;
constexpr int kUpCurveTime = 18107, kUpCurveTravel = 18108;
// The editors' default crossfade: both fades 1000 ms, both curve points at half the time, the down
// curve at 20 % and the up curve at 80 % of the travel.
constexpr int kDefaultFadeTime = 1000;
constexpr double kDefaultCurveTime = 50.0;
constexpr double kDefaultDownTravel = 20.0;
constexpr double kDefaultUpTravel = 80.0;

CListBox* List(CWnd& editor, int id) { return dynamic_cast<CListBox*>(editor.GetDynamicResource(id)); }

void AddItems(CWnd& editor, int id, std::initializer_list<SItem> items)
{
    for (const SItem& item : items)
        AddListBoxItem(editor, id, item.text, item.data);
}

// `count` items of data first .. first + count - 1, each text the format of data + textOffset.
void AddCounted(CWnd& editor, int id, const char* format, int first, int count, int textOffset)
{
    for (int data = first; data < first + count; ++data)
    {
        CStdStr<char> text;
        text.Format(format, data + textOffset);
        AddListBoxItem(editor, id, text, data);
    }
}

// The 88 notes of a piano keyboard, A0 (21) to C7 (108).
void AddNotes(CWnd& editor, int id)
{
    for (int note = 21; note <= 108; ++note)
        AddListBoxItem(editor, id, CMidiEvent::GetNoteName(static_cast<unsigned char>(note)), note);
}

const std::initializer_list<SItem> kCommandsWithoutPitchWheel = {
    {"Note Off", 0x80}, {"Note On", 0x90}, {"Aftertouch", 0xA0}, {"Pressure", 0xD0}, {"Control Change", 0xB0},
    {"Program Change", 0xC0}};
const std::initializer_list<SItem> kControllers = {{"All Notes Off", 123}, {"Reset All", 121}};
const std::initializer_list<SItem> kGPIOLevels = {{"Static High", 0}, {"Static Low", 1}};
const std::initializer_list<SItem> kGPIOTimes = {{"1 ms", 0}, {"10 ms", 1}, {"100 ms", 2}, {"1 s", 3}, {"10 s", 4}};

// IO ID 1 .. IO ID 17 (0 .. 16), then the front-of-house port (17).
void AddTriggerEditorPorts(CWnd& editor, int id)
{
    AddCounted(editor, id, "IO ID %d", 0, 17, 1);
    AddListBoxItem(editor, id, "FOH MIDI PORT", 17);
}

void AddVelocities(CWnd& editor, int id) { AddCounted(editor, id, "Velocity %d", 0, 128, 0); }
void AddPressures(CWnd& editor, int id) { AddCounted(editor, id, "Pressure %d", 0, 128, 0); }

void SetFadeBoxText(CWnd& editor, int id, const char* format, double value, bool integer)
{
    CWnd* box = editor.GetDynamicResource(id);
    if (box == nullptr)
        return;
    CStdStr<char> text;
    if (integer)
        text.Format(format, static_cast<int>(value));
    else
        text.Format(format, value);
    box->SetWindowText(text);
}

void SetFadeBoxLook(CWnd& editor, int id, unsigned long colour)
{
    auto* box = dynamic_cast<CTextBox*>(editor.GetDynamicResource(id));
    if (box == nullptr)
        return;
    box->m_ulTextColour = colour;
    box->m_bUseTextColour = true;
    if (CUTF8StringTable* table = GetUTFTable())
        box->SetFont(table->LookupFont(table->m_nLanguage, 12, true, false));
    box->SetTransparent(false);
    box->m_bDrawBackGround = true;
    box->SetBackGroundColour(kFadeBoxBackground);
    // Its own colour shows on the dark background only without the automatic contrast.
    box->m_bAutoContrastText = false;
    box->m_nMaxChars = 255;
}

void SetNameBoxLength(CWnd& editor)
{
    if (auto* name = dynamic_cast<CTextBox*>(editor.GetDynamicResource(kNameBox)))
        name->m_nMaxChars = 255;
}
}  // namespace

void InitListBox(CWnd& editor, int id)
{
    CListBox* list = List(editor, id);
    if (list == nullptr)
        return;
    list->SetSel(0);
    if (CUTF8StringTable* table = GetUTFTable())
        list->SetFont(table->LookupFont(table->m_nLanguage, 1));
    list->SetSuppressCurrentSelection(false);
    list->m_bAlphaText = false;
    list->FillCurrentSelection(true);
}

void AddListBoxItem(CWnd& editor, int id, CStdStr<char> const& text, int data)
{
    if (CListBox* list = List(editor, id))
        list->AddItem(text, data, kItemColour);
}

void InitTriggerEventEditorLists(CWnd& editor)
{
    SetNameBoxLength(editor);
    for (int id : {7936, 7937, 7938, 7941, 7942, 7943, 7944, 7945, 7946, 7947, 7948, 7949, 7950, 7951, 7952, 7975,
                   7952, 18101, 18102, 7961, 7962, 7963, 7964, 7965, 7966, 7967, 7968, 7969, 7970, 7971, 7972, 7973,
                   7974, 7960})
        InitListBox(editor, id);

    AddItems(editor, 7960, {{"Midi TX ", 1}, {"GPIO TX", 2}, {"Last", 3}, {"Next", 4}, {"Now", 5}, {"Jump", 6},
                            {"Note", 7}, {"Crossfade", 8}});
    AddItems(editor, 7975, {{"Scene 1", 0}, {"Scene 2", 1}, {"Scene 3 ", 2}, {"Scene 4 ", 3}});
    AddItems(editor, 7936, kCommandsWithoutPitchWheel);
    AddListBoxItem(editor, 7936, "Pitch Wheel", 0xE0);
    AddListBoxItem(editor, 7937, "Any Midi Channel", kAnyItem);
    AddCounted(editor, 7937, "Channel %d", 0, 16, 1);
    AddListBoxItem(editor, 7938, "Any IO Box", kAnyItem);
    AddTriggerEditorPorts(editor, 7938);
    AddVelocities(editor, 7941);
    AddNotes(editor, 7942);
    AddCounted(editor, 7943, "Program %d", 0, 128, 1);
    AddListBoxItem(editor, 7944, "Pitch", 0);
    AddItems(editor, 7945, kControllers);
    AddListBoxItem(editor, 7946, "Zero", 0);
    AddPressures(editor, 7947);
    AddListBoxItem(editor, 7948, "Any IO Box", kAnyItem);
    AddTriggerEditorPorts(editor, 7948);
    AddListBoxItem(editor, 7949, "Any Contact", kAnyItem);
    AddCounted(editor, 7949, "Closure %d", 0, 8, 1);
    AddItems(editor, 7950, kGPIOLevels);
    AddItems(editor, 7951, kGPIOTimes);
    AddItems(editor, 7952, {{"Scene Entry", 0}, {"Scene Exit", 1}, {"Scene Recall", 2}, {"Scene Entry And Recall", 3},
                            {"Scene Entry And Exit", 4}, {"Scene Entry,Exit And Recall", 5}});

    AddTriggeredItems(editor);

    for (int id : {kDownFadeTime, kDownCurveTime, kDownCurveTravel})
        SetFadeBoxLook(editor, id, kDownFadeColour);
    for (int id : {kUpFadeTime, kUpCurveTime, kUpCurveTravel})
        SetFadeBoxLook(editor, id, kUpFadeColour);
}

void AddTriggeredItems(CWnd& editor)
{
    AddItems(editor, 7969, kCommandsWithoutPitchWheel);
    AddCounted(editor, 7970, "Channel %d", 0, 16, 1);
    AddTriggerEditorPorts(editor, 7968);
    AddVelocities(editor, 7962);
    AddNotes(editor, 7961);
    AddCounted(editor, 7963, "Program %d", 0, 128, 1);
    AddListBoxItem(editor, 7964, "Pitch", 0);
    AddItems(editor, 7965, kControllers);
    AddListBoxItem(editor, 7966, "Zero", 0);
    AddPressures(editor, 7967);
    AddTriggerEditorPorts(editor, 7971);
    AddItems(editor, 7972, {{"Closure 1", 0}, {"Closure 2", 1}, {"Closure 3", 2}, {"Closure 4", 3}, {"Closure 5", 4},
                            {"Closure 6", 5}, {"Closure 7", 6}, {"Closure 8", 7}});
    AddItems(editor, 7973, kGPIOLevels);
    AddItems(editor, 7974, kGPIOTimes);
    AddItems(editor, 18102, {{"Fader", 0}, {"Pan", 1}, {"image/front back", 2}, {"Front Div", 3}, {"Rear Div", 4},
                             {"F-R div", 5}, {"Centre", 6}, {"Sub", 7}, {"Mute", 8}});

    SetFadeBoxText(editor, kDownFadeTime, "%d", kDefaultFadeTime, true);
    SetFadeBoxText(editor, kUpFadeTime, "%d", kDefaultFadeTime, true);
    SetFadeBoxText(editor, kDownCurveTime, "%f", kDefaultCurveTime, false);
    SetFadeBoxText(editor, kUpCurveTime, "%f", kDefaultCurveTime, false);
    SetFadeBoxText(editor, kDownCurveTravel, "%f", kDefaultDownTravel, false);
    SetFadeBoxText(editor, kUpCurveTravel, "%f", kDefaultUpTravel, false);
    // The graph shows the same crossfade as fractions: the down curve is its out knee, the up
    // curve its in knee.
    if (auto* graph = dynamic_cast<CCrossFadeGraphControl*>(editor.GetDynamicResource(kCrossfadeGraph)))
    {
        graph->m_dOutKneeX = kDefaultCurveTime / 100.0;
        graph->m_dOutKneeY = kDefaultDownTravel / 100.0;
        graph->m_dInKneeX = kDefaultCurveTime / 100.0;
        graph->m_dInKneeY = kDefaultUpTravel / 100.0;
        graph->m_uOutTime = kDefaultFadeTime;
        graph->m_uInTime = kDefaultFadeTime;
    }
}

void InitSceneMidiEditorLists(CWnd& editor)
{
    SetNameBoxLength(editor);
    const struct
    {
        int id;
        void (*fill)(CWnd&);
    } lists[] = {
        {7936, [](CWnd& e) { AddItems(e, 7936, kCommandsWithoutPitchWheel); }},
        {7937, [](CWnd& e) { AddCounted(e, 7937, "Channel %d", 0, 16, 1); }},
        {7938, [](CWnd& e) { AddCounted(e, 7938, "SB92 %d", 0, 18, 1); }},
        {7941, [](CWnd& e) { AddVelocities(e, 7941); }},
        {7942, [](CWnd& e) { AddNotes(e, 7942); }},
        {7943, [](CWnd& e) { AddCounted(e, 7943, "Program %d", 0, 128, 0); }},
        {7944, [](CWnd& e) { AddListBoxItem(e, 7944, "Pitch", 0); }},
        {7945, [](CWnd& e) { AddItems(e, 7945, kControllers); }},
        {7946, [](CWnd& e) { AddListBoxItem(e, 7946, "Zero", 0); }},
        {7947, [](CWnd& e) { AddPressures(e, 7947); }},
        {7948, [](CWnd& e) { AddCounted(e, 7948, "SB92 %d", 0, 18, 1); }},
        {7949, [](CWnd& e) { AddCounted(e, 7949, "Closure %d", 0, 8, 1); }},
        {7950, [](CWnd& e) { AddItems(e, 7950, kGPIOLevels); }},
        {7951, [](CWnd& e) { AddItems(e, 7951, kGPIOTimes); }},
        {7952, [](CWnd& e) { AddItems(e, 7952, {{"Autonext", 0}, {"Scene Jump", 1}, {"Notes Event", 2}}); }},
        {7953, [](CWnd& e) {
             for (int n = 0; n < 5; ++n)
                 AddListBoxItem(e, 7953, "Scene XX", 0);
         }},
    };
    for (const auto& list : lists)
    {
        list.fill(editor);
        InitListBox(editor, list.id);
    }
}
}  // namespace EventEditorLists
