// Builds one page with one of each core control from layout records (plus the two scroll bars,
// which pages place by code), paints it headless and writes the frame as a PNG.
//
//   controls_showcase <data folder> <output.png>

#include "BitmapButton.h"
#include "Button.h"
#include "ControlFactory.h"
#include "DC.h"
#include "Fader.h"
#include "GlobalResourceDescriptor.h"
#include "HeadlessPool.h"
#include "RotaryPot.h"
#include "ScrollBar.h"
#include "SharedMemoryComms.h"
#include "View.h"
#include "PictureTool.h"

#include <vector>

#include <cstdio>
#include <filesystem>

namespace
{
const int kShowcasePage = 9700;

CGlobalResourceDescriptor Record(int type, int id, int x, int y)
{
    CGlobalResourceDescriptor r;
    r.SetParentID(kShowcasePage);
    r.SetResourceType(type);
    r.SetResourceID(id);
    r.SetTopLeft(CPoint(x, y));
    r.SetPathType(enVirtualMicInputs);
    r.SetPath(0);
    return r;
}

class CShowcasePage : public CView
{
public:
    CBitmapScrollBar m_VerticalBar;
    CBitmapScrollBar m_HorizontalBar;
    CButton m_PlainButton;

    void OnPostCreate() override
    {
        AddWndDynamicResources(kShowcasePage);
        CRect plain(40, 600, 160, 630);
        CStdStr<char> text("CButton");
        AddObjectMapRelative(&m_PlainButton, plain, text, 0);
        CRect vertical(900, 60, 964, 400);
        CStdStr<char> none;
        AddObjectMapRelative(&m_VerticalBar, vertical, none, 0);
        m_HorizontalBar.m_bHorizontal = true;
        CRect horizontal(500, 600, 900, 624);
        AddObjectMapRelative(&m_HorizontalBar, horizontal, none, 0);
        m_VerticalBar.SetRange(0, 10);
        m_VerticalBar.SetPosition(4);
        m_HorizontalBar.SetRange(0, 10);
        m_HorizontalBar.SetPosition(7);
    }
    bool OnPaint(CDC* dc) override
    {
        dc->FillSolidRect(m_rcWindow, 40, 44, 52, 255);
        return CWnd::OnPaint(dc);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    // Made before anything can return: the store made its shared memory before main.
    testsupport::CPrivateSharedMemory sharedMemory;
    std::vector<std::string> arguments;
    const int status = testsupport::PictureToolArguments(argc, argv, "usage: controls_showcase <data folder> <output.png>", 2, 2, arguments);
    if (status >= 0)
        return status;
    const std::string output = std::filesystem::absolute(argv[2]).string();
    std::string why;
    if (!ctltest::StartHeadlessPool(argv[1], &why))
    {
        std::fprintf(stderr, "controls_showcase: no GL context: %s\n", why.c_str());
        return 1;
    }
    ControlFactoryCreator::Register();

    // The store stays in start-up mode: the controls' values are written straight into it.
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 2, 0.5f, false, false);
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 1, 0.75f, false, false);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 3, 0.25f, false, false);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 10, 1, false, false);

    CGlobalResourceList& list = *GetGlobalResourceList();
    {
        CGlobalResourceDescriptor r = Record(1, 1, 60, 80);  // rotary control, white pointer set
        r.SetParameter(2);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(2, 2, 200, 80);  // switch button, shown on
        r.SetParameter(10);
        r.SetUpBitmapID(40);
        r.SetDownBitmapID(39);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(8, 3, 200, 140);  // integer stepping button
        r.SetParameter(5);
        r.SetUpBitmapID(34);
        r.SetDownBitmapID(33);
        r.SetControlRange(0, 7);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(12, 4, 200, 200);  // path-forced button with caption
        r.SetParameter(11);
        r.SetUpBitmapID(36);
        r.SetDownBitmapID(35);
        r.SetFlags(0x01000000 | 0x02000000);
        r.SetColourParameter1(0xFFFFFFFFul);
        r.SetColourParameter2(0xFF000000ul);
        r.SetText("Load");
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(14, 5, 200, 260);  // button with hover image
        r.SetParameter(12);
        r.SetUpBitmapID(38);
        r.SetDownBitmapID(37);
        r.SetHighLightBitmapID(37);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(43, 6, 200, 320);  // super bitmap button
        r.SetParameter(13);
        r.SetUpBitmapID(40);
        r.SetDownBitmapID(39);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(48, 7, 200, 380);  // backward navigation
        r.SetParameter(14);
        r.SetUpBitmapID(18);
        r.SetDownBitmapID(19);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(49, 8, 280, 380);  // forward navigation
        r.SetParameter(15);
        r.SetUpBitmapID(21);
        r.SetDownBitmapID(22);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(9, 9, 420, 80);  // channel fader with a cap image
        r.SetParameter(1);
        r.SetUpBitmapID(982);
        r.SetControlRange(0, 200);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(22, 10, 500, 80);  // fader on a rotary parameter
        r.SetParameter(3);
        r.SetUpBitmapID(982);
        r.SetControlRange(0, 150);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(4, 11, 580, 80);  // small fader, default cap
        r.SetParameter(0);
        r.SetControlRange(0, 150);
        list.Add(r);
    }
    {
        CGlobalResourceDescriptor r = Record(22, 12, 420, 450);  // horizontal fader
        r.SetParameter(3);
        r.SetUpBitmapID(982);
        r.SetFlags(1);
        r.SetControlRange(0, 300);
        list.Add(r);
    }

    CShowcasePage page;
    CRect screen(0, 0, 1024, 768);
    page.CreateWindow(nullptr, screen, CStdStr<char>("Showcase"), 0);
    page.InitialiseFonts();
    page.OnInitDynamicResources();
    page.OnPostCreate();
    page.OnInit();
    // The small fader gets its channel from its page.
    page.SetChannelNumber(0);

    CDC dc(nullptr);
    RenderTest::ClearFrame(0, 0, 0);
    page.OnUpdateControlWithGlobalData();
    page.OnPaint(&dc);
    page.OnPaintAlpha(&dc);
    const bool saved = RenderTest::SaveFramePNG(output);

    for (int i = 0; i < page.GetChildCount(); ++i)
    {
        CWnd* w = page.GetChild(i);
        const CRect& r = w->GetWindowRect();
        std::printf("%-26s id %3ld  (%4d, %4d, %4d, %4d)  %d x %d\n", w->GetObjectName().c_str(), w->GetResourceID(),
                    r.left, r.top, r.right, r.bottom, r.Width(), r.Height());
        for (int j = 0; j < w->GetChildCount(); ++j)
        {
            const CRect& c = w->GetChild(j)->GetWindowRect();
            std::printf("    part %d                   (%4d, %4d, %4d, %4d)  %d x %d\n", j, c.left, c.top, c.right,
                        c.bottom, c.Width(), c.Height());
        }
    }
    std::printf("%s %s\n", saved ? "wrote" : "could not write", output.c_str());
    std::filesystem::remove_all(ctltest::HeadlessPoolFolder());
    return saved ? 0 : 1;
}
