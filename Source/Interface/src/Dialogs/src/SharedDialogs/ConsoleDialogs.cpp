#include "ConsoleDialogs.h"

#include "BMAContainer.h"
#include "Button.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "TextAndPictureControls.h"
#include "TextBox.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr long kOk = 105;
constexpr unsigned kClosed = 11;

// Stereo linking.
constexpr int kStereoLayout = 207;
constexpr int kStereoImage = 876;
constexpr long kFirstLink = 6070;
constexpr long kFirstMarker = 6089;
constexpr long kFirstPan = 6085;
const int kLinkBase[6] = {-1, 340, 305, 122, 46, 38};
// Rows shown per path type 1 to 5 (bit r for row r).
const unsigned kRowsShown[6] = {
    0,
    0x7EDF,  // mic inputs: all but rows 5 and 8
    0x7E8D,  // aux returns: 0, 2, 3, 7, 9-14
    0x7EBD,  // sub-mixes: 0, 2-5, 7, 9-14
    0x7ABD,  // masters: 0, 2-5, 7, 9, 11-14
    0x7A3D,  // main outs: 0, 2-5, 9, 11-14
};

// Tap tempo.
constexpr int kTempoLayout = 297;
constexpr int kTempoImage = 877;
constexpr long kBPMBox = 7955;
constexpr long kMillisecondsBox = 7956;
constexpr long kBPMButton = 6075;
constexpr int kTempoParameter = 6;
constexpr double kPerBPM = 0.0041841004184100415;

void Close(CWnd& dialog, int function)
{
    dialog.SetVisible(false);
    dialog.SetFocus(false);
    if (CWnd* parent = dialog.GetUnsafeParentWnd())
        parent->OnNotifyParent(&dialog, kClosed, function, 0, 0, 0);
}
}  // namespace

CStereoLinkingDialog::CStereoLinkingDialog() = default;

int CStereoLinkingDialog::LinkParameter(int pathType, int row)
{
    if (pathType < 1 || pathType > 5 || row < 0 || row >= kRows)
        return -1;
    return kLinkBase[pathType] + row;
}

bool CStereoLinkingDialog::RowShown(int pathType, int row)
{
    return pathType >= 1 && pathType <= 5 && row >= 0 && row < kRows && (kRowsShown[pathType] >> row & 1u) != 0;
}

int CStereoLinkingDialog::PanModeParameter(int pathType)
{
    static const int parameters[5] = {-1, 21, 15, 15, 14};
    return pathType >= 1 && pathType <= 4 ? parameters[pathType] : -1;
}

void CStereoLinkingDialog::OnPostCreate() { AddWndDynamicResources(kStereoLayout); }

void CStereoLinkingDialog::OnInit()
{
    for (long id = kFirstMarker; id <= 6108; ++id)
        if (auto* text = dynamic_cast<CStaticText*>(GetDynamicResource(id)))
        {
            if (CGlobalResourcePool* pool = GetGlobalResourcePool())
                text->SetFont(pool->GetDorvTextBoxFont());
            text->m_bBold = true;
        }
    CWnd::OnInit();
}

void CStereoLinkingDialog::SetVisibleWithParams(long id, int pathType, int path, int parameter, bool visible)
{
    auto* button = dynamic_cast<CButton*>(GetDynamicResource(id));
    if (button == nullptr)
        return;
    button->m_nPathType = pathType;
    button->SetPath(path);
    button->m_nParameter = parameter;
    button->SetVisible(visible);
}

void CStereoLinkingDialog::ShowIds(std::initializer_list<long> ids, bool visible)
{
    for (long id : ids)
        if (CWnd* child = GetDynamicResource(id))
            child->SetVisible(visible);
}

void CStereoLinkingDialog::SetPathAndPathType(int pathType, int path)
{
    m_nPathType = pathType;
    m_nPath = path;
    ShowIds({6109, 6110, 6111}, false);
    if (pathType < 1 || pathType > 5)
    {
        m_nPath = m_nPathType = -1;
        for (int r = 0; r < kRows; ++r)
            SetVisibleWithParams(kFirstLink + r, -1, -1, -1, false);
        for (long id = kFirstMarker; id <= 6108; ++id)
            ShowIds({id}, false);
        ShowIds({6085, 6086, 6087, 6088}, false);
        return;
    }
    for (int r = 0; r < kRows; ++r)
    {
        const bool shown = RowShown(pathType, r);
        SetVisibleWithParams(kFirstLink + r, pathType, path, LinkParameter(pathType, r), shown);
        ShowIds({kFirstMarker + r}, shown);
    }
    const bool pan = pathType != enVirtualMainOuts;
    ShowIds({6104, 6105, 6106, 6107, 6108, 6085, 6086, 6087, 6088}, pan);
    if (pathType == enVirtualSubMixes || pathType == enVirtualMainOuts)
    {
        int collapse = 0, state = 0;
        const auto pt = static_cast<tagenVirtualPathType>(pathType);
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, pt, path, pathType == enVirtualSubMixes ? 211 : 91, collapse);
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, pt, path, 0, state);
        const bool grey = collapse != 0 && state != 0;
        ShowIds({6109, 6110, 6111}, grey);
        ShowIds({6102, 6103, 6098}, !grey);
    }
}

void CStereoLinkingDialog::OnClickedPanMode(CPoint const&, int id)
{
    const int value = id >= 6085 && id <= 6088 ? id - 6085 : -1;
    const int parameter = PanModeParameter(m_nPathType);
    if (parameter != -1)
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(m_nPathType), m_nPath,
                                 parameter, value, false, false);
}

void CStereoLinkingDialog::UpdatePanModeWithGlobalData()
{
    for (long id = kFirstPan; id < kFirstPan + 4; ++id)
        if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(id)))
            button->SetButtonState(CButton::enButtonUp);
    int value = -1;
    if (PanModeParameter(m_nPathType) != -1)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(m_nPathType), m_nPath,
                                 PanModeParameter(m_nPathType), value);
    const long down = value >= 1 && value <= 3 ? kFirstPan + value : kFirstPan;
    if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(down)))
        button->SetButtonState(CButton::enButtonDown);
}

bool CStereoLinkingDialog::OnUpdateControlWithGlobalData()
{
    UpdatePanModeWithGlobalData();
    SetFocus(IsVisible());
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CStereoLinkingDialog::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kStereoImage);
    if (dc != nullptr)
    {
        dc->DrawGenericExternalBitmapRect(m_rcWindow);
        if (m_nPathType != enVirtualMainOuts)
            dc->DrawGenericExternalBitmapRect(CRect(524, 426, 633, 544));
    }
    return CWnd::OnPaint(dc);
}

bool CStereoLinkingDialog::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (code == enNotifyRelease && id == kOk)
        OnClickedOkUp(0);
    else if (code == enNotifyPress && id >= 6085 && id <= 6088)
        OnClickedPanMode(CPoint(int(a), int(b)), int(id));
    return true;
}

void CStereoLinkingDialog::OnClickedOkUp(int) { Close(*this, m_nDialogFunction); }

CTapTempoDialog::CTapTempoDialog() = default;

float CTapTempoDialog::PositionFromBPM(double bpm) { return static_cast<float>((bpm - 1) * kPerBPM); }

float CTapTempoDialog::PositionFromMilliseconds(double milliseconds)
{
    const float bpm = static_cast<float>(60000.0 / milliseconds);
    const float less = bpm - 1.0f;
    return static_cast<float>(static_cast<double>(less) * kPerBPM);
}

void CTapTempoDialog::OnPostCreate() { AddWndDynamicResources(kTempoLayout); }

void CTapTempoDialog::SetTextBoxWindowText(long id, int value)
{
    if (CWnd* box = GetDynamicResource(id))
    {
        CStdStr<char> text;
        text.Format("%d", value);
        box->SetWindowText(text);
    }
}

void CTapTempoDialog::OnInit()
{
    SetTextBoxWindowText(kBPMBox, 120);
    if (auto* box = dynamic_cast<CTextBox*>(GetDynamicResource(kBPMBox)))
        box->m_nMaxChars = 255;
    CWnd::OnInit();
}

bool CTapTempoDialog::OnUpdateControlWithGlobalData()
{
    if (auto* button = dynamic_cast<CButton*>(GetDynamicResource(kBPMButton)))
        button->SetButtonState(m_bBPMButtonUp ? CButton::enButtonUp : CButton::enButtonDown);
    CWnd* bpm = GetDynamicResource(kBPMBox);
    if (bpm != nullptr && !bpm->GotFocus())
    {
        float value = 1.0f;
        m_cbaConsoleData->GetPPC(enPPCRotaryMessage, enGlobals, 0, kTempoParameter, value);
        CStdStr<char> text;
        text.Format("%.2f", value);
        bpm->SetWindowText(text);
    }
    CWnd* ms = GetDynamicResource(kMillisecondsBox);
    if (ms != nullptr && !ms->GotFocus())
    {
        float value = 1.0f;
        m_cbaConsoleData->GetPPC(enPPCRotaryMessage, enGlobals, 0, kTempoParameter, value);
        // A tempo of 0 has no beat length: the box stays empty rather than showing "inf".
        const double milliseconds = 60000.0 / value;
        CStdStr<char> text;
        if (std::isfinite(milliseconds))
            text.Format("%.0f", milliseconds);
        ms->SetWindowText(text);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CTapTempoDialog::WriteTempo(float position)
{
    // A text such as "inf", "nan" or a beat of 0 ms gives no tempo: nothing is sent.
    if (!std::isfinite(position))
        return;
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enGlobals, 0, kTempoParameter, position, false, false);
}

bool CTapTempoDialog::ReadTempoBox(long id, double& number)
{
    CWnd* box = GetDynamicResource(id);
    if (box == nullptr)
        return false;
    const CStdStr<char> text = box->GetWindowText();
    std::printf("Tempo is set to %s \n", text.c_str());
    number = std::atof(text.c_str());
    std::printf("Tempo is set to %f \n", number);
    return true;
}

void CTapTempoDialog::OnLoseFocus()
{
    double bpm = 0;
    if (ReadTempoBox(kBPMBox, bpm))
        WriteTempo(PositionFromBPM(bpm));
}

void CTapTempoDialog::OnLoseFocusmS()
{
    double milliseconds = 0;
    if (ReadTempoBox(kMillisecondsBox, milliseconds) && milliseconds != 0.0 && std::isfinite(milliseconds))
        WriteTempo(PositionFromMilliseconds(milliseconds));
}

bool CTapTempoDialog::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kTempoImage);
    if (dc != nullptr)
        dc->DrawGenericExternalBitmapRect(m_rcWindow);
    return CWnd::OnPaint(dc);
}

bool CTapTempoDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (code == enNotifyFocusLost && id == kBPMBox)
        OnLoseFocus();
    else if (code == enNotifyFocusLost && id == kMillisecondsBox)
        OnLoseFocusmS();
    else if (code == enNotifyRelease && id == kOk)
        OnClickedOkUp(0);
    else if (code == enNotifyRelease && id == kBPMButton)
        OnClickedBPM(0);
    return true;
}

void CTapTempoDialog::OnClickedOkUp(int) { Close(*this, m_nDialogFunction); }
