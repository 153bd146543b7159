#include "NRTInterfaceNAKDescription.h"

#include <cstdint>

namespace
{
    char const* const g_pszFallBack = "Failed: Critical error - code (%08x)";

    uint32_t const SERVICE_FILE_SYSTEM = 0x01;
    uint32_t const SERVICE_AUTOMATION = 0x04;
    uint32_t const SERVICE_PRESET_LIBRARY = 0x05;
    uint32_t const SERVICE_CONSOLE = 0x10;

    uint32_t const CATEGORY_GENERAL = 0x02;
    uint32_t const CATEGORY_SERVICE_SPECIFIC = 0x03;
    uint32_t const CATEGORY_PERSISTENT_STORAGE = 0x05;
    uint32_t const CATEGORY_STANDARD_LIBRARY = 0x06;

    struct SDescription
    {
        uint32_t ulService;  // 0 for every service of the category
        uint32_t ulDetail;
        char const* pszText;
    };

    // General category: details 2 to 7 are shared by the four services.
    SDescription const g_aoGeneral[] = {
        {SERVICE_FILE_SYSTEM, 1, "Failed: File manger not available"},
        {SERVICE_AUTOMATION, 1, "Failed: Automation manger not available"},
        {SERVICE_CONSOLE, 1, "Failed: Control manger not available"},
        {0, 2, "Failed: Specified device is locked"},
        {0, 3, "Failed: Specified device has files that are in use"},
        {0, 4, "Failed: Specified file is in use"},
        {0, 5, "Failed: Specified file not found"},
        {0, 6, "Failed: No synchronisation connection"},
        {0, 7, "Failed: Functionality is not available"},
        {SERVICE_AUTOMATION, 8, "Failed: No show currently loaded"},
        {SERVICE_PRESET_LIBRARY, 8, "Failed: No show currently loaded"},
        {SERVICE_CONSOLE, 8, "Failed: No show currently loaded"},
        {SERVICE_AUTOMATION, 10, "Failed: Source fast scene is empty"},
        {SERVICE_AUTOMATION, 11, "Failed: Source point scene is empty"},
        {SERVICE_PRESET_LIBRARY, 12, "Failed: Failed: The preset library manager is busy"},
        {SERVICE_AUTOMATION, 13, "Failed: Specified scene location is empty"},
        {SERVICE_PRESET_LIBRARY, 13, "Failed: The preset library manager does not have the specified preset library open"},
        {SERVICE_AUTOMATION, 15, "Failed: No previous scene exists"},
        {SERVICE_AUTOMATION, 16, "Failed: No next scene exists"},
        {SERVICE_AUTOMATION, 17, "Failed: The jog position is empty"},
        {SERVICE_AUTOMATION, 25, "Failed: The automation manager is busy"},
        {SERVICE_AUTOMATION, 26, "Failed: The automation manager does not have the specified show open"},
    };

    SDescription const g_aoServiceSpecific[] = {
        {SERVICE_FILE_SYSTEM, 2, "Failed: Failed to forward to standby"},
        {SERVICE_FILE_SYSTEM, 3, "Failed: Failed to validate source file"},
        {SERVICE_FILE_SYSTEM, 4, "Failed: Failed to validate target file"},
        {SERVICE_FILE_SYSTEM, 5, "Failed: Failed to create temporary lock transfer"},
        {SERVICE_AUTOMATION, 1, "Failed: Unable to convert show enum version"},
        {SERVICE_AUTOMATION, 2, "Failed: Unable to create show"},
        {SERVICE_AUTOMATION, 3, "Failed: Unable to allocate memory"},
        {SERVICE_AUTOMATION, 4, "Failed: The jog position is empty"},
        {SERVICE_AUTOMATION, 5, "Failed: Store lock not active"},
        {SERVICE_AUTOMATION, 9, "Failed: Store to next operation not available"},
        {SERVICE_AUTOMATION, 15, "Failed: Scene property locked"},
        {SERVICE_PRESET_LIBRARY, 1, "Failed: Unable to create preset library"},
        {SERVICE_PRESET_LIBRARY, 2, "Failed: Unable to allocate memory"},
        {SERVICE_CONSOLE, 1, "Failed: Unable to allocate memory"},
    };

    SDescription const g_aoPersistentStorage[] = {
        {0, 2, "Failed: Failed to add preset"},
        {0, 3, "Failed: Failed to add preset type"},
        {0, 4, "Failed: Failed to add scene"},
        {0, 6, "Failed: File has invalid version number"},
        {0, 20, "Failed: Point scene remap list contains duplicate source scene ID"},
        {0, 24, "Failed: Unable to modify read-only preset"},
        {0, 25, "Failed: Unable to modify read-only scene"},
        {0, 34, "Failed: Unable to overwrite existing data"},
        {0, 35, "Failed: Unable to overwrite existing preset"},
        {0, 41, "Failed: Unable to list preferences"},
        {0, 42, "Failed: Unable to list preset libraries"},
        {0, 43, "Failed: Unable to list shows"},
        {0, 44, "Failed: Device does not support file creation"},
        {0, 45, "Failed: Device does not support file loading"},
        {0, 46, "Failed: Device does not support file saving"},
        {0, 47, "Failed: Device does not support file cloning"},
        {0, 48, "Failed: Device does not support file importing"},
        {0, 49, "Failed: Device does not support file renaming"},
        {0, 50, "Failed: Device does not support file deletion"},
        {0, 51, "Failed: Device does not support file replication"},
        {0, 52, "Failed: Device is full"},
        {0, 53, "Failed: Maximum files of specified type for device exceeded"},
        {0, 54, "Failed: Maximum number of scenes exceeded"},
        {0, 60, "Failed: This filename already exists."},
    };

    template <size_t N>
    char const* Find(SDescription const (&raoTable)[N], uint32_t ulService, uint32_t ulDetail)
    {
        for (SDescription const& roEntry : raoTable)
            if ((roEntry.ulService == 0 || roEntry.ulService == ulService) && roEntry.ulDetail == ulDetail)
                return roEntry.pszText;
        return nullptr;
    }

    // Every text goes through Format with the code as its argument; only the fall-back uses it.
    void Write(char const* pszText, uint32_t ulCode, CStdStr<char>& roText)
    {
        roText.Format(pszText != nullptr ? pszText : g_pszFallBack, static_cast<unsigned int>(ulCode));
    }

    void GetStandardLibraryDescription(uint32_t ulCode, CStdStr<char>& roText)
    {
        Write((ulCode & 0xFFFFu) == 2 ? "Failed: No free memory available" : nullptr, ulCode, roText);
    }

    void GetPersistentStorageDescription(uint32_t ulCode, CStdStr<char>& roText)
    {
        Write(Find(g_aoPersistentStorage, 0, ulCode & 0xFFFFu), ulCode, roText);
    }
}

void GetNRTInterfaceNAKDescription(unsigned long ulCodeIn, CStdStr<char>& roText)
{
    // The code is a 32-bit wire value, whatever the width of the host's long.
    uint32_t const ulCode = static_cast<uint32_t>(ulCodeIn);
    uint32_t const ulService = (ulCode >> 24) & 0xFFu;
    uint32_t const ulCategory = (ulCode >> 16) & 0xFFu;
    uint32_t const ulDetail = ulCode & 0xFFFFu;

    if (ulService != SERVICE_FILE_SYSTEM && ulService != SERVICE_AUTOMATION && ulService != SERVICE_PRESET_LIBRARY &&
        ulService != SERVICE_CONSOLE)
    {
        Write(nullptr, ulCode, roText);
        return;
    }
    switch (ulCategory)
    {
    case CATEGORY_GENERAL: Write(Find(g_aoGeneral, ulService, ulDetail), ulCode, roText); break;
    case CATEGORY_SERVICE_SPECIFIC: Write(Find(g_aoServiceSpecific, ulService, ulDetail), ulCode, roText); break;
    case CATEGORY_PERSISTENT_STORAGE:
        if (ulService == SERVICE_CONSOLE)
            Write(nullptr, ulCode, roText);
        else
            GetPersistentStorageDescription(ulCode, roText);
        break;
    case CATEGORY_STANDARD_LIBRARY: GetStandardLibraryDescription(ulCode, roText); break;
    default: Write(nullptr, ulCode, roText); break;
    }
}
