#ifndef PRESETLIBRARYSYSTEMINTERFACE_CODES_H
#define PRESETLIBRARYSYSTEMINTERFACE_CODES_H

namespace PresetLibrarySystemInterface
{
    // How a merge resolves a preset name that the loaded library already holds; travels as a
    // 32-bit unsigned word. Nothing in the editor builds a merge, so only the default is named.
    enum ENameConflictResolution : unsigned long
    {
        ENAME_CONFLICT_RESOLUTION_DEFAULT = 1
    };
}

#endif
