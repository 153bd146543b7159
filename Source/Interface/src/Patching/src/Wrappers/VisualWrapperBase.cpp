#include "VisualWrapperBase.h"

#include "BMAContainer.h"
#include "DC.h"
#include "ImageHelper.h"
#include "UTF8StringTable.h"
#include "DeferredLogger.h"
#include "GlobalResourceDescriptor.h"
#include "ResourceIDGenerator.h"
#include "RoutingAndAnimationControls.h"
#include "TextAndPictureControls.h"
#include "Wnd.h"

CVisualWrapperBase::CVisualWrapperBase(CWnd* owner, CResourceIDGenerator* generator)
    : m_pParent(owner), m_pGenerator(generator)
{
}

CVisualWrapperBase::~CVisualWrapperBase()
{
    m_anControlIDs.RemoveAll();
    m_anAutoUpdate.RemoveAll();
    for (CElementMap& group : m_aGroups) {
        for (auto& entry : group)
            delete entry.second;
        group.clear();
    }
    m_aGroups.RemoveAll();
}

void CVisualWrapperBase::ResetLayoutState()
{
    m_nParentID = -1;
    m_anControlIDs.RemoveAll();
    m_aGroups.RemoveAll();
    for (int g = 0; g < kCardSlotGroups; ++g)
        m_aGroups.Add(CElementMap());
}

void CVisualWrapperBase::StorePlacement(int x, int y, int parentId, bool sourceSide)
{
    m_nX = x;
    m_nY = y;
    m_nParentID = parentId;
    m_bSourceSide = sourceSide;
}

CWnd* CVisualWrapperBase::ControlWindow(int id) const
{
    return m_pParent != nullptr ? m_pParent->GetDynamicResource(id) : nullptr;
}

CRoutingElementBase* CVisualWrapperBase::NewElement(int id) const
{
    CRoutingElementBase* element = new CRoutingElementBase;
    element->SetElementPointer(ControlWindow(id));
    element->SetGUIID(id);
    return element;
}

void CVisualWrapperBase::AddButton(int parentId, const CPoint& point, int upImage, int downImage, int highlightImage)
{
    CGlobalResourceDescriptor record;
    record.SetParentID(parentId);
    record.SetResourceID(m_pGenerator->GetNextID());
    record.SetResourceType(kRoutingButtonType);
    record.SetTopLeft(point);
    record.SetFlags(0);
    record.AddImageToList(upImage);
    record.AddImageToList(downImage);
    record.AddImageToList(highlightImage);
    GetGlobalResourceList()->push_back(record);
    m_anControlIDs.Add(m_pGenerator->GetLastID());
}

namespace {

int ButtonX(int x, int c, int columnStep, bool paired)
{
    if (!paired)
        return x + c * columnStep;
    return (c % 2 == 0 ? x + 1 : x - 1) + c * columnStep;
}

}  // namespace

void CVisualWrapperBase::AddButtonArray(int parentId, int x, int y, int columnStep, int rowStep, int rows, int columns,
                                        int, int upImage, int downImage, int highlightImage, bool paired)
{
    if (rows <= 0 || columns <= 0)
        return;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            AddButton(parentId, CPoint(ButtonX(x, c, columnStep, paired), y + r * rowStep), upImage, downImage,
                      highlightImage);
}

void CVisualWrapperBase::AddButtonArrayEx(int parentId, int x, int y, int columnStep, int rowStep, int rows,
                                          int columns, int, int upImage, int downImage, int highlightImage)
{
    if (rows <= 0 || columns <= 0)
        return;
    for (int r = 0; r < rows; ++r)
        for (int pass = 0; pass < 2; ++pass)
            for (int c = 0; c < columns; ++c)
                AddButton(parentId, CPoint(ButtonX(x, c, columnStep, pass == 1), y + r * rowStep), upImage,
                          downImage, highlightImage);
}

bool CVisualWrapperBase::Add(int id, CRoutingElementBase* element, int group)
{
    if (group >= m_aGroups.GetSize() || group < 0) {
        GetLogger()->LogMessage(1, 0, "row = %d", group);
        return false;
    }
    return m_aGroups[group].emplace(id, element).second;
}

CRoutingElementBase* CVisualWrapperBase::SearchID(int id)
{
    for (CElementMap& group : m_aGroups) {
        auto found = group.find(id);
        if (found != group.end())
            return found->second;
    }
    return nullptr;
}

void CVisualWrapperBase::ShowByCardType(int group, bool show, int count)
{
    if (group == enAllCardSlots) {
        for (CElementMap& each : m_aGroups)
            for (auto& entry : each)
                if (entry.second != nullptr && entry.second->GetElementPointer() != nullptr)
                    entry.second->GetElementPointer()->SetVisible(show);
        return;
    }
    if (group < 0 || group >= m_aGroups.GetSize()) {
        (void)m_aGroups[group];  // the groups list's range line; nothing outside the groups is touched
        return;
    }
    int n = 0;
    for (auto& entry : m_aGroups[group]) {
        CWnd* window = entry.second != nullptr ? entry.second->GetElementPointer() : nullptr;
        if (window != nullptr) {
            window->SetVisible(show);
            if (count != -1 && n >= count)
                window->SetVisible(false);
        }
        ++n;
    }
}

void CVisualWrapperBase::AutoUpdateItems()
{
    for (int i = 0; i < m_anAutoUpdate.GetSize(); ++i) {
        CRoutingElementBase* element = SearchID(m_anAutoUpdate[i]);
        if (element != nullptr && element->GetElementPointer() != nullptr)
            element->GetElementPointer()->OnUpdateControlWithGlobalData();
    }
}

void CVisualWrapperBase::GetVisibleIDs(int parentId, CArray<CRoutingElementBase*, CRoutingElementBase*>& out)
{
    if (parentId != m_nParentID)
        return;
    for (CElementMap& group : m_aGroups)
        for (auto& entry : group) {
            CWnd* window = entry.second != nullptr ? entry.second->GetElementPointer() : nullptr;
            if (window != nullptr && window->IsVisible())
                out.Add(entry.second);
        }
}

int CVisualWrapperBase::GetID(int index) const
{
    if (index < 0 || index >= m_anControlIDs.GetSize())
        return -1;
    return m_anControlIDs[index];
}

void CVisualWrapperBase::LinkSlotControls(int nDeviceID, int nEntry, bool bCreate)
{
    m_nDeviceID = nDeviceID;
    m_nDestinationPath = nEntry;
    for (int n = 0; n < m_anControlIDs.GetSize(); ++n) {
        const int id = m_anControlIDs[n];
        if (n < 2) {
            if (bCreate)
                FileElement(id, NewElement(id), 0);
            if (n == 1) {
                CRoutingElementBase* nameBox = SearchID(id);
                if (nameBox != nullptr && nameBox->GetElementPointer() != nullptr)
                    nameBox->GetElementPointer()->forwardshimSetPath(m_nDestinationPath);
            }
            continue;
        }
        const int k = n - 2;
        CRoutingElementBase* element = bCreate ? NewElement(id) : SearchID(id);
        if (element == nullptr)
            continue;
        if (!bCreate)
            element->RemoveAllRouting();
        element->AddSource(uGeneralRoutingStruct::Source(m_nDestinationPathType, m_nDeviceID, k, m_bTap));
        if (!m_bSourceSide)
            element->AddDestination(m_nDestinationPathType, m_nDestinationPath, m_nFirstDestinationParameter + k);
        if (bCreate)
            FileElement(id, element, 0);
    }
}

void CVisualWrapperBase::ConfigureSlotControls(int nFourth, int pictureID, int availableButtons, bool showButtons)
{
    const bool onShownPage = (nFourth == 0 && m_nDestinationPath < 16) || (nFourth != 0 && m_nDestinationPath >= 16);
    for (int n = 0; n < m_anControlIDs.GetSize(); ++n) {
        CRoutingElementBase* element = SearchID(m_anControlIDs[n]);
        CWnd* window = element != nullptr ? element->GetElementPointer() : nullptr;
        if (window == nullptr)
            continue;
        if (n < 2 || showButtons)
            window->SetVisible(onShownPage);
        if (n == 0) {
            if (auto* picture = dynamic_cast<CBitmapDisplayControl*>(window))
                picture->m_nImageID = pictureID;
        } else if (n >= 2) {
            if (auto* button = dynamic_cast<CRoutingDisplayControl*>(window))
                button->m_bUseImageList = n - 2 < availableButtons;
        }
    }
}

void CVisualWrapperBase::AddSlotPicture(int parentId, const CPoint& topLeft)
{
    CGlobalResourceDescriptor record;
    record.SetParentID(parentId);
    record.SetResourceID(m_pGenerator->GetNextID());
    record.SetResourceType(kBitmapDisplayType);
    record.SetTopLeft(topLeft);
    record.SetFlags(0x10000);
    record.SetUpBitmapID(6664);
    GetGlobalResourceList()->push_back(record);
    m_anControlIDs.Add(m_pGenerator->GetLastID());
}

void CVisualWrapperBase::AddSlotNameBox(int parentId, const CPoint& topLeft, const CPoint& rightBottom)
{
    CGlobalResourceDescriptor record;
    record.SetParentID(parentId);
    record.SetResourceID(m_pGenerator->GetNextID());
    record.SetResourceType(kTextBoxType);
    record.SetTopLeft(topLeft);
    record.SetRightBottom(rightBottom);
    record.SetFlags(0x200);
    record.SetPathType(m_nDestinationPathType);
    record.SetPath(m_nDestinationPath);
    record.SetParameter(1);
    GetGlobalResourceList()->push_back(record);
    AddAutoUpdate(m_pGenerator->GetLastID());
    m_anControlIDs.Add(m_pGenerator->GetLastID());
}

int CVisualWrapperBase::ReadInteger(int pathType, int path, int parameter, int preset)
{
    int value = preset;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter,
                                 value);
    return value;
}

// ----- Device blocks -----

void CVisualWrapperBase::AddDeviceHeader(int parentId, int x, int y, int picture)
{
    CGlobalResourceDescriptor background;
    background.SetParentID(parentId);
    background.SetResourceID(m_pGenerator->GetNextID());
    background.SetResourceType(kBitmapDisplayType);
    background.SetTopLeft(CPoint(x - 74, y - 40));
    background.SetFlags(0x10000);
    background.SetUpBitmapID(picture);
    GetGlobalResourceList()->push_back(background);
    m_anControlIDs.Add(m_pGenerator->GetLastID());

    CGlobalResourceDescriptor name;
    name.SetParentID(parentId);
    name.SetResourceID(m_pGenerator->GetNextID());
    name.SetResourceType(kTextBoxType);
    name.SetTopLeft(CPoint(x + 34, y - 31));
    name.SetRightBottom(CPoint(x + 140, y - 15));
    name.SetFlags(0x200);
    name.SetPathType(enVirtualSystemDevicesPathType);
    name.SetPath(m_nDestinationPath);
    name.SetParameter(1);
    GetGlobalResourceList()->push_back(name);
    AddAutoUpdate(m_pGenerator->GetLastID());
    m_anControlIDs.Add(m_pGenerator->GetLastID());

    CGlobalResourceDescriptor number;
    number.SetParentID(parentId);
    number.SetResourceID(m_pGenerator->GetNextID());
    number.SetResourceType(kTextBoxType);
    number.SetTopLeft(CPoint(x + 4, y - 31));
    number.SetRightBottom(CPoint(x + 24, y - 15));
    number.SetFlags(2);
    number.SetPathType(enVirtualSystemDevicesPathType);
    number.SetPath(-1);
    number.SetParameter(1);
    GetGlobalResourceList()->push_back(number);
    m_anControlIDs.Add(m_pGenerator->GetLastID());

    CGlobalResourceDescriptor setup;
    setup.SetParentID(parentId);
    setup.SetResourceID(m_pGenerator->GetNextID());
    setup.SetResourceType(kBitmapButtonType);
    setup.SetTopLeft(CPoint(x + 145, y - 33));
    setup.SetFlags(2);
    setup.SetPathType(-1);
    setup.SetParameter(-1);
    setup.SetUpBitmapID(6574);
    setup.SetDownBitmapID(6575);
    GetGlobalResourceList()->push_back(setup);
    m_anControlIDs.Add(m_pGenerator->GetLastID());
}

void CVisualWrapperBase::LinkDeviceHeader(int index, bool bCreate, int setupPathType, int setupChannel)
{
    if (index < 0 || index > 3 || index >= m_anControlIDs.GetSize())
        return;
    const int id = m_anControlIDs[index];
    CRoutingElementBase* element;
    if (bCreate) {
        element = NewElement(id);
        if (!Add(id, element, 0)) {
            delete element;
            return;
        }
    } else {
        if (index == 0)
            return;
        element = SearchID(id);
        if (element == nullptr)
            return;
    }
    CWnd* window = element->GetElementPointer();
    if (index == 1 && window != nullptr) {
        window->forwardshimSetPath(m_nDestinationPath);
    } else if (index == 2 && window != nullptr) {
        CStdStr<char> text;
        text.Format("%d", m_nDeviceID + 1);
        window->SetWindowText(text);
    } else if (index == 3 && (window != nullptr || !bCreate)) {
        element->SetInternalGUISignal(true);
        element->SetInternalSignalPathType(setupPathType);
        element->SetInternalSignalPath(m_nDeviceID);
        element->SetInternalSignalChannel(setupChannel);
    }
}

CRoutingElementBase* CVisualWrapperBase::LinkDeviceButton(int id, bool bCreate, int pathType, int parameter,
                                                          int destinationParameter, int group)
{
    CRoutingElementBase* element = bCreate ? NewElement(id) : SearchID(id);
    if (element == nullptr)
        return nullptr;
    if (!bCreate)
        element->RemoveAllRouting();
    element->AddSource(uGeneralRoutingStruct::Source(pathType, m_nDeviceID, parameter, m_bTap));
    if (destinationParameter >= 0)
        element->AddDestination(m_nDestinationPathType, m_nDestinationPath, destinationParameter);
    if (bCreate && !Add(id, element, group)) {
        delete element;
        return nullptr;
    }
    return element;
}

void CVisualWrapperBase::SetSocketImages(CRoutingElementBase* element, int pathType, int socket, int channel)
{
    auto* button = element != nullptr ? dynamic_cast<CRoutingDisplayControl*>(element->GetElementPointer()) : nullptr;
    if (button == nullptr)
        return;
    const int entry = CTextHelpFn::VirtualToPhysicalRoute(pathType, m_nDeviceID, socket);
    if (entry == -1)
        return;
    CImageHelper images;
    if (CTextHelpFn::GetDeviceCardType(entry, channel) == 5) {
        images.AddImage(6601);
        images.AddImage(6600);
        images.AddImage(6602);
    } else if (m_bSourceSide) {
        images.AddImage(6604);
        images.AddImage(6603);
        images.AddImage(6605);
    } else {
        images.AddImage(6660);
        images.AddImage(6659);
        images.AddImage(6661);
    }
    button->SetImageList(images);
}

void CVisualWrapperBase::PaintUnitNumber(CDC* dc)
{
    if (dc == nullptr)
        return;
    for (CElementMap& group : m_aGroups)
        for (auto& entry : group) {
            CWnd* window = entry.second != nullptr ? entry.second->GetElementPointer() : nullptr;
            if (window == nullptr || !window->IsVisible())
                continue;
            dc->SetFont(GetUTFTable()->LookupFont(GetUTFTable()->m_nLanguage, 2));
            CStdStr<char> text;
            text.Format("%d", m_nDeviceID + 1);
            dc->DrawString(text, CPoint(m_nX - 14, m_nY + 20), 1);
            return;
        }
}
