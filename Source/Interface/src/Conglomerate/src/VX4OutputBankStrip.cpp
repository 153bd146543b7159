#include "VX4OutputBankStrip.h"

#include "BMAContainer.h"
#include "Button.h"
#include "Fader.h"
#include "ImageListDisplays.h"
#include "Meters.h"
#include "TextBox.h"

namespace
{
// enVX4OutputBayStripArea: the path and path type that each output bay strip carries.
constexpr int kStripPath = 0, kStripPathType = 1;

bool IsOutputPathType(int pathType)
{
    return pathType == enVirtualAuxReturns || pathType == enVirtualSubMixes || pathType == enVirtualMainOuts;
}

int ColourParameter(int pathType) { return pathType == enVirtualAuxReturns ? 12 : 11; }

// The rotary form of the fader level, the fader touch button's partner.
int RotaryFaderLevel(int pathType)
{
    switch (pathType)
    {
    case enVirtualAuxReturns: return 167;
    case enVirtualMainOuts: return 34;
    case enVirtualSubMixes: return 77;
    default: return -1;
    }
}

// An integer of the store, 0 where the path type has no such path (no read is made there).
int ReadInteger(int pathType, int path, int parameter)
{
    int value = 0;
    if (pathType >= 0 && pathType < canNumPathTypes && path >= 0 && path < canMaxPaths[pathType])
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter,
                                 value);
    return value;
}

template <class T>
void Bind(T* control, int pathType, int path, int parameter)
{
    control->m_nPathType = pathType;
    control->m_nPath = path;
    control->m_nParameter = parameter;
}
}  // namespace

CVX4GenericStrip::CVX4GenericStrip() { SetObjectName("CVX4GenericStrip"); }

CVX4GenericStrip::~CVX4GenericStrip() { SetObjectName("CVX4GenericStrip"); }

void CVX4GenericStrip::SetWindowPos(CRect const& rect)
{
    OffsetWindowAndChildren(CPoint(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top));
    CWnd::SetWindowPos(rect);
}

void CVX4GenericStrip::AdjustPathNameFontAndColour(int messageType, int pathType, int parameter)
{
    auto* name = dynamic_cast<CTextBox*>(GetDynamicResource(VX4OutputBankStrip::kName));
    auto* nameRight = dynamic_cast<CTextBox*>(GetDynamicResource(VX4OutputBankStrip::kNameRight));
    if (!name || !nameRight || GetChannelNumber() == -1)
        return;
    int value = 0;
    if (pathType >= 0 && pathType < canNumPathTypes && GetChannelNumber() < canMaxPaths[pathType])
        m_cbaConsoleData->GetPPC(static_cast<tagenPPCMessageType>(messageType), static_cast<tagenVirtualPathType>(pathType),
                                 GetChannelNumber(), parameter, value);
    name->SetBackGroundColour(static_cast<unsigned long>(static_cast<uint32_t>(value)));
    nameRight->SetBackGroundColour(static_cast<unsigned long>(static_cast<uint32_t>(value)));
}

VX4OutputBankStrip::VX4OutputBankStrip()
{
    SetObjectName("VX4OutputBankStrip");
    SetPathTypeType(enVX4OutputBayStripArea);
    SetChannelNumber(0);
}

VX4OutputBankStrip::~VX4OutputBankStrip() = default;

void VX4OutputBankStrip::OnPostCreate() { AddWndDynamicResources(kParentID); }

bool VX4OutputBankStrip::IsPathLinkedAndCollapsed(tagenVirtualPathType pathType, int path)
{
    if (static_cast<unsigned>(pathType) >= static_cast<unsigned>(canNumPathTypes) || path < 0 ||
        path >= canMaxPaths[pathType])
        return false;
    return m_cbaConsoleData->GetCommonParamTypePPC(pathType, path, static_cast<enCommonParamTypes>(kCommonPairCollapsed)) !=
               0 &&
           m_cbaConsoleData->GetCommonParamTypePPC(pathType, path, static_cast<enCommonParamTypes>(kCommonPairLinked)) != 0;
}

void VX4OutputBankStrip::DoButton(long id, tagenVirtualPathType pathType, int path, int commonKind, bool visible)
{
    auto* button = dynamic_cast<CButton*>(GetDynamicResource(id));
    if (!button || static_cast<unsigned>(pathType) >= static_cast<unsigned>(canNumPathTypes))
        return;
    const int parameter = canCommonParamTypesTable[commonKind][pathType];
    if (parameter == -1)
        return;
    button->m_nPathType = pathType;
    button->SetPath(path);
    button->m_nParameter = parameter;
    button->SetVisible(visible);
}

void VX4OutputBankStrip::DoMeter(long id, tagenVirtualPathType pathType, int path, int commonKind, bool visible)
{
    auto* meter = dynamic_cast<CMeterBase*>(GetDynamicResource(id));
    if (!meter || static_cast<unsigned>(pathType) >= static_cast<unsigned>(canNumPathTypes))
        return;
    const int parameter = canCommonParamTypesTable[commonKind][pathType];
    if (parameter == -1)
        return;
    Bind(meter, pathType, path, parameter);
    meter->SetVisible(visible);
}

void VX4OutputBankStrip::SetFaderBitmap(int imageId)
{
    if (auto* fader = dynamic_cast<CFader*>(GetDynamicResource(kFader)))
        fader->SetFaderBitmapIDs(imageId, imageId, imageId, imageId);
}

int VX4OutputBankStrip::FaderCapImage(int path)
{
    static const int kCaps[4] = {6213, 6215, 6214, 6216};  // red, green, yellow, blue
    return kCaps[(path % 8) / 2];
}

bool VX4OutputBankStrip::OnUpdateControlWithGlobalData()
{
    int path = -1, pathType = -1;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVX4OutputBayStripArea, GetSlotNumber(), kStripPath, path);
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVX4OutputBayStripArea, GetSlotNumber(), kStripPathType, pathType);
    const auto type = static_cast<tagenVirtualPathType>(pathType);
    SetPathTypeType(IsOutputPathType(pathType) ? type : static_cast<tagenVirtualPathType>(-1));
    if (pathType != -1)
        SetChannelNumber(path);
    // A pair needs its partner: the last path of a path type is never shown as a pair, so nothing
    // is bound to or read at a path beyond the path type's count.
    const bool paired = IsPathLinkedAndCollapsed(type, path) && path + 1 < canMaxPaths[pathType];
    const bool single = !paired;

    auto* colour = dynamic_cast<CColourDisplayControl*>(GetDynamicResource(kColour));
    auto* colourRight = dynamic_cast<CColourDisplayControl*>(GetDynamicResource(kColourRight));
    auto* name = dynamic_cast<CTextBox*>(GetDynamicResource(kName));
    auto* nameRight = dynamic_cast<CTextBox*>(GetDynamicResource(kNameRight));
    if (nameRight && colourRight)
    {
        nameRight->SetVisible(paired);
        colourRight->SetVisible(paired);
    }
    if (colour && colourRight && name && nameRight && IsOutputPathType(pathType))
    {
        const int colourParameter = ColourParameter(pathType);
        Bind(colour, pathType, path, colourParameter);
        Bind(name, pathType, path, 1);
        name->SetBackGroundColour(static_cast<uint32_t>(ReadInteger(pathType, path, colourParameter)));
        if (paired)
        {
            Bind(colourRight, pathType, path + 1, colourParameter);
            Bind(nameRight, pathType, path + 1, 1);
            nameRight->SetBackGroundColour(static_cast<uint32_t>(ReadInteger(pathType, path + 1, colourParameter)));
        }
    }

    DoButton(kMute[0], type, path, kCommonMute, single);
    DoButton(kMute[1], type, path, kCommonMute, paired);
    DoButton(kMute[2], type, path + 1, kCommonMute, paired);
    DoButton(kSolo[0], type, path, kCommonSolo, single);
    DoButton(kSolo[1], type, path, kCommonSolo, paired);
    DoButton(kSolo[2], type, path + 1, kCommonSolo, paired);
    DoButton(kSoloB[0], type, path, kCommonSoloB, single);
    DoButton(kSoloB[1], type, path, kCommonSoloB, paired);
    DoButton(kSoloB[2], type, path + 1, kCommonSoloB, paired);
    DoMeter(kMeter[0], type, path, kCommonLevelMeter, single);
    DoMeter(kMeter[1], type, path, kCommonLevelMeter, paired);
    DoMeter(kMeter[2], type, path + 1, kCommonLevelMeter, paired);

    auto* fader = dynamic_cast<CFader*>(GetDynamicResource(kFader));
    if (fader && IsOutputPathType(pathType))
        Bind(fader, pathType, path, 0);
    if (path >= 0)
        SetFaderBitmap(FaderCapImage(path));

    auto* touch = dynamic_cast<CButton*>(GetDynamicResource(kFaderTouch));
    if (touch && fader)
    {
        const int rotary = RotaryFaderLevel(pathType);
        if (rotary >= 0)
        {
            touch->m_RotaryPartner.m_nPathType = pathType;
            touch->m_RotaryPartner.m_nPath = path;
            touch->m_RotaryPartner.m_nParameter = rotary;
        }
        touch->SetPath(GetSlotNumber());
        touch->SetVisible(true);
        CRect r = fader->GetWindowRect();
        r.left += 20;
        r.right += 5;
        touch->SetWindowPos(r);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}
