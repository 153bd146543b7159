#include "NB5Wrapper.h"

CNB5Wrapper::CNB5Wrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
{
    ResetLayoutState();
    m_nDestinationPathType = 50;
    m_nFirstDestinationParameter = 5;
    m_nSpare3 = -1;
}

int CNB5Wrapper::ImageOfModule(int kind)
{
    switch (kind) {
    case 1: return 6714;
    case 2: return 6715;
    case 3: return 6713;
    case 4: return 6716;
    default: return 6712;
    }
}

// Channels 1-24 six to a row, 25-48 six to a row beside them, 49-64 four to a row.
void CNB5Wrapper::CreateResources(int x, int y, int parentId, bool sourceSide)
{
    StorePlacement(x, y, parentId, sourceSide);
    AddSlotPicture(parentId, CPoint(x - 79, y - 39));
    AddSlotNameBox(parentId, CPoint(x, y - 24), CPoint(x + 181, y - 9));
    const int up = sourceSide ? 6594 : 6591;
    const int down = sourceSide ? 6593 : 6590;
    const int highlight = sourceSide ? 6595 : 6592;
    AddButtonArray(parentId, x, y, 18, 18, 4, 6, 0, up, down, highlight, false);
    AddButtonArray(parentId, x + 117, y, 18, 18, 4, 6, 0, up, down, highlight, false);
    AddButtonArray(parentId, x + 234, y, 18, 18, 4, 4, 0, up, down, highlight, false);
}

void CNB5Wrapper::CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate)
{
    LinkSlotControls(nDeviceID, nEntry, bCreate);
}

// The sample rate and clock source are read with the rest but change nothing here.
void CNB5Wrapper::ConfigureWrapper(uAES50Device, int, int, int nFourth)
{
    int values[5];
    for (int parameter = 0; parameter < 5; ++parameter)
        values[parameter] = ReadInteger(50, m_nDestinationPath, parameter, -1);
    ConfigureSlotControls(nFourth, ImageOfModule(values[0]), m_bSourceSide ? values[2] : values[1], false);
}
