// Two more pages of the control gallery, built from layout records and written as PNGs: the
// meters, value displays, texts, tabs, value and colour controls and the chart; and the graph
// controls, routing controls, animation and effect-slot thumbnails. Each control is given a
// plausible value through the parameter store.

#include "ControlFactory.h"
#include "GalleryPage.h"
#include "DC.h"
#include "GenericMiniEffectsContainer.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "GraphControls.h"
#include "HeadlessPool.h"
#include "ImageListDisplays.h"
#include "Meters.h"
#include "SharedMemoryComms.h"
#include "RoutingAndAnimationControls.h"
#include "TextAndPictureControls.h"
#include "ValueControls.h"
#include "View.h"
#include "PictureTool.h"

#include <vector>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace
{
using gallery::Build;
using gallery::CGalleryPage;
using gallery::Find;
using gallery::Record;

const int kValuesPage = 9710;
const int kGraphsPage = 9720;
const int kMiniEffectsPage = 9730;

void AddImages(CGlobalResourceDescriptor& r, int first, int count)
{
    for (int i = 0; i < count; ++i)
        r.AddImageToList(first + i);
}

CBMAContainer& Store() { return *m_cbaConsoleData; }

void Rotary(int pt, int path, int p, float v)
{
    Store().SetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pt), path, p, v, false, false);
}
void Integer(int pt, int path, int p, int v)
{
    Store().SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pt), path, p, v, false, false);
}
void Meter(int pt, int path, int p, unsigned char v)
{
    Store().SetPPC(enPPCMeterMessage, static_cast<tagenVirtualPathType>(pt), path, p, v, false, false);
}

void ValuesLayout(CGlobalResourceList& list)
{
    const int P = kValuesPage;
    // Bar meters on meter bytes 0..7 of input 0..7.
    for (int i = 0; i < 4; ++i)
    {
        CGlobalResourceDescriptor r = Record(P, 17, 100 + i, 40 + 40 * i, 40, enVirtualMicInputs, i, 0);
        r.SetMeterPeakDisplay(true);
        r.SetPeakDecay(true);
        r.SetControlRange(0, 244);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 23, 110, 210, 40, enVirtualMicInputs, 4, 0);
        r.SetControlRange(0, 255);
        r.SetPeakDecay(true);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 18, 111, 260, 40, enVirtualMicInputs, 5, 0);
        r.SetMeterBaseImageID(11172);
        r.SetFlags(16);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 25, 112, 380, 40, enVirtualMicInputs, 6, 0);
        r.SetUpBitmapID(1062);
        r.SetControlRange(0, 244);
        r.SetMeterPeakDisplay(true);
        r.SetPeakDecay(true);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 25, 113, 420, 40, enVirtualMicInputs, 7, 0);
        r.SetUpBitmapID(6586);
        r.SetFlags(1);
        r.SetControlRange(0, 244);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 52, 114, 420, 90, enVirtualMicInputs, 2, 0);
        AddImages(r, 7351, 21);
        r.AddImageToList(7351);
        r.SetControlRange(0, 244);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 53, 115, 500, 90, enVirtualMicInputs, 3, 0);
        AddImages(r, 7351, 21);
        r.AddImageToList(7351);
        r.SetControlRange(0, 244);
        for (double v : {-30, -18, -10, -4, 0, 3, 6, 9, 12, 15, 18})
            r.m_adScaleX.Add(v);
        list.Add(r);
    }
    // Byte displays: linear, breakpoints and XY over the direct-meter frames.
    {
        CGlobalResourceDescriptor r = Record(P, 30, 120, 580, 90, enVirtualMicInputs, 1, 0);
        AddImages(r, 7351, 21);
        r.SetControlRange(0, 244);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 51, 121, 660, 90, enVirtualMicInputs, 2, 0);
        AddImages(r, 7351, 21);
        r.SetControlRange(0, 244);
        for (double v : {-30, -18, -10, -4, 0, 3, 6, 9, 12, 15, 18})
            r.m_adScaleX.Add(v);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 54, 122, 740, 90, enVirtualMicInputs, 3, 0);
        AddImages(r, 7351, 21);
        r.SetControlRange(0, 173);
        for (double v : {0, 80, 100, 120, 136, 148, 152, 156, 160, 164, 168, 172, 173})
            r.m_adScaleX.Add(v);
        for (double v : {0, 3, 5, 7, 9, 11, 12, 13, 14, 16, 18, 19, 20})
            r.m_adScaleY.Add(v);
        list.Add(r);
    }
    // Integer (LED frames), switch, float (pointer frames) displays.
    {
        CGlobalResourceDescriptor r = Record(P, 7, 130, 820, 90, enVirtualMicInputs, 0, 2);
        AddImages(r, 7373, 4);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 10, 131, 880, 90, enVirtualMicInputs, 0, 10);
        r.AddImageToList(4369);
        r.AddImageToList(4368);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 11, 132, 900, 160, enVirtualMicInputs, 0, 2);
        AddImages(r, 7378, 270);
        list.Add(r);
    }
    // Crossover counters: the page's and the rack slot's, each a digit strip under its window.
    {
        CGlobalResourceDescriptor r = Record(P, 57, 133, 580, 40);
        r.SetRightBottom(CPoint(656, 56));
        r.SetUpBitmapID(4379);
        r.SetDownBitmapID(4380);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 57, 134, 670, 44);
        r.SetRightBottom(CPoint(708, 52));
        r.SetUpBitmapID(4381);
        r.SetDownBitmapID(4382);
        list.Add(r);
    }
    // Texts: bound name, name on its colour, international caption.
    {
        CGlobalResourceDescriptor r = Record(P, 24, 140, 40, 200, enVirtualMicInputs, 0, 0);
        r.SetRightBottom(CPoint(160, 220));
        r.SetText("layout");
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 20, 141, 180, 200, enVirtualMicInputs, 1, 0);
        r.SetRightBottom(CPoint(300, 220));
        r.SetSecondaryParameter(3);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 35, 142, 320, 200);
        r.SetRightBottom(CPoint(520, 220));
        r.SetText("International caption");
        r.m_bInternationalText = true;
        r.m_nFontSize = 14;
        r.SetColourParameter1(0xFF40C0FFul);
        r.SetFlags(0x01 | 0x02 | 0x20);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 36, 143, 40, 240);
        AddImages(r, 6607, 8);  // the patching page's source tabs
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 19, 144, 560, 240);
        r.SetUpBitmapID(6521);
        list.Add(r);
    }
    // Colour picker (opened below), chips, spinner, float button, level light.
    {
        CGlobalResourceDescriptor r = Record(P, 16, 150, 40, 420, enVirtualMicInputs, 0, 3);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 38, 151, 180, 420, enVirtualMicInputs, 1, 3);
        AddImages(r, 179, 16);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 40, 152, 260, 420, enVirtualMicInputs, 2, 3);
        AddImages(r, 179, 16);
        list.Add(r);
    }
    list.Add(Record(P, 32, 153, 340, 420));
    {
        CGlobalResourceDescriptor r = Record(P, 29, 154, 400, 420, enVirtualMicInputs, 0, 4);
        r.AddImageToList(4369);
        r.AddImageToList(4368);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 33, 155, 480, 420, enVirtualMicInputs, 0, 1);
        r.SetUpBitmapID(4369);
        r.SetDownBitmapID(4370);
        list.Add(r);
    }
    // Chart, progress bar, status bar.
    {
        CGlobalResourceDescriptor r = Record(P, 34, 160, 560, 420);
        r.SetRightBottom(CPoint(860, 540));
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 37, 161, 40, 600);  // a file manager use meter
        r.SetUpBitmapID(1689);
        r.SetDownBitmapID(1688);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 41, 162, 5, 737);  // the main screen's status bar
        r.SetRightBottom(CPoint(1019, 762));
        r.SetUpBitmapID(1450);
        r.SetDownBitmapID(1449);
        list.Add(r);
    }
}

void GraphsLayout(CGlobalResourceList& list)
{
    const int P = kGraphsPage;
    const int fx = enVirtualInternalFX;
    // The smart dynamics page's two groups as the page places them, side by side: the transient
    // group (output track and handle, pad with its puck, balance track and handle) and the loudness
    // group (ring slider on the output track, loudness handle around its dial). The page's
    // background draws the tracks; here bitmap displays stand in for it.
    const struct
    {
        int kind, track, x, y;
    } sliders[4] = {{3324, 3324, 0, 165}, {3323, 3323, 10, 396}, {3325, 3324, 400, 165}, {3326, 3327, 460, 230}};
    for (int i = 0; i < 4; ++i)
    {
        CGlobalResourceDescriptor track = Record(P, 19, 190 + i, sliders[i].x, sliders[i].y);
        track.SetUpBitmapID(sliders[i].track);
        track.SetFlags(0x02);  // blended: the tracks are grooves on transparent ground
        list.Add(track);
        CGlobalResourceDescriptor r = Record(P, 56, 200 + i, sliders[i].x, sliders[i].y, fx, 2, 0);
        r.SetUpBitmapID(sliders[i].kind);
        list.Add(r);
    }
    {
        // The pad draws its puck only; its markings belong to the page's background.
        CGlobalResourceDescriptor r = Record(P, 55, 221, 67, 202, fx, 1, 0);
        r.SetUpBitmapID(6564);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 45, 210, 790, 200);
        r.SetUpBitmapID(6564);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 46, 211, 20, 10);
        r.SetUpBitmapID(2052);
        list.Add(r);
    }
    for (int i = 0; i < 3; ++i)
    {
        CGlobalResourceDescriptor r = Record(P, 58, 212 + i, 0, 0);
        r.SetUpBitmapID(3328);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor pad = Record(P, 19, 195, 790, 10);
        pad.SetUpBitmapID(6564);
        list.Add(pad);
        CGlobalResourceDescriptor r = Record(P, 42, 220, 790, 10, enVirtualMicInputs, 0, 5);
        r.SetUpBitmapID(6564);
        list.Add(r);
    }
    for (int i = 0; i < 3; ++i)
    {
        CGlobalResourceDescriptor r = Record(P, 39, 230 + i, 20 + 52 * i, 560);
        AddImages(r, 4368, 3);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 26, 233, 200, 560, enVirtualMicInputs, 0, 10);
        AddImages(r, 7351, 21);
        r.SetAnimationTime(2.f);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(P, 59, 234, 20, 10);
        r.SetRightBottom(CPoint(739, 148));
        list.Add(r);
    }
}

// A few mini-view records standing in for those the effect pages add: two delay knobs and the
// HRV6 title box.
void AddGalleryMiniViews()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    for (int i = 0; i < 2; ++i)
    {
        CGlobalResourceDescriptor knob = Record(505, 1, 50500 + i, 150 + 60 * i, 12, enVirtualInternalFX, -1, 1 + i);
        list.Add(knob);
    }
    CGlobalResourceDescriptor title = Record(563, 24, 66182, 14, 8, enVirtualInternalFX, -1, -1);
    title.SetRightBottom(CPoint(214, 28));
    list.Add(title);
}

const char* const kGalleryPresets[3] = {"HRV6HD Large Hall", "Vocal Plate", "Drum Hangar"};

// Eight effect slots where the effects rack places them: the HRV6 with its preset title, the
// tape-saturation animation, a delay, the spectrum analyser, the smart dynamics, an automixer, the
// Bassgrim and an empty slot.
void MiniEffectsLayout(CGlobalResourceList& list)
{
    CGenericMiniEffectsContainer::RegisterMiniDialogControls(&AddGalleryMiniViews);
    CGenericMiniEffectsContainer::SetHRV6PresetNames(kGalleryPresets, 3);
    const int effects[8] = {32, 24, 2, 28, 25, 30, 20, -1};
    for (int i = 0; i < 8; ++i)
    {
        CGlobalResourceDescriptor r = Record(kMiniEffectsPage, 28, 240 + i, 218, 95 + 73 * i, -1, 4 + i, -1);
        r.SetUpBitmapID(1694);
        list.Add(r);
        Integer(enVirtualInternalFX, 4 + i, 0, effects[i]);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Made before anything can return: the store made its shared memory before main.
    testsupport::CPrivateSharedMemory sharedMemory;
    std::vector<std::string> arguments;
    const int status = testsupport::PictureToolArguments(argc, argv, "usage: controls_showcase_values <data folder> <values.png> <graphs.png> <effects.png>", 4, 4, arguments);
    if (status >= 0)
        return status;
    const std::string values = std::filesystem::absolute(argv[2]).string();
    const std::string graphs = std::filesystem::absolute(argv[3]).string();
    const std::string effects = std::filesystem::absolute(argv[4]).string();
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why))
    {
        std::fprintf(stderr, "controls_showcase_values: no GL context: %s\n", why.c_str());
        return 1;
    }
    ControlFactoryCreator::Register();
    CBMAContainer& store = Store();

    // ---- values page ----
    const unsigned char levels[8] = {200, 150, 120, 60, 230, 70, 180, 122};
    for (int i = 0; i < 8; ++i)
        Meter(enVirtualMicInputs, i, 0, levels[i]);
    store.SetPPC(enPPCSwitchMessage, enGlobals, 0, 1, 1, false, false);  // peak lines on
    Rotary(enGlobals, 0, 3, 1.0f);                                      // peaks held
    ZevGConsoleString name{};
    std::strncpy(name.m_szString, "Lead Vocal", sizeof name.m_szString);
    store.SetPPC(enPPCStringMessage, enVirtualMicInputs, 0, 0, name, false, false);
    std::strncpy(name.m_szString, "Bass DI", sizeof name.m_szString);
    store.SetPPC(enPPCStringMessage, enVirtualMicInputs, 1, 0, name, false, false);
    Integer(enVirtualMicInputs, 1, 3, int(CColourPicker::st_aclr[0][2]));
    Integer(enVirtualMicInputs, 2, 3, int(CColourPicker::st_aclr[1][1]));
    Integer(enVirtualMicInputs, 0, 2, 2);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 10, 1, false, false);
    Rotary(enVirtualMicInputs, 0, 2, 0.6f);
    Rotary(enVirtualMicInputs, 0, 4, 1.0f);
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 1, 0.8f, false, false);

    CGlobalResourceList& list = *GetGlobalResourceList();
    ValuesLayout(list);
    CGalleryPage valuesPage(kValuesPage);
    valuesPage.m_fnAfterPaint = [&](CDC*) {};
    bool saved = false;
    {
        Build(valuesPage);
        // Displays whose records carry no path get it from their owner.
        for (long id : {120L, 121L, 122L, 131L, 132L})
            if (CWnd* w = valuesPage.GetDynamicResource(id))
                w->forwardshimSetPath(id == 131 || id == 132 ? 0 : int(id - 119));
        for (int i = 0; i < 320; ++i)  // the film-strip meters settle after 300 updates
            valuesPage.OnUpdateControlWithGlobalData();
        const float crossovers[2] = {0.5f, 0.75f};  // 520 Hz and 2162 Hz
        for (int i = 0; i < 2; ++i)
            if (auto* sprite = Find<NumberSprite>(valuesPage, 133 + i))
            {
                sprite->SetValueRange(30.f, 9000.f);
                sprite->SetNumberOfDigits(4);
                sprite->SetSpriteValue(crossovers[i], 1);
            }
        if (auto* chart = Find<CChartControl>(valuesPage, 160))
        {
            chart->OnPaint(nullptr);
            for (unsigned i = 0; i < chart->GetCount(); ++i)
            {
                chart->AddPoint(int(50 + 45 * std::sin(i * 0.12)));
                chart->Scroll();
            }
        }
        if (auto* picker = Find<CColourPicker>(valuesPage, 150))
        {
            picker->EnableHasShowColourSelection(true);
            picker->m_nSelectedRow = 1;
            picker->m_nSelectedColumn = 1;
            picker->SetFocus(true);
            picker->m_nHoverRow = 2;
            picker->m_nHoverColumn = 3;
        }
        if (auto* progress = Find<CProgressBarControl>(valuesPage, 161))
            progress->m_fPercentage = 62.5f;
        if (auto* status = Find<CNRTStatusBarControl>(valuesPage, 162))
        {
            status->m_strStatus = "Saving show";
            status->m_strSecondText = "Scene 12 of 40";
            status->m_fPercentage = 30.f;
        }
        if (auto* tabs = Find<CTabControl>(valuesPage, 143))
        {
            // The tab widths the patching page gives its source strip.
            const int widths[8] = {70, 67, 58, 64, 77, 63, 45, 40};
            for (int i = 0, x = 0; i < 8; x += widths[i], ++i)
                tabs->SetElementTabWidth(i, x, widths[i]);
            tabs->m_nSelectedTab = 1;
            if (tabs->m_anIndicators.GetSize() > 2)
                tabs->m_anIndicators[2] = 1;
        }
        CDC dc(nullptr);
        RenderTest::ClearFrame(0, 0, 0);
        valuesPage.OnPaint(&dc);
        valuesPage.OnPaintAlpha(&dc);
        // Windows with the focus (the open palette) paint after the tree, as in the frame.
        CWnd::ForEachFocusedWindow([&](CWnd* w) { return w->OnPaint(&dc) || true; });
        saved = RenderTest::SaveFramePNG(values);
    }
    std::printf("%s %s\n", saved ? "wrote" : "could not write", values.c_str());

    // ---- graphs page ----
    const int fx = enVirtualInternalFX;
    Rotary(fx, 2, 1, 0.3f);  // the circular sliders edit slot 2
    Rotary(fx, 2, 2, 0.7f);
    Rotary(fx, 2, 5, 0.5f);
    for (int b = 0; b < 4; ++b)  // the dynamic EQ of slot 0: four bands across the range
    {
        Rotary(fx, 0, 10 * b + 0, 1.f);
        Rotary(fx, 0, 10 * b + 1, 0.3f);
        Rotary(fx, 0, 10 * b + 3, 0.15f + 0.23f * b);
        Rotary(fx, 0, 10 * b + 4, 0.8f);
        Rotary(fx, 0, 10 * b + 5, 0.f);
        Rotary(fx, 0, 10 * b + 7, b % 2 ? 1.f : 0.f);
        Meter(fx, 0, 20 + b, static_cast<unsigned char>(b % 2 ? 200 : 110));
    }
    Rotary(fx, 1, 3, 0.7f);
    Rotary(fx, 1, 4, 0.35f);
    Rotary(enVirtualMicInputs, 0, 5, 0.3f);
    Rotary(enVirtualMicInputs, 0, 6, 0.25f);
    Rotary(enVirtualMicInputs, 0, 7, 0.5f);
    Integer(enGlobals, 0, 107, 3);
    Rotary(fx, 7, 53, 0.5f);
    Rotary(fx, 6, 21, 0.f);
    GraphsLayout(list);
    CGalleryPage graphsPage(kGraphsPage);
    {
        Build(graphsPage);
        if (auto* graph = Find<CDynamicEQGraphControl>(graphsPage, 211))
            graph->forwardshimSetPath(0);
        for (int i = 0; i < 3; ++i)
            graphsPage.OnUpdateControlWithGlobalData();
        if (auto* fade = Find<CCrossFadeGraphControl>(graphsPage, 210))
        {
            fade->m_uOutTime = 10;
            fade->m_uInTime = 6;
            fade->m_dOutKneeX = 0.6;
            fade->m_dOutKneeY = 0.3;
            fade->m_dInKneeX = 0.4;
            fade->m_dInKneeY = 0.7;
            fade->m_strLabel = "X-fade";
        }
        GraphControlPoint* points[3] = {Find<GraphControlPoint>(graphsPage, 212), Find<GraphControlPoint>(graphsPage, 213),
                                        Find<GraphControlPoint>(graphsPage, 214)};
        for (int i = 0; i < 3; ++i)
            if (points[i])
            {
                points[i]->setBounds(CRect(60, 20, 700, 130));
                points[i]->setWidthBarImage(5228);
                points[i]->setWidthBarEdgeImage(5229);
                points[i]->setPosition(100.f + 200.f * i, 0.3f + 0.2f * i);
                points[i]->setWidth(0.2f + 0.3f * i);
                points[i]->setManualPaint(true);
            }
        if (auto* routing = Find<CRoutingDisplayControl>(graphsPage, 231))
            routing->m_nState = 1;
        if (auto* routing = Find<CRoutingDisplayControl>(graphsPage, 232))
        {
            routing->m_bUseImageList = false;
            routing->m_nState = 2;
        }
        CRoutingControlBase tree(&graphsPage);
        tree.OnPostCreate();
        tree.OnInit();
        tree.OnLButtonDown(CPoint(305, 705));  // unfold the external boxes
        tree.m_ExternalDevices.m_aBoxes[8].OnLButtonDown(tree.m_ExternalDevices.m_aBoxes[8].GetWindowRect().TopLeft());
        graphsPage.m_fnAfterPaint = [&](CDC* dc) {
            for (GraphControlPoint* p : points)
                if (p)
                    p->customPaint(dc);
            tree.OnPaint(dc);
        };
        CDC dc(nullptr);
        RenderTest::ClearFrame(0, 0, 0);
        graphsPage.OnPaint(&dc);
        graphsPage.OnPaintAlpha(&dc);
        saved = RenderTest::SaveFramePNG(graphs) && saved;
        std::printf("%s %s\n", saved ? "wrote" : "could not write", graphs.c_str());
        for (int i = 0; i < graphsPage.GetChildCount(); ++i)
        {
            CWnd* w = graphsPage.GetChild(i);
            const CRect& r = w->GetWindowRect();
            std::printf("%-30s id %3ld  (%4d, %4d, %4d, %4d)\n", w->GetObjectName().c_str(), w->GetResourceID(), r.left,
                        r.top, r.right, r.bottom);
        }
    }
    // ---- effect-slot thumbnails ----
    Rotary(enVirtualInternalFX, 6, 21, 1.f);
    Rotary(enVirtualInternalFX, 4, 53, 1.5f / 49.f);
    Rotary(enVirtualInternalFX, 6, 1, 0.25f);
    Rotary(enVirtualInternalFX, 6, 2, 0.8f);
    MiniEffectsLayout(list);
    g_nGlobalGUIBayNumber = 1;  // the mini views' records place their controls for bay 1
    {
        CGalleryPage effectsPage(kMiniEffectsPage);
        Build(effectsPage);
        effectsPage.OnUpdateControlWithGlobalData();
        CDC dc(nullptr);
        RenderTest::ClearFrame(0, 0, 0);
        effectsPage.OnPaint(&dc);
        saved = RenderTest::SaveFramePNG(effects) && saved;
        std::printf("%s %s\n", saved ? "wrote" : "could not write", effects.c_str());
    }
    for (int i = 0; i < valuesPage.GetChildCount(); ++i)
    {
        CWnd* w = valuesPage.GetChild(i);
        const CRect& r = w->GetWindowRect();
        std::printf("%-30s id %3ld  (%4d, %4d, %4d, %4d)\n", w->GetObjectName().c_str(), w->GetResourceID(), r.left,
                    r.top, r.right, r.bottom);
    }
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return saved ? 0 : 1;
}
