#pragma once
// The I/O box configuration dialog of the patching page: for one device kind it lists every system
// device entry of that kind; for the chosen entry it shows the modules (card slots) with the card
// fitted in each, the device and socket names, and the panel of the chosen module's card with its
// meters, gains and buttons bound to the box's parameters, and the digital settings of an AES/EBU
// card. It keeps no copy of console state: everything is read from the store every frame while it
// is shown, and every change is written at once.
//
// Entry points for the patching page: CreateOnPage() once after the page's own controls exist, and
// OpenForDevice() when the user clicks a device's set-up element.

#include "Dialog.h"
#include "SystemDeviceTable.h"

class CListBox;

class CIOConfigBoxDialog : public CDialog
{
public:
    enum : int {
        kClose = 105,
        kModuleList = 15091,
        kDeviceList = 15092,
        kNameBox = 15100,
        kMeterSourceBox = 105099,
        kFirstInputConverter = 15110,   // 15110-15113 inputs, 15114-15117 outputs of pairs 1-4
        kFirstWordLength = 15118,       // 15118-15121
        kFirstClockSource = 15122,      // 15122-15125
        kLayout = 261,
        kFrameImage = 6737,
        // Groups of eight (one control per channel k = 0-7: first id + k).
        kInputNames = 15102,
        kOutputNames = 15152,
        kSingleInputNames = 15500,
        kSingleOutputNames = 15510,
        kJackInputNames = 15901,
        kJackOutputNames = 15931,
        kWideInputNames = 105061,
        kWideOutputNames = 105071,
        kInputMeters = 15126,
        kOutputMeters = 15134,
        kDigitInputMeters = 15951,
        kDigitOutputMeters = 15961,
        kJackInputMeters = 15911,
        kJackOutputMeters = 15921,
        kWideInputMeters = 105041,
        kWideOutputMeters = 105051,
        kGains = 15201,
        kMicSplitGains = 15210,
        kPhantomButtons = 15600,
        kFilterButtons = 15611,
        kCheckButtons = 15620,
        kWideButtons = 105081,
        kWideGains = 105091,
    };
    static constexpr unsigned long kRowColour = 0x96000000ul;

    // Where the digital settings of a module live, per device kind.
    struct SAddressSet {
        int pathType;
        int path;
        int inputConverter;   // switch parameter of pair 0
        int outputConverter;  // switch parameter of pair 0
        int wordLength;       // integer parameter of pair 0
        int clockSource;      // integer parameter of pair 0
    };
    // False for a kind without digital settings.
    static bool AddressSet(int kind, int id, int module, SAddressSet& set);

    CIOConfigBoxDialog();
    ~CIOConfigBoxDialog() override = default;

    // The page's set-up: the window at (20, 30) with the size of the frame image, in the page's
    // child map, with its controls and lists.
    void CreateOnPage(CWnd& page);
    // The page's opening for a device: its kind and id, centred, modal, shown and focused.
    void OpenForDevice(int kind, int id);

    void SetTargetDevice(int kind) { m_nTargetDevice = kind; }
    void SetAttemptedDeviceSelection(int id) { m_nAttemptedDeviceSelection = id; }
    int GetTargetDevice() const { return m_nTargetDevice; }
    int GetAttemptedDeviceSelection() const { return m_nAttemptedDeviceSelection; }
    const int* GetCardTypes() const { return m_anCardType; }

    void SetVisible(bool show) override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int) override {}

    void SetDeviceSelections(uAES50Device const& word, int, int entry);
    void _UpdateSB71MeterSrcText(enAttachedDeviceType kind, int card, int id);
    void _SetBoxName(int entry);
    void _SetHoleName(int module, int entry, bool inputs);
    int GetCurrentSystemDevicePath();
    int GetCurrentModule();

    void OnEnterClosedTextBoxName(int);
    void OnEnterClosedTextBoxInputs(int n) { StoreHoleName(kInputNames, n, true); }
    void OnEnterClosedTextBoxSingleInputs(int n) { StoreHoleName(kSingleInputNames, n, true); }
    void OnEnterClosedTextBoxInputsJack(int n) { StoreHoleName(kJackInputNames, n, true); }
    void OnEnterClosedTextBox16WayInputs(int n) { StoreHoleName(kWideInputNames, n, true); }
    void OnEnterClosedTextBoxOutputs(int n) { StoreHoleName(kOutputNames, n, false); }
    void OnEnterClosedTextBoxSingleOutputs(int n) { StoreHoleName(kSingleOutputNames, n, false); }
    void OnEnterClosedTextBoxOutputsJack(int n) { StoreHoleName(kJackOutputNames, n, false); }
    void OnEnterClosedTextBox16WayOutputs(int n) { StoreHoleName(kWideOutputNames, n, false); }

    void OnSelChangeSrc(int n);
    void OnSelWordLen(int n);
    void OnSelClockSource(int n);
    void SetListDefaults(CListBox* list);

    // Module labels and panels.
    void _AddItemCardSlot1(int code, CListBox* list, int id) { AddCardLabel(0, code, list); (void)id; }
    void _AddItemCardSlot2(int code, CListBox* list, int id) { AddCardLabel(1, code, list); (void)id; }
    void _AddItemCardSlot3(int code, CListBox* list, int id) { AddCardLabel(2, code, list); (void)id; }
    void SetDigitInputMetersVisible(bool show) { ShowGroup(kDigitInputMeters, show, 6); }
    void SetDigitOutputMetersVisible(bool show) { ShowGroup(kDigitOutputMeters, show, 6); }
    void SetJackInputNamesVisible(bool show) { ShowGroup(kJackInputNames, show, 6); }
    void SetJackOutputNamesVisible(bool show) { ShowGroup(kJackOutputNames, show, 6); }
    void SetJackInputMetersVisible(bool show) { ShowGroup(kJackInputMeters, show, 6); }
    void SetJackOutputMetersVisible(bool show) { ShowGroup(kJackOutputMeters, show, 6); }
    void SetIOButtonsVisible(bool phantom, bool filter, bool check);
    void SetInputNamesVisible(bool show) { ShowGroup(kInputNames, show, 4); }
    void SetOutputNamesVisible(bool show) { ShowGroup(kOutputNames, show, 6); }
    void SetSingleInputNamesVisible(bool show) { ShowGroup(kSingleInputNames, show, 4); }
    void SetSingleOutputNamesVisible(bool show) { ShowGroup(kSingleOutputNames, show, 6); }
    void SetGainVisible(bool show) { ShowGroup(kGains, show, 6); }
    void SetMSGainVisible(bool show) { ShowGroup(kMicSplitGains, show, 6); }
    void SetInputMetersVisible(bool show) { ShowGroup(kInputMeters, show, 6); }
    void SetOutputMetersVisible(bool show) { ShowGroup(kOutputMeters, show, 6); }
    void Set16WayControlsVisible(bool show);
    void SetMeterCheckButtonsVisible(bool show);
    void SetDigiControlsVisible(bool show);
    // The first step of every paint: hides every group, shows those of the selected module's card
    // and picks the background.
    void ChoosePanel();
    // The background the last paint chose.
    int GetPanelImage() const { return m_nPanelImage; }

private:
    CListBox* List(int id) const;
    bool IsMonitorTarget() const { return m_nTargetDevice == 22 || m_nTargetDevice == 29; }
    void ShowGroup(int first, bool show, int monitorCount);
    void AddCardLabel(int slot, int code, CListBox* list);
    void StoreHoleName(int firstBox, int n, bool inputs);
    void RefreshDigitalSettings(int kind, int id, int module);
    void BindChannels(int kind, int id, int module, int card1, int micSplitSide);
    // A press and a release of one switch parameter.
    void Pulse(SAddressSet const& set, int parameter);

    int m_nTargetDevice = 2;
    int m_nAttemptedDeviceSelection = -1;
    int m_anCardType[3] = {0, 0, 0};
    int m_nPanelImage = 6578;
};
