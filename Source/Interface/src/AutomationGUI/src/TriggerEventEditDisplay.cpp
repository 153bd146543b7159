// The trigger event editor on screen: which controls the edited event shows and where they sit
// (every frame), dragging the dialog within the console screen, and painting its panels, icons,
// the event time and the read-only overlay.
#include <cstdio>
#include <initializer_list>

#include "DC.h"
#include "GlobalData.h"
#include "TriggerEventEditDialog.h"
#include "UTF8StringTable.h"

namespace
{
// Where the moving controls sit, from the dialog's top-left.
struct SPlace
{
    long lID;
    int nX, nY;
};

constexpr SPlace g_aoSpinners[] = {
    {CGPIOTriggerEventEditDialog::ID_HOURS, 52, 304},          {CGPIOTriggerEventEditDialog::ID_MINUTES, 109, 304},
    {CGPIOTriggerEventEditDialog::ID_SECONDS, 166, 304},       {CGPIOTriggerEventEditDialog::ID_MILLISECONDS, 231, 304},
    {CGPIOTriggerEventEditDialog::ID_DOWN_FADE_SPINNER, 65, 460}, {CGPIOTriggerEventEditDialog::ID_UP_FADE_SPINNER, 185, 460}};

constexpr SPlace g_aoControls[] = {
    {CGPIOTriggerEventEditDialog::ID_TRIGGERED_EVENT, 115, 339}, {CGPIOTriggerEventEditDialog::ID_NOTES, 15, 400},
    {CGPIOTriggerEventEditDialog::ID_JUMP_SCENE, 15, 380},       {CGPIOTriggerEventEditDialog::ID_GRAPH, 81, 464},
    {CGPIOTriggerEventEditDialog::ID_GROUP_EDIT, 115, 360},      {CGPIOTriggerEventEditDialog::ID_OK, 100, 570},
    {CGPIOTriggerEventEditDialog::ID_TX_MIDI_LINE, 15, 380},     {CGPIOTriggerEventEditDialog::ID_TX_MIDI_CHANNEL, 15, 400},
    {CGPIOTriggerEventEditDialog::ID_TX_MIDI_COMMAND, 15, 440},  {CGPIOTriggerEventEditDialog::ID_TX_NOTE, 15, 460},
    {CGPIOTriggerEventEditDialog::ID_TX_PROGRAM, 15, 460},       {CGPIOTriggerEventEditDialog::ID_TX_PITCH, 15, 460},
    {CGPIOTriggerEventEditDialog::ID_TX_CONTROLLER, 15, 460},    {CGPIOTriggerEventEditDialog::ID_TX_VELOCITY, 15, 480},
    {CGPIOTriggerEventEditDialog::ID_TX_ZERO, 15, 480},          {CGPIOTriggerEventEditDialog::ID_TX_PRESSURE, 15, 480},
    {CGPIOTriggerEventEditDialog::ID_TX_GPIO_LINE, 15, 380},     {CGPIOTriggerEventEditDialog::ID_TX_GPIO_TYPE, 15, 400},
    {CGPIOTriggerEventEditDialog::ID_TX_GPIO_CLOSURE, 15, 440},  {CGPIOTriggerEventEditDialog::ID_XFADE_GROUP, 15, 388},
    {CGPIOTriggerEventEditDialog::ID_XFADE_TYPE, 15, 425},       {CGPIOTriggerEventEditDialog::ID_DOWN_FADE_TIME, 15, 460},
    {CGPIOTriggerEventEditDialog::ID_UP_FADE_TIME, 200, 460},    {CGPIOTriggerEventEditDialog::ID_DOWN_CURVE_TIME, 15, 500},
    {CGPIOTriggerEventEditDialog::ID_DOWN_CURVE_TRAVEL, 15, 533}, {CGPIOTriggerEventEditDialog::ID_UP_CURVE_TIME, 220, 500},
    {CGPIOTriggerEventEditDialog::ID_UP_CURVE_TRAVEL, 220, 533}};

// Hidden at the start of every frame; the event then shows what applies.
constexpr long g_alHiddenFirst[] = {
    7936,  7937,  7938,  7941,  7942,  7943,  7944,  7945,  7946,  7947,  7948,  7949,  7950,  7951,  7952,  7960, 7961,
    7962,  7963,  7964,  7965,  7966,  7967,  7968,  7969,  7970,  7971,  7972,  7973,  7974,  7975,  18101, 18102,
    7954,  7980,  7981,  18100, 18103, 18104, 18105, 18106, 18107, 18108, 16001};

// The console screen's bounds for a dragged dialog.
constexpr int g_nDragTopAbove = 38;
constexpr int g_nScreenWidth = 1024;
constexpr int g_nDragBottomLimit = 742;
// Where painting keeps the dialog: its top at least this, its left at most that.
constexpr int g_nPaintMinTop = 38;
constexpr int g_nPaintMaxLeft = 743;
}  // namespace


void CGPIOTriggerEventEditDialog::ShowControl(long lID, bool bShow)
{
    if (CWnd* poControl = GetDynamicResource(lID))
        poControl->SetVisible(bShow);
}

void CGPIOTriggerEventEditDialog::MoveItemPoint(long lID, CPoint const& roOffset)
{
    CWnd* const poControl = GetDynamicResource(lID);
    if (poControl == nullptr)
        return;
    CRect const& roCurrent = poControl->GetWindowRect();
    CPoint const oTopLeft(m_rcWindow.left + roOffset.x, m_rcWindow.top + roOffset.y);
    if (roCurrent.left == oTopLeft.x && roCurrent.top == oTopLeft.y)
        return;
    poControl->SetWindowPos(CRect(oTopLeft.x, oTopLeft.y, oTopLeft.x + roCurrent.Width(), oTopLeft.y + roCurrent.Height()));
}

void CGPIOTriggerEventEditDialog::MoveItems()
{
    for (SPlace const& roPlace : g_aoSpinners)
        if (CWnd* poSpinner = GetDynamicResource(roPlace.lID))
        {
            // A spinner keeps its own size: it is placed by an empty rectangle at its point.
            int const nX = m_rcWindow.left + roPlace.nX, nY = m_rcWindow.top + roPlace.nY;
            if (poSpinner->GetWindowRect().left != nX || poSpinner->GetWindowRect().top != nY)
                poSpinner->SetWindowPos(CRect(nX, nY, nX, nY));
        }
    for (SPlace const& roPlace : g_aoControls)
        MoveItemPoint(roPlace.lID, CPoint(roPlace.nX, roPlace.nY));
}

bool CGPIOTriggerEventEditDialog::OnUpdateControlWithGlobalData()
{
    for (long lID : g_alHiddenFirst)
        ShowControl(lID, false);
    ShowControl(ID_NAME, true);
    ShowControl(ID_TRIGGERED_EVENT, true);
    ShowControl(ID_TEST, !m_bIncoming);
    for (long lID : {ID_HOURS, ID_MINUTES, ID_SECONDS, ID_MILLISECONDS})
        ShowControl(lID, true);
    ShowControl(ID_UP_FADE_SPINNER, false);
    ShowControl(ID_DOWN_FADE_SPINNER, false);
    MoveItems();

    switch (GetListBoxData(ID_TRIGGERED_EVENT, 0))
    {
    case 1:
        for (long lID : {ID_TX_MIDI_COMMAND, ID_TX_MIDI_LINE, ID_TX_MIDI_CHANNEL})
            ShowControl(lID, true);
        switch (GetListBoxData(ID_TX_MIDI_COMMAND, 0))
        {
        case 0x80:
        case 0x90:
            ShowControl(ID_TX_NOTE, true);
            ShowControl(ID_TX_VELOCITY, true);
            break;
        case 0xA0:
            ShowControl(ID_TX_NOTE, true);
            ShowControl(ID_TX_PRESSURE, true);
            break;
        case 0xB0: ShowControl(ID_TX_CONTROLLER, true); break;
        case 0xC0: ShowControl(ID_TX_PROGRAM, true); break;
        case 0xD0: ShowControl(ID_TX_PRESSURE, true); break;
        default: break;
        }
        break;
    case 2:
        for (long lID : {ID_TX_GPIO_LINE, ID_TX_GPIO_CLOSURE, ID_TX_GPIO_TYPE})
            ShowControl(lID, true);
        break;
    case 6:
    {
        ShowControl(ID_JUMP_SCENE, true);
        // Scenes added or renamed meanwhile show up without reopening the dialog.
        CArray<CAutomationDataBase, CAutomationDataBase> aoScenes;
        TakeSceneList(aoScenes);
        FillJumpScenes(aoScenes, false);
        break;
    }
    case 7: ShowControl(ID_NOTES, true); break;
    case 8:
        for (long lID : {ID_XFADE_GROUP, ID_XFADE_TYPE, ID_DOWN_FADE_TIME, ID_UP_FADE_TIME, ID_DOWN_CURVE_TIME, ID_DOWN_CURVE_TRAVEL,
                         ID_UP_CURVE_TIME, ID_UP_CURVE_TRAVEL, ID_GRAPH, ID_GROUP_EDIT, ID_UP_FADE_SPINNER, ID_DOWN_FADE_SPINNER})
            ShowControl(lID, true);
        if (GetListBoxSel(ID_XFADE_GROUP) < 0)
            SetListBoxSel(ID_XFADE_GROUP, 0);
        break;
    default: break;
    }

    switch (m_nTriggerKind)
    {
    case 3: ShowControl(ID_SCENE_TRIGGER, true); break;
    case 2:
        for (long lID : {ID_GPIO_LINE, ID_GPIO_CLOSURE, ID_GPIO_TYPE})
            ShowControl(lID, true);
        break;
    case 1:
    {
        for (long lID : {ID_MIDI_COMMAND, ID_MIDI_LINE, ID_MIDI_CHANNEL})
            ShowControl(lID, true);
        bool const bByte1 = GetButtonState(ID_BYTE1);
        bool const bByte2 = GetButtonState(ID_BYTE2);
        switch (GetListBoxData(ID_MIDI_COMMAND, 0))
        {
        case 0x80:
        case 0x90:
            ShowControl(ID_NOTE, bByte1);
            ShowControl(ID_VELOCITY, bByte1 && bByte2);
            ShowControl(ID_BYTE2, bByte1);
            ShowControl(ID_BYTE1, true);
            break;
        case 0xA0:
            ShowControl(ID_NOTE, bByte1);
            ShowControl(ID_PRESSURE, bByte1 && bByte2);
            if (bByte1)
                MoveItemPoint(ID_PRESSURE, CPoint(15, 240));
            ShowControl(ID_BYTE2, bByte1);
            ShowControl(ID_BYTE1, true);
            break;
        case 0xB0:
            ShowControl(ID_CONTROLLER, bByte1);
            ShowControl(ID_BYTE1, true);
            break;
        case 0xC0:
            ShowControl(ID_PROGRAM, bByte1);
            ShowControl(ID_BYTE1, true);
            break;
        case 0xD0:
            ShowControl(ID_PRESSURE, bByte1);
            MoveItemPoint(ID_PRESSURE, CPoint(15, 220));
            ShowControl(ID_BYTE1, true);
            break;
        case 0xE0: ShowControl(ID_PITCH, bByte1); break;
        default: break;
        }
        break;
    }
    default: break;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

// ---- dragging ------------------------------------------------------------------------------------

bool CGPIOTriggerEventEditDialog::OnLButtonDown(CPoint const& roPoint)
{
    return DialogInput::Press(*this, roPoint, m_bModal, m_bDragging, m_ptDragOffset, m_ptLastMouse);
}

bool CGPIOTriggerEventEditDialog::OnMouseMove(CPoint const& roPoint)
{
    if (!m_bDragging)
    {
        CWnd::OnMouseMove(roPoint);
        return !m_bModal;
    }
    m_ptLastMouse = roPoint;
    CRect oMoved(roPoint.x - m_ptDragOffset.x, roPoint.y - m_ptDragOffset.y, 0, 0);
    oMoved.right = oMoved.left + m_rcWindow.Width();
    oMoved.bottom = oMoved.top + m_rcWindow.Height();
    // Only a place wholly on the console screen, below the status bar, is taken.
    if (oMoved.left > 0 && oMoved.top > g_nDragTopAbove && oMoved.right < g_nScreenWidth && oMoved.bottom <= g_nDragBottomLimit)
        SetWindowPos(oMoved);
    return false;
}

bool CGPIOTriggerEventEditDialog::OnLButtonUp(CPoint const& roPoint)
{
    if (DialogInput::Release(*this, roPoint, m_bDragging, m_btnOK))
    {
        m_bModal = false;
        SetVisible(false);
    }
    return !m_bModal;
}

// ---- painting ------------------------------------------------------------------------------------

bool CGPIOTriggerEventEditDialog::OnPaint(CDC* poDC)
{
    if (poDC == nullptr)
        return CWnd::OnPaint(poDC);
    CPoint const oTopLeft = m_rcWindow.TopLeft();
    auto blit = [poDC, &oTopLeft](int nImage, int nX, int nY) {
        if (DFBImage* poImage = WndImage(nImage))
            poDC->Blit(poImage, oTopLeft.x + nX, oTopLeft.y + nY);
    };

    blit(IMG_BACKGROUND, 0, 0);
    CRect const oBackground = WndImageBounds(IMG_BACKGROUND);
    if (oBackground.Width() > 0 && oBackground.Height() > 0)
        m_rcWindow = CRect(oTopLeft.x, oTopLeft.y, oTopLeft.x + oBackground.Width(), oTopLeft.y + oBackground.Height());

    uint32_t const ulTriggered = m_WorkingEvent.m_ulTriggeredEventType;
    if (ulTriggered == 8)
        blit(IMG_CROSSFADE_PANEL, 0, 360);
    else if (ulTriggered == 7)
        blit(IMG_NOTES_PANEL, 0, 360);
    if (!m_bIncoming)
        blit(IMG_OUTGOING, 5, 70);
    int nIcon = IMG_SCENE;
    if (m_nTriggerKind == 1)
        nIcon = IMG_MIDI;
    else if (m_nTriggerKind == 2)
        nIcon = IMG_GPIO;
    else if (ulTriggered == 2)
        nIcon = IMG_GPIO;
    else if (ulTriggered == 1)
        nIcon = IMG_MIDI;
    blit(nIcon, 7, 25);

    // Kept on the screen: below the status bar, and not past the right-hand side.
    CRect oPlace = m_rcWindow;
    if (oPlace.top < g_nPaintMinTop)
        oPlace.OffsetRect(0, g_nPaintMinTop - oPlace.top);
    if (oPlace.left > g_nPaintMaxLeft)
        oPlace.OffsetRect(g_nPaintMaxLeft - oPlace.left, 0);
    SetWindowPos(oPlace);
    poDC->DrawGenericExternalBitmapRect(m_rcWindow);

    poDC->SetFontColour(0xFFFFFFFFul);
    if (CUTF8StringTable* poTable = GetUTFTable())
        poDC->SetFont(poTable->LookupFont(poTable->m_nLanguage, 14, false, false));
    bool const bChildren = CWnd::OnPaint(poDC);
    poDC->SetFontColour(0xFFFFFFFFul);

    if (m_nRowKind != 0)
    {
        unsigned const uTotalSeconds = m_unEventTime / 1000u;
        struct
        {
            char const* pszFormat;
            unsigned uValue;
            int nX;
        } const aoParts[] = {{"%.2d", uTotalSeconds / 3600u, 27},
                             {"%.2d", (uTotalSeconds / 60u) % 60u, 84},
                             {"%.2d", uTotalSeconds % 60u, 141},
                             {"%.3d", m_unEventTime % 1000u, 198}};
        for (auto const& roPart : aoParts)
        {
            char acText[16];
            std::snprintf(acText, sizeof(acText), roPart.pszFormat, static_cast<int>(roPart.uValue));
            poDC->DrawStringAtPoint(acText, CPoint(m_rcWindow.left + roPart.nX, m_rcWindow.top + 319));
        }
    }

    if (IsSceneReadOnly())
        if (DFBImage* poOverlay = WndImage(IMG_READ_ONLY))
            poDC->AlphaBlend(poOverlay, m_rcWindow.left, m_rcWindow.top);
    return bChildren;
}
