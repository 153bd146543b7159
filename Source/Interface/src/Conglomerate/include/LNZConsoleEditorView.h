#pragma once
// The console editor page, the home page of the main console screen (view id 132): one channel
// block (colour chip, select, mute, solo, meter, fader) for every path of the five channel kinds,
// the scene grid with the flip, meter pre/post and peak reset buttons, and a row of eight detail
// section buttons.
//
// The page keeps no console state. It never writes the detail channel: a select release or a
// cursor key asks the main screen to dial the channel on the bay's numeric keypad (notification
// 11), and a section button presses the console's own section keys. During a fader flip the faders
// show the send levels to the current send bus. The scene grid lists the automation client's
// scenes with the last, jog and next markers; a click on a row moves the console's jog there.
//
// The main screen creates it through the view factory, creates its window on (0, 38)-(816, 768)
// with the text "Home" and runs InitialiseFonts, OnInitDynamicResources, OnPostCreate and OnInit;
// notification 5 hands it the automation client.

#include "AutomationDataBase.h"
#include "ParameterAddressing.h"
#include "View.h"

#include <optional>
#include <vector>

class CAutomationManager;

// Registers the page's creator with the view factory under view id 132.
void RegisterConsoleEditorView();

class CLNZConsoleEditorView : public CWnd, public OpNewCreator<CLNZConsoleEditorView>
{
public:
    static constexpr int kViewID = 132;
    static constexpr unsigned kNotifyAutomationClient = 5;
    static constexpr unsigned kNotifyResetPeaks = 24237426;
    static constexpr int kTitleString = 1042;

    CLNZConsoleEditorView();
    ~CLNZConsoleEditorView() override;
    CLNZConsoleEditorView(const CLNZConsoleEditorView&) = delete;
    CLNZConsoleEditorView& operator=(const CLNZConsoleEditorView&) = delete;

    // Type 5 stores the automation client (the block's first word); others are ignored.
    bool OnNotify(unsigned type, long const* data, long* out) override;
    void OnPostCreate() override;
    // The 1,602 block records, then the page's own twelve.
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* from, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    // Appends the block records to the global layout list (the flag has no effect).
    static void InitBlocks(bool unused);

    // Sends the keypad dial of the channel the cursor key reaches from the detail channel; false
    // when the key reaches none.
    bool DoNavigation(int path, tagenVirtualPathType pathType, DFBInputDeviceKeySymbol key);
    void UnsetNavButtonHighlight();
    // The pairing switch of the pair of `bus` (read at its even member): paired, and whether the bus
    // is the even member. No read at a bus the path type does not have (then not paired).
    static void UpdateStereoChannelMembership(int pathType, int parameter, int bus, bool* paired, bool* even);
    // Presses the console keys of section button `button` (0 overview, 1 config, 3 insert,
    // 4 compressor, 5 gate, 6 EQ, 10 sends, 11 fader).
    void OnClickedSectionNavButton(CPoint const& point, int button);
    void OnClickedCell(int row, int column);
    void JogToScene(CStdStr<char> const& sceneText);
    static CStdStr<char> GetJogSceneNumberText();
    bool OnClickedMeterResetPeaks(CPoint const& point);

    CAutomationManager* GetAutomationManager() const { return m_pAutomationManager; }

    // --- The page's rules, for its own use and its tests ---------------------------------------
    struct SChannel
    {
        char letter;  // 'i', 'r', 's', 'x', 'm'
        int path;     // 0-based
    };
    // The channel a cursor key (0xF000 left, 0xF001 right, 0xF002 up, 0xF003 down) reaches from
    // the detail channel; none at the chain's ends, for other keys and other path types.
    static std::optional<SChannel> NavigationTarget(int pathType, int path, int key);
    // The section button (0-7, left to right) lit for a detail context and send bus group; -1 none.
    static int HighlightedSection(int context, int sendBusType);
    // The section-key parameters (path type 29) that a section button presses, in order.
    static std::vector<int> SectionKeys(int button, int context, int sendBusType);
    // The send parameter that a block's fader shows during a flip, or -1 for its fader level;
    // `hidden` tells whether the fader is hidden. `bank` and `bus` as the console holds them;
    // `sendIndex` is b of the rule (the bus, or its odd partner for a paired even bus).
    struct SFlipFader
    {
        int rotaryParameter;  // -1: the fader level
        bool hidden;
    };
    static SFlipFader FlipFader(int kind, bool matrixFlip, int sendIndex, bool auxReturnInputMode);
    // The select images (up, down) of a block during a flip on bus `bus`.
    static std::pair<int, int> FlipSelectImages(int kind, bool matrixFlip, int bus);
    // The offset of a jog from the current jog scene to the target, counting the rows listed
    // (with hidden empty scenes only named ones); none when the target is not listed.
    static std::optional<int> JogOffset(const CArray<CAutomationDataBase, CAutomationDataBase>& scenes, bool hideEmpty,
                                        const CStdStr<char>& currentJog, const CStdStr<char>& target);

    CAutomationManager* m_pAutomationManager = nullptr;
    CStdStr<char> m_strLastJogScene;
    bool m_bJogFromGrid = false;

private:
    void UpdateSectionHighlight(int bay);
    void RefillSceneGrid();
    void UpdateFaderFlip();
    void UpdateSectionVisibility(int bay);
    void SendDial(char letter, int path);
};
