#pragma once
// The console family's detail areas stand in the channel detail panel with their identity only:
// section type, surround mode, path type and background picture, so that the panel can choose
// among all of its areas. They create no controls and paint their background. Each class keeps the
// name and file it will be completed under.

#include "ChannelStripTypes.h"
#include "GenericDetailArea.h"

class CVX4PlaceholderDetailArea : public CGenericDetailArea
{
public:
    CVX4PlaceholderDetailArea(int sectionType, enSurroundModes surroundMode, tagenVirtualPathType pathType,
                              int background, const char* objectName);
    ~CVX4PlaceholderDetailArea() override = default;

    void OnPostCreate() override {}
    void OnInit() override {}
    // The background, then the base's painting.
    bool OnPaint(CDC* dc) override;
};

// Declares an area class of the family with its identity.
#define PELTOSET_VX4_AREA(Name, section, surround, pathType, background)                                  \
    class Name : public CVX4PlaceholderDetailArea                                                        \
    {                                                                                                    \
    public:                                                                                              \
        static constexpr int kBackground = background;                                                   \
        Name() : CVX4PlaceholderDetailArea(section, surround, pathType, background, #Name) {}            \
        ~Name() override = default;                                                                      \
    }
