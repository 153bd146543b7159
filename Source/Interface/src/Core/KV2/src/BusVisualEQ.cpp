#include "BusVisualEQ.h"

#include "ControlBinding.h"

namespace
{
const CBusEQDetailArea::SNumbers kMasters{10, 16, 22, {28, 29, 30}};
const CBusEQDetailArea::SNumbers kMatrix{3, 9, 15, {20, 21, 22}};
const CBusEQDetailArea::SNumbers kSubMix{18, 24, 30, {56, 57, 58}};
}  // namespace

CBusEQDetailArea::CBusEQDetailArea(const SNumbers& numbers) : m_Numbers(numbers) {}

void CBusEQDetailArea::OnClickedFlattenEQ(int)
{
    for (int b = 0; b < 6; ++b)
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, GetPathType(), GetChannelNumber(), m_Numbers.gain + b, 0.5f,
                                 false, false);
}

void CBusEQDetailArea::BindSlotToBand(int slot, int band)
{
    const int pt = GetPathType();
    SetBoundParameter(GetDynamicResource(kGainPot + slot), m_Numbers.gain + band - 1, pt);
    SetBoundParameter(GetDynamicResource(kFrequencyPot + slot), m_Numbers.frequency + band - 1, pt);
    SetBoundParameter(GetDynamicResource(kWidthPot + slot), m_Numbers.width + band - 1, pt);
    const int shape = band == 1 ? m_Numbers.shape[0] : band == 2 ? m_Numbers.shape[1] : band == 6 ? m_Numbers.shape[2] : -1;
    if (shape != -1)
        SetBoundParameter(GetDynamicResource(kShapeButton + slot), shape, pt);
}

CMastersVisualEQDetailArea::CMastersVisualEQDetailArea() : CBusEQDetailArea(kMasters)
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersEQSection);
    SetBackGroundBitmapID(1354);
    SetObjectName("CMastersVisualEQDetailArea");
}

void CMastersVisualEQDetailArea::SetSlotParamToBand(int slot, int band, int, bool) { BindSlotToBand(slot, band); }

CMatrixVisualEQDetailArea::CMatrixVisualEQDetailArea() : CBusEQDetailArea(kMatrix)
{
    SetPathTypeType(enVirtualMainOuts);
    SetSectionType(enMatrixEQSection);
    SetBackGroundBitmapID(1354);
    SetObjectName("CMatrixVisualEQDetailArea");
}

void CMatrixVisualEQDetailArea::SetSlotParamToBand(int slot, int band, int, bool) { BindSlotToBand(slot, band); }

CSubMixVisualEQDetailArea::CSubMixVisualEQDetailArea() : CBusEQDetailArea(kSubMix)
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixEQSection);
    SetBackGroundBitmapID(1132);
}
