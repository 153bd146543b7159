// What the main screen does for the hardware-safe page: the template arrays of preset kind 28
// (hardware safes) in the program's registry, and a main window that takes the bulk arrays of
// notification 9.
#pragma once

#include <vector>

#include "PPCArray.h"

namespace safetest {

// Registers, once per process, the hardware-safe templates as the main screen does at start-up:
// one array per path type, switches of path 0.
inline void RegisterHardwareSafeTemplates()
{
    static const bool registered = [] {
        struct SSet {
            int pathType;
            std::vector<int> parameters;
        };
        const SSet sets[] = {{1, {356, 357, 358, 359, 360, 361}}, {2, {321, 323, 324, 325, 326}},
                             {3, {138, 139, 140, 141, 142, 143}}, {5, {54, 55, 56, 57, 58, 59}},
                             {4, {62, 63, 64, 65, 66, 67}},       {10, {462, 463}},
                             {12, {269}},                         {7, {4}}};
        // The registry does not own its arrays: they live, reachable, for the whole run.
        static CPPCArray* const arrays = new CPPCArray[8];
        int next = 0;
        for (const SSet& set : sets) {
            CPPCArray* array = &arrays[next++];
            for (int parameter : set.parameters)
                array->AddTemplate(static_cast<tagenVirtualPathType>(set.pathType), parameter, enPPCSwitchMessage, 0);
            m_GlobalPPCHelper.AddArray(CPPCArrayHelper::enPresetHardwareSafes,
                                       static_cast<tagenVirtualPathType>(set.pathType), array);
        }
        return true;
    }();
    (void)registered;
}

// A main window that keeps every array of notification 9.
class CRecordingMainWindow : public CPPCMainWindowLink {
public:
    std::vector<std::vector<tPPCPacket>> arrays;
    int OnNotify(int type, void* lParam, void*) override
    {
        if (type == CPPCArray::canApplyPPCsNotification) {
            const tPPCPacketArray& records = *static_cast<const tPPCPacketArray*>(lParam);
            arrays.emplace_back(records.begin(), records.end());
        }
        return 0;
    }
};

}  // namespace safetest
