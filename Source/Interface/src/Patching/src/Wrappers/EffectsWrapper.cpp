#include "EffectsWrapper.h"

CEffectsWrapper::CEffectsWrapper(CWnd* owner, CResourceIDGenerator* generator) : CVisualWrapperBase(owner, generator)
{
    ResetLayoutState();
    m_nDestinationPathType = 7;
    m_nFirstDestinationParameter = 5;
    m_nSpare3 = -1;
}

int CEffectsWrapper::RowImageOfEffect(int effectType)
{
    struct Row {
        int type;
        int image;
    };
    static const Row rows[] = {{1, 6693},  {2, 6685},  {3, 6686},  {4, 6683},  {5, 6684},  {7, 6687},  {8, 6688},
                               {10, 6689}, {11, 6690}, {12, 6695}, {13, 6692}, {14, 6696}, {15, 6698}, {16, 6699},
                               {17, 6691}, {18, 6694}, {19, 6697}, {20, 6701}, {21, 6703}, {22, 6700}, {24, 6702},
                               {25, 6704}, {26, 6705}, {27, 6706}, {28, 6710}, {29, 6709}, {30, 6707}, {31, 6708},
                               {32, 6711}};
    for (const Row& row : rows)
        if (row.type == effectType)
            return row.image;
    return 6664;
}

void CEffectsWrapper::CreateResources(int x, int y, int parentId, bool sourceSide)
{
    StorePlacement(x, y, parentId, sourceSide);
    AddSlotPicture(parentId, CPoint(x - 39, y - 29));
    AddSlotNameBox(parentId, CPoint(x - 36, y - 26), CPoint(x + 145, y - 11));
    if (sourceSide)
        AddButtonArray(parentId, x, y, 18, 18, 1, 8, 0, 6594, 6593, 6595, false);
    else
        AddButtonArray(parentId, x, y, 18, 18, 1, 8, 0, 6591, 6590, 6592, false);
}

void CEffectsWrapper::CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate)
{
    LinkSlotControls(nDeviceID, nEntry, bCreate);
}

void CEffectsWrapper::ConfigureWrapper(uAES50Device, int, int, int nFourth)
{
    const int type = ReadInteger(7, m_nDestinationPath, 0, -1);
    const int inputs = ReadInteger(7, m_nDestinationPath, 2, -1);
    const int outputs = ReadInteger(7, m_nDestinationPath, 3, -1);
    ConfigureSlotControls(nFourth, RowImageOfEffect(type), m_bSourceSide ? outputs : inputs, true);
}
