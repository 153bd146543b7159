#include "GenericDetailArea.h"

#include "ControlBinding.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "MainWindowNotifications.h"

#include <algorithm>
#include <climits>

namespace
{
// The GEQ pool: one path per GEQ, four GEQs per unit. Integer 1 of a pool path is the path type of
// the output the GEQ is inserted on, -1 when it is free.
constexpr int kGEQPoolSize = 36;
constexpr int kGEQInsertPathType = 1;
constexpr int kNumAdditionalGEQQuads = 106;
}  // namespace

CGenericDetailArea::CGenericDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetObjectName("CGenericDetailArea");
}

CGenericDetailArea::~CGenericDetailArea() = default;

void CGenericDetailArea::AddControlTabMap(CWnd* control) { m_apTabControls.push_back(control); }

void CGenericDetailArea::SetVisible(bool show) { CWnd::SetVisible(show); }

namespace
{
CGenericDetailArea::SStereoLinkingDialogServices& StereoLinkingServices()
{
    static CGenericDetailArea::SStereoLinkingDialogServices services;  // main thread only
    return services;
}
}  // namespace

void CGenericDetailArea::InstallStereoLinkingDialogServices(SStereoLinkingDialogServices services)
{
    StereoLinkingServices() = std::move(services);
}

void CGenericDetailArea::OnPostCreate()
{
    // The floating stereo-linking dialog at (20, 30) with the size of its background picture,
    // filled from the dialog layout rows of parent 207; hidden until the stereo-link button opens it.
    if (m_pStereoLinkingDialog || !StereoLinkingServices().make)
        return;
    m_pStereoLinkingDialog = StereoLinkingServices().make();
    if (!m_pStereoLinkingDialog)
        return;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect image = pool ? pool->GetImageBounds(kStereoLinkingDialogBackground) : CRect(0, 0, 0, 0);
    CWnd& dialog = *m_pStereoLinkingDialog;
    dialog.CreateWindow(this, CRect(20, 30, 20 + image.Width(), 30 + image.Height()), CStdStr<char>("FloatyEQ"), 0);
    AddToMap(&dialog);
    dialog.InitialiseFonts();
    dialog.OnInitDynamicResources();
    dialog.AddWndDynamicResources(kStereoLinkingDialogLayout);
    dialog.OnInit();
    dialog.SetVisible(false);
}

bool CGenericDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    const bool result = CWnd::OnPaint(dc);
    if (dc)
        dc->SetTextColour(0, 0, 0, 255);
    return result;
}

bool CGenericDetailArea::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) { return CWnd::OnKeyDown(key, modifiers); }

bool CGenericDetailArea::OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long)
{
    if (code != enNotifyRelease || child == nullptr)
        return true;
    const CPoint point(static_cast<int>(x), static_cast<int>(y));
    switch (child->GetResourceID())
    {
    case kStereoLinkButton: OnClickedStereoLink(point, 0); break;
    case kRepatchSource: OnClickedRepatchSource(point, 0); break;
    case kRepatchDirectOut: OnClickedRepatchDirectOut(point, 0); break;
    case kRepatchSideChainSource: OnClickedRepatchSideChainSource(point, 0); break;
    case kRepatchDirectIn: OnClickedRepatchDirectIn(point, 0); break;
    case kRepatchInsertSend: OnClickedRepatchInsertSend(point, 0); break;
    case kRepatchInsertReturn: OnClickedRepatchInsertReturn(point, 0); break;
    case kRepatchKeySource: OnClickedRepatchKeySource(point, 0); break;
    case kRepatchBusOut: OnClickedRepatchBusOut(point, 0); break;
    default: break;
    }
    return true;
}

// A routing point of the shown channel: the patching page is told where to open, then shown.
void CGenericDetailArea::RequestRepatch(long kind)
{
    NotifyMainWindowRepatch(SRepatchRequest::Make(kind, GetPathType(), GetChannelNumber()));
    NotifyMainWindowShowOption(kPatchingPageOption);
}

void CGenericDetailArea::OnClickedRepatchSource(CPoint const&, int) { RequestRepatch(kRepatchSource); }
void CGenericDetailArea::OnClickedRepatchDirectOut(CPoint const&, int) { RequestRepatch(kRepatchDirectOut); }
void CGenericDetailArea::OnClickedRepatchDirectIn(CPoint const&, int) { RequestRepatch(kRepatchDirectIn); }
void CGenericDetailArea::OnClickedRepatchInsertSend(CPoint const&, int) { RequestRepatch(kRepatchInsertSend); }
void CGenericDetailArea::OnClickedRepatchInsertReturn(CPoint const&, int) { RequestRepatch(kRepatchInsertReturn); }
void CGenericDetailArea::OnClickedRepatchBusOut(CPoint const&, int) { RequestRepatch(kRepatchBusOut); }

// The side-chain and key sources only switch to the patching page, without a focus.
void CGenericDetailArea::OnClickedRepatchSideChainSource(CPoint const&, int)
{
    NotifyMainWindowShowOption(kPatchingPageOption);
}
void CGenericDetailArea::OnClickedRepatchKeySource(CPoint const&, int) { NotifyMainWindowShowOption(kPatchingPageOption); }

void CGenericDetailArea::OnClickedStereoLink(CPoint const&, int)
{
    InitialiseAndInvokeStereoLinkWithPathAndPathType(GetPathType(), GetChannelNumber());
}

void CGenericDetailArea::InitialiseAndInvokeStereoLinkWithPathAndPathType(int pathType, int channel)
{
    // Points the dialog at the path type and channel, centres it, shows it modal with the focus.
    if (m_pStereoLinkingDialog && StereoLinkingServices().invoke)
        StereoLinkingServices().invoke(*m_pStereoLinkingDialog, pathType, channel);
}

void CGenericDetailArea::HideStereoLinkingDialog()
{
    if (!m_pStereoLinkingDialog)
        return;
    m_pStereoLinkingDialog->SetVisible(false);
    m_pStereoLinkingDialog->SetFocus(false);
}

void CGenericDetailArea::AdjustPathNameFontAndColour(int messageType, int pathType, int parameter)
{
    CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNameBox));
    CTextBox* number = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNumberBox));
    if (name == nullptr || number == nullptr || GetChannelNumber() == -1)
        return;
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
    {
        name->SetFont(pool->GetMediumPointFont());
        number->SetFont(pool->GetDorvTextBoxFont());
    }
    int colour = 0;
    m_cbaConsoleData->GetPPC(static_cast<tagenPPCMessageType>(messageType), static_cast<tagenVirtualPathType>(pathType),
                             GetChannelNumber(), parameter, colour);
    const unsigned long word = static_cast<uint32_t>(colour);
    name->SetBackGroundColour(word);
    number->SetBackGroundColour(word);
}

void CGenericDetailArea::UpdateButtonState(int resourceID, int vcaGroup, int memberOffset)
{
    CButton* button = dynamic_cast<CButton*>(GetDynamicResource(resourceID));
    if (button == nullptr || GetChannelNumber() == -1)
        return;
    const int member = StripStore::Switch(enVirtualVCAGroups, vcaGroup, GetChannelNumber() + memberOffset);
    button->SetButtonStateFromParameter(member != 0);
}

void CGenericDetailArea::SetVCA(int vcaGroup, int memberOffset)
{
    if (GetChannelNumber() == -1)
        return;
    StripStore::WriteSwitch(enVirtualVCAGroups, vcaGroup, GetChannelNumber() + memberOffset, 1);
}

void CGenericDetailArea::AssignGEQ(int geq, int pathType, int parameter)
{
    StripStore::WriteInteger(pathType, GetChannelNumber(), parameter, geq);
}

bool CGenericDetailArea::CanEQBeAssigned(int& freeGEQ)
{
    freeGEQ = -1;
    const int units = StripStore::Integer(enGlobals, 0, kNumAdditionalGEQQuads, -1);
    if (units <= 0)
        return false;
    // The pool holds 36 GEQs whatever the unit count says, and a GEQ whose state the store does not
    // deliver is not free.
    const int count = std::min(4 * units, kGEQPoolSize);
    for (int i = 0; i < count; ++i)
    {
        if (StripStore::Integer(enVirtualGEQPool, i, kGEQInsertPathType, INT_MIN) == -1)
        {
            freeGEQ = i;
            return true;
        }
    }
    return false;
}

bool CGenericDetailArea::IsThisOutputGEQAssigned(int pathType, int parameter) const
{
    return GetAssignedGEQ(pathType, parameter) != -1;
}

int CGenericDetailArea::GetAssignedGEQ(int pathType, int parameter) const
{
    return StripStore::Integer(pathType, GetChannelNumber(), parameter, -1);
}

void CGenericDetailArea::ShowControl(long resourceID, bool show) { ShowDynamicResources(*this, {resourceID}, show); }

void CGenericDetailArea::ShowControls(std::initializer_list<long> resourceIDs, bool show)
{
    ShowDynamicResources(*this, resourceIDs, show);
}

CBlankDetailArea::CBlankDetailArea()
{
    SetSectionType(enNoSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CBlankDetailArea");
}

bool CBlankDetailArea::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    return CGenericDetailArea::OnPaint(dc);
}
