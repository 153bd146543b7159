#pragma once
// The configuration singleton, as far as start-up, the resource pool, the render loop and the
// control manager client need it so far: the byte total of the image cache, the four address
// octets of the settings file, the start-up flags, mouse and modifier state, the communication
// state, the pulse values, the screen geometry and where a MIDI mapping update stands; and the
// GUI's bay number and path type that start-up takes from the settings file.

#include "Mutex.h"
#include "ParameterAddressing.h"

#include <loki/Singleton.h>

#include <cstdint>

class CGlobalData
{
public:
    CGlobalData() = default;
    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // True when the store's shared-memory update returned neither 0 nor 7 (render loop, every frame).
    bool m_bCommsFault = false;
    // Modifier keys, from the render loop's special keys and modifier changes.
    bool m_bShiftDown = false;
    bool m_bControlDown = false;
    bool m_bAlternateDown = false;
    // The special effects switch, off at start (an administrator access code flips it): the
    // distortion pass of the post-render effects and the cable drawn over the input routing page.
    bool m_bSpecialEffects = false;

    // Bytes of decoded images in the resource pool's cache (width x height x 4 summed); the pool
    // writes it after each image load.
    int m_nImageCacheBytes = 0;
    // |sin t| x 150, t the frame time in seconds (render loop, every frame).
    uint8_t m_byPulse = 0;
    // The hidden administrator switch: the debug menu, and the render loop's status line.
    bool m_bDebugMenuEnabled = false;
    // |sin t| x 255 and the fraction of the frame's second (render loop, every frame).
    uint8_t m_byPulseFull = 0;
    double m_dFrameSecondFraction = 0.0;
    // The four address octets kept in the settings file.
    uint8_t m_abyConsoleAddress[4] = {0, 0, 0, 86};
    // The left mouse button is held: the render loop sets it on a press and clears it on release;
    // held controls (spinners) repeat while it is set.
    bool m_bMouseButtonDown = false;
    // When set, every frame sleeps m_nFrameDelayMs milliseconds and shows its figures in red.
    bool m_bFrameDelayTest = false;
    int m_nFrameDelayMs = 0;
    // The console screen in the window: the part of it the window shows, the window's drawing
    // area, and per axis the letterbox range (the console size less a smaller window's) and the
    // scroll offset (render loop, at start-up and on every resize).
    int m_nVisibleWidth = 1024;
    int m_nVisibleHeight = 768;
    int m_nViewWidth = 1024;
    int m_nViewHeight = 768;
    int m_nVerticalScrollRange = 0;
    int m_nVerticalScrollOffset = 0;
    int m_nHorizontalScrollRange = 0;
    int m_nHorizontalScrollOffset = 0;
    // "--editor" and "--localmc" (render loop, before anything else at start-up).
    bool m_bEditorMode = false;
    bool m_bLocalMulticast = false;
    // Where a MIDI mapping update stands: 3 waiting for the move, 4 moved, 6 timed out, 7 failed.
    // Read and written only under g_mutCurrentUpdateSync.
    int m_nCurrentUpdateState = 0;
    // While the effects pool shows an effect page that covers the screen: the graphs of the detail
    // areas and strip sections draw nothing, and the detail areas paint nothing.
    bool m_bSuppressDetailGraphs = false;
    bool m_bEffectShownFull = false;
    // The console's capacities: the runtime counts this console model offers (menus, strips and
    // lists are built from them) and the maximum counts the naming sheets size themselves by. The
    // main screen fixes all of them when it is built; nothing else sets them. The counts that pages
    // read before a main screen exists start at this model's values.
#define PELTOSET_CAPACITY(Name, initial)                       \
    int m_nSystem##Name = initial;                             \
    int GetSystem##Name() const { return m_nSystem##Name; }    \
    void SetSystem##Name(int value) { m_nSystem##Name = value; }
    PELTOSET_CAPACITY(RuntimeInputs, 144)
    PELTOSET_CAPACITY(RuntimeMatrix, 24)
    PELTOSET_CAPACITY(RuntimeFX, 24)
    PELTOSET_CAPACITY(RuntimeGEQ, 8)
    PELTOSET_CAPACITY(MaxInputs, 80)
    PELTOSET_CAPACITY(MaxMatrix, 16)
    PELTOSET_CAPACITY(MaxFX, 24)
    PELTOSET_CAPACITY(MaxGEQ, 8)
    PELTOSET_CAPACITY(MaxAuxSends, 32)
    PELTOSET_CAPACITY(MaxAuxReturns, 16)
    PELTOSET_CAPACITY(RuntimeAuxSends, 72)
    PELTOSET_CAPACITY(RuntimeAuxReturns, 24)
    PELTOSET_CAPACITY(RuntimeVCA, 18)
    PELTOSET_CAPACITY(MaxVCA, 12)
    PELTOSET_CAPACITY(RuntimePOP, 8)
    PELTOSET_CAPACITY(MaxPOP, 8)
    PELTOSET_CAPACITY(RuntimeMuteGroup, 8)
    PELTOSET_CAPACITY(MaxMuteGroup, 8)
    PELTOSET_CAPACITY(RuntimeTalkGroup, 4)
    PELTOSET_CAPACITY(MaxTalkGroup, 4)
#undef PELTOSET_CAPACITY

    // Administrator switches: the patching page is locked; "Safe Exit" is offered.
    bool m_bPatchingLocked = false;
    bool m_bSafeExitEnabled = false;
    // Buttons and rotary controls add their post-render effects (main screen, every frame).
    bool m_bPostRenderEffects = false;
    // The upgrade folder: a new listing waits to be offered; the folder was found. Read and written
    // only under g_mutCurrentUpdateSync.
    bool m_bUpgradePromptPending = false;
    bool m_bUpgradeDirectoryPresent = false;
    // A scene cross-fade is under way (main screen's scene event timing).
    bool m_bSceneCrossfadeActive = false;
    // Variant of the console's screens; stays 0 in this editor.
    int m_nConsoleVariant = 0;
    // Shows the Taddo page modally while set; nothing sets it in this editor.
    bool m_bShowTaddoView = false;
    // The renderer's SVG compositing operation, an index into the 26 operations (0 to 25).
    int m_nSVGCompOp = 12;
    // I/O devices detected on the console's ports, one record per system device entry: a present
    // flag, the device's entry word and its port. Nothing fills them yet; all start empty. The
    // system setup dialog's automatic configuration reads records 0-22.
    struct SDetectedDevice
    {
        uint8_t m_byPresent = 0;
        int32_t m_nDevice = 0;
        int32_t m_nPort = 0;
    };
    SDetectedDevice m_aDetectedDevices[28];
};

typedef Loki::SingletonHolder<CGlobalData, Loki::CreateUsingNew, Loki::DefaultLifetime, Loki::SingleThreaded>
    CGlobalDataSingleton;

// The bay this GUI runs on (0 or 1) and its virtual path type, from the settings file.
extern int g_nGlobalGUIBayNumber;
extern tagenVirtualPathType g_vptGlobalGUIPathType;

// Guards CGlobalData::m_nCurrentUpdateState and the render loop's upgrade file list.
extern CMutex g_mutCurrentUpdateSync;

// The GUI bay where it addresses the store or a path: the settings file keeps any bay it reads,
// but only bays 0 and 1 exist, so any other value counts as 0 here.
int GUIAddressingBay();
