#pragma once
// The two overview pages of the main console screen.
//
// The input overview page (CVX4InputOverview) shows the meters, names and colours of the first 80
// inputs and of the outputs (its generated layout, parent 300), four strip columns following input
// bay strips 13-16, the loaded show's scene list, a context title and a peak reset button; cover
// images hide the meter groups of channels the configured console does not have, and a frame marks
// the column each bay's detail area shows. The main screen creates it at start-up; no menu choice
// shows it.
//
// The output overview page (CLNZOutputOverview, menu option 125) shows twelve strip columns
// (configuration, mix and pan sections following input bay strips 1-12) over three rows of eight
// output bank strips, each on a mono or stereo background, and frames what bay 0's detail area
// shows.

#include "VX4OutputBankStrip.h"
#include "VX4OutputOverviewSections.h"

class CAutomationManager;

// The context title of a bay context: a VCA group's name for contexts 1-10 (paths 0-9) and 13-20
// (paths 10-17), the default text otherwise.
CStdStr<char> OverviewContextText(int context, const char* defaultText);

class CVX4InputOverview : public CWnd
{
public:
    static constexpr int kParentID = 300;
    static constexpr int kCoverImage = 6818;
    static constexpr unsigned kNotifyResetPeaks = 24237426;

    CVX4InputOverview();
    ~CVX4InputOverview() override;

    void OnPostCreate() override;
    // The page's 1,207 layout records.
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* from, unsigned code, long x, long y, long, long) override;
    bool OnUpdateControlWithGlobalData() override;
    virtual bool OnClickedMeterResetPeaks(CPoint const& point);

    // The main screen hands over its automation client (null without service clients).
    void SetAutomationManager(CAutomationManager* automation) { m_pAutomationManager = automation; }
    static CStdStr<char> GetContextText(int context) { return OverviewContextText(context, "Meters"); }
    // The column (0-3) whose input bay strip 12 + c shows the input a bay's detail area shows; -1.
    static int FramedColumn(int bay);
    // The points where the cover image hides meters of channels the console does not have.
    static std::vector<CPoint> CoverPoints(int runtimeInputs, int runtimeMatrix);

    VX4OutputOverviewInputStripConfigSection m_ConfigSections[4];
    VX4OutputOverviewInputStripMixSection m_MixSections[4];
    VX4OutputOverviewInputStripPanSection m_PanSections[4];
    VX4OutputOverviewInputStripFaderSection m_FaderSections[4];
    CAutomationManager* m_pAutomationManager = nullptr;
};

class CLNZOutputOverview : public CWnd
{
public:
    static constexpr int kParentID = 301;
    static constexpr int kBackground = 7221, kMonoStrip = 7222, kStereoStrip = 7223;
    static constexpr int kTopPatch = 6758, kBottomPatch = 6757;

    CLNZOutputOverview();
    ~CLNZOutputOverview() override;

    void OnPostCreate() override;
    void OnInitDynamicResources() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }

    static CStdStr<char> GetContextText(int context) { return OverviewContextText(context, "Overview"); }
    static bool IsPathLinkedAndCollapsed(tagenVirtualPathType pathType, int path);
    // Left edge of strip column k (three groups of four).
    static int ColumnX(int k) { return 65 * k + (k < 4 ? 9 : k < 8 ? 17 : 24); }
    // The column (0-11) whose input bay strip shows what bay 0's detail area shows; -1.
    static int FramedColumn();

    VX4OutputBankStrip m_BankStrips[24];
    VX4OutputOverviewInputStripConfigSection m_ConfigSections[12];
    VX4OutputOverviewInputStripMixSection m_MixSections[12];
    VX4OutputOverviewInputStripPanSection m_PanSections[12];
};
