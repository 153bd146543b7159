#include "GlobalData.h"

int g_nGlobalGUIBayNumber = 0;
tagenVirtualPathType g_vptGlobalGUIPathType = enVX4InputBayDetailArea;
CMutex g_mutCurrentUpdateSync(CMutex::enNormalMutex);

int GUIAddressingBay()
{
    return g_nGlobalGUIBayNumber == 1 ? 1 : 0;
}
