#ifndef AUTOMATIONSYSTEMINTERFACE_CODES_H
#define AUTOMATIONSYSTEMINTERFACE_CODES_H

namespace AutomationSystemInterface
{
    // Store options: single bits, each naming one way of storing a point scene.
    static const unsigned char g_ucStoreOptionNone = 0;
    static const unsigned char g_ucStoreOptionStoreToEmpty = 1;
    static const unsigned char g_ucStoreOptionOverstore = 2;
    static const unsigned char g_ucStoreOptionStoreToNext = 4;
    static const unsigned char g_ucStoreOptionInsertBefore = 8;

    static const unsigned char g_ucNavigationModeStandard = 0;
    static const unsigned char g_ucNavigationModeRehearsal = 1;

    static const unsigned char g_ucSceneListModeStandard = 0;
    static const unsigned char g_ucSceneListModeCompressed = 1;

    static const unsigned char g_ucMidiNavigationNoteOn = 0;
    static const unsigned char g_ucMidiNavigationDisabled = 0xFF;

    static const unsigned long g_ulSceneTransformationOverstore = 0;
    static const unsigned long g_ulSceneTransformationMaskedParameterOverstore = 1;
    static const unsigned long g_ulSceneTransformationMaskedScopeMaskedOverstore = 2;
    static const unsigned short g_usTransformationRequestSuccess = 0;

    // The automation key pressed while no show was loaded.
    enum EUserAccessEvent
    {
        EUSER_ACCESS_NONE = 0,
        EUSER_ACCESS_PRESSED_LAST = 1,
        EUSER_ACCESS_PRESSED_NOW = 2,
        EUSER_ACCESS_PRESSED_NEXT = 3,
        EUSER_ACCESS_PRESSED_STORE = 4,
        EUSER_ACCESS_PRESSED_OK = 5,
        EUSER_ACCESS_PRESSED_CANCEL = 6
    };
}

#endif
