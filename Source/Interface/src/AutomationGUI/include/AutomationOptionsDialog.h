#pragma once
// The automation options dialog of the show automation page: which kinds of rows the page's scene
// list shows (eight filter flags, three of them spare and without a button), the simple and
// complex views, and the console's compressed scene list. Every change of a flag tells the owner
// code 11 at once; the owner copies the flags in before opening and back after each notification,
// through the named accessors. Controls from the layout records of parent 125. GUI thread only.
#include <array>

#include "Dialog.h"

class CAutomationManager;

class CAutomationOptionsDialog : public CDialog
{
public:
    static constexpr int g_nLayoutID = 125;
    static constexpr long g_lCompressButton = 5556;
    static constexpr long g_lScenesButton = 15800;
    static constexpr long g_lSceneMidiButton = 15801;
    static constexpr long g_lSceneGpioButton = 15803;
    static constexpr long g_lSceneInternalButton = 15805;
    static constexpr long g_lGlobalsButton = 15806;
    static constexpr long g_lSimpleViewButton = 5569;
    static constexpr long g_lComplexViewButton = 5570;
    static constexpr long g_lOKButton = 105;
    static constexpr long g_lCancelButton = 106;
    static constexpr long g_lQueryCancelButton = 112;
    static constexpr int g_nBackgroundImage = 1608;

    // The flags in their order.
    enum EFilter
    {
        EFILTER_SCENES,
        EFILTER_SCENE_MIDI,
        EFILTER_GLOBALS,
        EFILTER_SPARE_1,
        EFILTER_SCENE_GPIO,
        EFILTER_SPARE_2,
        EFILTER_SCENE_INTERNAL,
        EFILTER_SPARE_3,
        EFILTER_COUNT
    };
    typedef std::array<bool, EFILTER_COUNT> TFilters;

    CAutomationOptionsDialog();
    ~CAutomationOptionsDialog() override;

    bool GetFilterScenes() const { return m_abFilters[EFILTER_SCENES]; }
    bool GetFilterSceneMidi() const { return m_abFilters[EFILTER_SCENE_MIDI]; }
    bool GetFilterGlobals() const { return m_abFilters[EFILTER_GLOBALS]; }
    bool GetFilterSpare1() const { return m_abFilters[EFILTER_SPARE_1]; }
    bool GetFilterSceneGpio() const { return m_abFilters[EFILTER_SCENE_GPIO]; }
    bool GetFilterSpare2() const { return m_abFilters[EFILTER_SPARE_2]; }
    bool GetFilterSceneInternal() const { return m_abFilters[EFILTER_SCENE_INTERNAL]; }
    bool GetFilterSpare3() const { return m_abFilters[EFILTER_SPARE_3]; }
    void SetFilterScenes(bool bOn) { m_abFilters[EFILTER_SCENES] = bOn; }
    void SetFilterSceneMidi(bool bOn) { m_abFilters[EFILTER_SCENE_MIDI] = bOn; }
    void SetFilterGlobals(bool bOn) { m_abFilters[EFILTER_GLOBALS] = bOn; }
    void SetFilterSpare1(bool bOn) { m_abFilters[EFILTER_SPARE_1] = bOn; }
    void SetFilterSceneGpio(bool bOn) { m_abFilters[EFILTER_SCENE_GPIO] = bOn; }
    void SetFilterSpare2(bool bOn) { m_abFilters[EFILTER_SPARE_2] = bOn; }
    void SetFilterSceneInternal(bool bOn) { m_abFilters[EFILTER_SCENE_INTERNAL] = bOn; }
    void SetFilterSpare3(bool bOn) { m_abFilters[EFILTER_SPARE_3] = bOn; }
    // All eight in their order.
    TFilters const& GetFilters() const { return m_abFilters; }
    void SetFilters(TFilters const& roFilters) { m_abFilters = roFilters; }
    int GetDialogFunction() const { return m_nDialogFunction; }

    void UpdateButtonStates();
    void OnClickedOk(int) {}
    void OnClickedOkUp(int);
    void OnClickedCancelUp(int);
    void OnAutoFilterScenes(int);
    void OnAutoFilterSceneMidi(int);
    void OnAutoFilterSceneGpio(int);
    void OnAutoFilterSceneInternal(int);
    void OnAutoFilterGlobals(int);
    void OnClickedComplexView(int);
    void OnClickedSimpleView(int);
    void OnClickedCompress(int);

    // Window operations.
    void SetVisible(bool bVisible) override;
    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* poDC) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol eKey, int nModifiers) override { return CWnd::OnKeyDown(eKey, nModifiers); }
    bool OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }

    // The main screen's automation client; null until the service clients exist.
    void SetAutomationManager(CAutomationManager* poClient) { m_pAutomationManager = poClient; }
    CAutomationManager* m_pAutomationManager;

private:
    void SetButtonState(long lID, int nFlag);
    void SetStates();
    void Toggle(EFilter eFilter);
    void NotifyOwner();
    void Hide();
    void SetView(bool bComplex);

    int m_nDialogFunction;
    TFilters m_abFilters;
};
