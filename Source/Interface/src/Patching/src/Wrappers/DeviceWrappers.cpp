#include "DeviceWrappers.h"

#include "TextAndPictureControls.h"
#include "Wnd.h"

// ----- Line I/O unit and SB61 family -----

void CCardSlotWrapper::ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int)
{
    const bool on = IsOnShownTab(nToParentID, nFromParentID);
    ShowByCardType(0, on && device.nDeviceType() != 0, -1);
    for (int s = 1; s <= 3; ++s) {
        const int t = CardOf(device, s);
        ShowByCardType(s, on && (m_bSourceSide ? IsOneOf(t, {2, 7, 8}) : IsOneOf(t, {3, 7})), -1);
    }
    for (int s = 1; s <= 3; ++s)
        ShowByCardType(s + 3, on && IsOneOf(CardOf(device, s), {4, 5, 6}), -1);
}

void CCardSlotWrapper::CreateResources(int x, int y, int parentId, bool sourceSide)
{
    StorePlacement(x, y, parentId, sourceSide);
    AddDeviceHeader(parentId, x, y, m_nPicture);
    if (sourceSide)
        AddInterleaved(parentId, x, y);
    else
        AddPlainThenPaired(parentId, x, y);
}

void CCardSlotWrapper::CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate)
{
    m_nDeviceID = nDeviceID;
    m_nDestinationPath = nEntry;
    for (int a = 0; a < m_anControlIDs.GetSize(); ++a) {
        if (a < 4) {
            LinkDeviceHeader(a, bCreate, m_nPathType, 0);
            continue;
        }
        int group;
        int channel;
        GroupAndChannel(m_bSourceSide, a - 4, group, channel);
        CRoutingElementBase* element = LinkDeviceButton(m_anControlIDs[a], bCreate, m_nPathType, channel,
                                                        m_bSourceSide ? -1 : 2 + channel, group);
        SetSocketImages(element, m_nPathType, channel, channel);
    }
}

// ----- Mic split -----

void CMicSplitWrapper::CreateResources(int x, int y, int parentId, bool sourceSide)
{
    StorePlacement(x, y, parentId, sourceSide);
    AddDeviceHeader(parentId, x, y, sourceSide ? 6662 : 6638);
    AddButtonArray(parentId, x, y, 21, 26, 3, 8, 0, UpImage(), DownImage(), HighlightImage(), false);
}

void CMicSplitWrapper::CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate)
{
    m_nDeviceID = nDeviceID;
    m_nDestinationPath = nEntry;
    for (int a = 0; a < m_anControlIDs.GetSize(); ++a) {
        if (a == 0)
            if (auto* picture = dynamic_cast<CBitmapDisplayControl*>(ControlWindow(m_anControlIDs[a])))
                picture->m_nImageID = device.nCard1() == 7 ? 6638 : 6662;
        if (a < 4) {
            LinkDeviceHeader(a, bCreate, enVirtualMicSplitCPU, 0);
            continue;
        }
        const int c = a - 4;
        LinkDeviceButton(m_anControlIDs[a], bCreate, enVirtualMicSplitCPU, c, m_bSourceSide ? -1 : 2 + c, c / 8 + 1);
    }
}

void CMicSplitWrapper::ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int)
{
    const bool on = IsOnShownTab(nToParentID, nFromParentID);
    const int t1 = device.nCard1();
    ShowByCardType(0, on && device.nDeviceType() != 0, -1);
    for (int s = 1; s <= 3; ++s) {
        const int t = CardOf(device, s);
        const bool shown = m_bSourceSide ? (t == 1 || t1 == 7) : t == 7;
        ShowByCardType(s, on && shown, -1);
    }
}

// ----- Monitor unit, recorder, generic AES50 -----

void CAES50FamilyWrapper::CreateResources(int x, int y, int parentId, bool sourceSide)
{
    StorePlacement(x, y, parentId, sourceSide);
    AddDeviceHeader(parentId, x, y, m_nPicture);
    AddPlainThenPaired(parentId, x, y);
}

void CAES50FamilyWrapper::CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate)
{
    m_nDeviceID = nDeviceID;
    m_nDestinationPath = nEntry;
    for (int a = 0; a < m_anControlIDs.GetSize(); ++a) {
        if (a < 4) {
            LinkDeviceHeader(a, bCreate, m_nPathType, 0);
            continue;
        }
        const int c = a - 4;
        const int p = ParameterOf(c);
        LinkDeviceButton(m_anControlIDs[a], bCreate, m_nPathType, p, m_bSourceSide ? -1 : 2 + p, c / 8 + 1);
    }
}

void CAES50FamilyWrapper::ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int)
{
    const bool on = IsOnShownTab(nToParentID, nFromParentID);
    ShowByCardType(0, on && device.nDeviceType() != 0, -1);
    for (int group = 4; group <= 6; ++group)
        ShowByCardType(group, on, -1);
}

void CSB81MonitorWrapper::ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int)
{
    const bool on = IsOnShownTab(nToParentID, nFromParentID);
    const int wanted = m_bSourceSide ? 2 : 3;
    ShowByCardType(0, on && device.nDeviceType() != 0, -1);
    ShowByCardType(1, on && device.nCard1() == wanted, 7);
    ShowByCardType(2, on && device.nCard2() == wanted, 2);
    ShowByCardType(6, false, -1);
    ShowByCardType(3, false, -1);
}

// ----- SB61 family and the SB73 monitor unit -----

namespace {

// Both sides of the SB73 monitor unit and the From side of the SB61: slot s's plain buttons, then
// its paired ones, row by row.
void InterleavedGroupAndChannel(int b, int& group, int& channel)
{
    const int row = b / 16;
    const int j = b % 16;
    group = j < 8 ? row + 1 : row + 4;
    channel = 8 * row + (j < 8 ? j : j - 8);
}

int SB61Picture(int kind)
{
    switch (kind) {
    case 30: case 31: return 6624;
    case 32: case 33: return 6625;
    case 34: case 35: return 6626;
    case 36: case 37: return 6627;
    case 38: case 39: return 6628;
    default: return -1;
    }
}

}  // namespace

void CCardSlotWrapper::GroupAndChannel(bool sourceSide, int b, int& group, int& channel)
{
    if (sourceSide) {
        InterleavedGroupAndChannel(b, group, channel);
        return;
    }
    group = b / 8 + 1;
    channel = b < 24 ? b : b - 24;
}

void CSB61Wrapper::CreateRoutingLink(uAES50Device const& device, int nDeviceID, int nEntry, bool bCreate)
{
    // The header picture follows the model the device table expects at this unit.
    if (m_anControlIDs.GetSize() > 0)
        if (auto* picture = dynamic_cast<CBitmapDisplayControl*>(ControlWindow(m_anControlIDs[0]))) {
            const int entry = CTextHelpFn::VirtualToPhysicalRoute(enVirtualSB61CPU, nDeviceID, 0);
            const int image = SB61Picture(CTextHelpFn::GetExpectedDeviceType(entry));
            if (image != -1)
                picture->m_nImageID = image;
        }
    CCardSlotWrapper::CreateRoutingLink(device, nDeviceID, nEntry, bCreate);
}

void CSB73MonitorWrapper::CreateResources(int x, int y, int parentId, bool sourceSide)
{
    StorePlacement(x, y, parentId, sourceSide);
    AddDeviceHeader(parentId, x, y, sourceSide ? 6639 : 6640);
    AddPlainThenPaired(parentId, x, y);
}

void CSB73MonitorWrapper::CreateRoutingLink(uAES50Device const&, int nDeviceID, int nEntry, bool bCreate)
{
    m_nDeviceID = nDeviceID;
    m_nDestinationPath = nEntry;
    for (int a = 0; a < m_anControlIDs.GetSize(); ++a) {
        if (a < 4) {
            LinkDeviceHeader(a, bCreate, enVirtualVX2SurfaceMonitorIO, 0);
            continue;
        }
        int group;
        int k;
        InterleavedGroupAndChannel(a - 4, group, k);
        LinkDeviceButton(m_anControlIDs[a], bCreate, enVirtualVX2SurfaceMonitorIO, k, m_bSourceSide ? -1 : 2 + k,
                         group);
    }
}

void CSB73MonitorWrapper::ConfigureWrapper(uAES50Device device, int nToParentID, int nFromParentID, int)
{
    const bool on = IsOnShownTab(nToParentID, nFromParentID);
    ShowByCardType(0, on && device.nDeviceType() != 0, -1);
    if (m_bSourceSide) {
        ShowByCardType(1, on, 6);
    } else {
        ShowByCardType(1, on && device.nCard1() == 4, 8);
        ShowByCardType(2, on && device.nCard2() == 3, 8);
    }
    ShowByCardType(6, false, -1);
    ShowByCardType(3, false, -1);
}
