#include "VX4PlaceholderDetailArea.h"

#include "DC.h"

CVX4PlaceholderDetailArea::CVX4PlaceholderDetailArea(int sectionType, enSurroundModes surroundMode,
                                                     tagenVirtualPathType pathType, int background,
                                                     const char* objectName)
{
    SetSectionType(sectionType);
    SetSurroundMode(surroundMode);
    SetPathTypeType(pathType);
    SetBackGroundBitmapID(background);
    SetObjectName(objectName);
}

bool CVX4PlaceholderDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, -1);
    return CGenericDetailArea::OnPaint(dc);
}
