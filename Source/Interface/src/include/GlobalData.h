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
    // The console's capacities in use (the main screen fixes them when it is built).
    int m_nSystemRuntimeInputs = 144;
    int m_nSystemRuntimeMatrix = 24;
    int m_nSystemRuntimeAuxSends = 72;
    int m_nSystemRuntimeAuxReturns = 24;
    int m_nSystemRuntimeFX = 24;
    int m_nSystemMaxFX = 24;
    int m_nSystemRuntimeVCA = 18;
    int GetSystemRuntimeInputs() const { return m_nSystemRuntimeInputs; }
    int GetSystemRuntimeMatrix() const { return m_nSystemRuntimeMatrix; }
    int GetSystemRuntimeAuxSends() const { return m_nSystemRuntimeAuxSends; }
    int GetSystemRuntimeAuxReturns() const { return m_nSystemRuntimeAuxReturns; }
    int GetSystemRuntimeFX() const { return m_nSystemRuntimeFX; }
    int GetSystemMaxFX() const { return m_nSystemMaxFX; }
    int GetSystemRuntimeVCA() const { return m_nSystemRuntimeVCA; }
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
