#include "ChannelVisualInsert.h"

#include "ChannelRouting.h"
#include "GlobalResourcePool.h"

namespace
{
constexpr int kChannelColour = 15;        // integer of the input channel
constexpr int kInsertSendPoint = 0;       // routing parameter of the insert send (tapped)
constexpr int kInsertReturnSource = 0;    // integer enInsertReturnSource: routing word
constexpr int kMenuIcon = 6511;
constexpr int kBoxImage = 6521;           // line I/O box
constexpr int kCardImage = 6523;          // analogue input card

// The internal insert points: 30 FX inputs (input 4 has its left item only, input 5 its right).
const char* const kFXInputs[30] = {
    "FX Input 1 (L)",  "FX Input 1 (R)",  "FX Input 2 (L)",  "FX Input 2 (R)",  "FX Input 3 (L)",  "FX Input 3 (R)",
    "FX Input 4 (L)",  "FX Input 5 (R)",  "FX Input 6 (L)",  "FX Input 6 (R)",  "FX Input 7 (L)",  "FX Input 7 (R)",
    "FX Input 8 (L)",  "FX Input 8 (R)",  "FX Input 9 (L)",  "FX Input 9 (R)",  "FX Input 10 (L)", "FX Input 10 (R)",
    "FX Input 11 (L)", "FX Input 11 (R)", "FX Input 12 (L)", "FX Input 12 (R)", "FX Input 13 (L)", "FX Input 13 (R)",
    "FX Input 14 (L)", "FX Input 14 (R)", "FX Input 15 (L)", "FX Input 15 (R)", "FX Input 16 (L)", "FX Input 16 (R)"};

CRoutingObject TreeItem(const char* name, double id, bool topLevel, int image, int x, int y)
{
    CRoutingObject item;
    item.m_strName = name;
    item.m_dID = id;
    item.m_bTopLevel = topLevel;
    item.m_nBitmapID = image;
    item.SetSizeToBitmap(image);
    item.m_Rect.MoveToXY(x, y);
    return item;
}

int ImageHeight(int image)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageBounds(image).Height() : 0;
}

void Add(CAdvancedMenu& menu, const CStdStr<char>& text, int id, CMenu* subMenu, int image)
{
    menu.AddItem(text, id, subMenu, image, false, CStdStr<char>(""), nullptr);
}
}  // namespace

void CRoutingObject::SetSizeToBitmap(int imageID)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect bounds = pool ? pool->GetImageBounds(imageID) : CRect(0, 0, 0, 0);
    m_Rect.right = m_Rect.left + bounds.Width();
    m_Rect.bottom = m_Rect.top + bounds.Height();
}

CChannelVisualInsertDetailArea::CChannelVisualInsertDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enInsertSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualInsertDetailArea");
}

void CChannelVisualInsertDetailArea::OnPostCreate()
{
    AddWndDynamicResources(158);
    AddWndDynamicResources(22);
    CreateMenuWindows(*this);
}

void CInsertPointMenus::CreateMenuWindows(CWnd& area)
{
    auto place = [&area](CMenu& menu, const char* text) {
        menu.CreateWindow(&area, CRect(20, 200, 210, 210), CStdStr<char>(text), 0);
        area.AddToMap(&menu);
        menu.InitialiseFonts();
        menu.OnInitDynamicResources();
        menu.OnPostCreate();
        menu.OnInit();
    };
    place(m_menuInsertPoint, "menu");
    place(m_menuExternal, "menu");
    for (int k = 0; k < kBoxes; ++k)
    {
        place(m_menuBox[k], "submen");
        for (int t = 0; t < 3; ++t)
            place(m_menuPort[3 * k + t], "menu");
    }
    place(m_menuInternal, "menu");
}

void CChannelVisualInsertDetailArea::OnInit()
{
    BuildRoutingTree();
    BuildMenus();
}

void CInsertPointMenus::BuildRoutingTree()
{
    CTree<CRoutingObject>* external = m_RoutingTree.AddChildNode(TreeItem("Ext", 1.0, true, kBoxImage, 330, 700));
    const int cardHeight = ImageHeight(kCardImage);
    for (int i = 0; i < 8; ++i)
    {
        const double boxID = 1.0 + 0.1 * i;
        CTree<CRoutingObject>* box =
            m_RoutingTree.InsertChildNode(TreeItem("Box", boxID, false, kBoxImage, 330, 650 - 40 * i), external);
        // The three cards of a box share one place.
        for (int j = 0; j < 3; ++j)
            m_RoutingTree.InsertChildNode(TreeItem("Card", boxID + 0.01 * j, false, kCardImage, 360, 650 - cardHeight * i),
                                          box);
    }
    m_RoutingTree.AddChildNode(TreeItem("Int", 2.0, true, kBoxImage, 494, 700));
}

void CInsertPointMenus::BuildMenus()
{
    Add(m_menuInsertPoint, "Internal", 0, &m_menuInternal, -1);
    for (const char* input : kFXInputs)
        Add(m_menuInternal, input, 0, nullptr, kMenuIcon);
    m_menuInsertPoint.SetVisible(false);
    Add(m_menuInsertPoint, "External", 1, &m_menuExternal, -1);
    m_menuInsertPoint.SetVisible(false);

    for (int k = 0; k < kBoxes; ++k)
    {
        CStdStr<char> name;
        if (k < 4)
            name.Format("MicSplit %d", k + 1);
        else
            name.Format("LineIO %d", k - 3);
        Add(m_menuExternal, name, 50, &m_menuBox[k], kMenuIcon);
    }
    m_menuExternal.SetParentMenu(&m_menuInsertPoint);
    m_menuExternal.SetVisible(false);

    static const char* const kKinds[3] = {"Analogue In ", "Analogue Out ", "AES/EBU In/Out "};
    for (int k = 0; k < kBoxes; ++k)
    {
        m_menuBox[k].SetParentMenu(&m_menuExternal);
        m_menuBox[k].SetVisible(false);
        for (int t = 0; t < 3; ++t)
        {
            CAdvancedMenu& ports = m_menuPort[3 * k + t];
            Add(m_menuBox[k], kKinds[t], 60, &ports, kMenuIcon);
            ports.SetParentMenu(&m_menuBox[k]);
            ports.SetVisible(false);
            for (int c = 0; c < 8; ++c)
            {
                CStdStr<char> port;
                if (t == 0)
                    port.Format("In %d", c + 1);
                else if (t == 1)
                    port.Format("Out %d", c + 1);
                else
                {
                    // Port pairs alternate between inputs and outputs: In 1, Out 2, In 3, Out 4.
                    const int m = (c + 2) / 2;
                    const bool in = m % 2 == 1;
                    const bool left = c % 2 == 0;
                    port.Format(in ? (left ? "AES/EBU In %d L" : "AES/EBU In %d R")
                                   : (left ? "AES/EBU Out %d L" : "AES/EBU Out %d R"),
                                m);
                }
                Add(ports, port, 60, nullptr, kMenuIcon);
            }
        }
    }
}

bool CChannelVisualInsertDetailArea::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    return CGenericDetailArea::OnPaint(dc);
}

bool CChannelVisualInsertDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    // A destination chosen from a list changes no routing: the next update rebuilds the list.
    if (code == enNotifyItemChosen && child &&
        (child->GetResourceID() == kSendList || child->GetResourceID() == kReturnList))
        return true;
    CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

bool CChannelVisualInsertDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    UpdateComboWithDestinations(this, kSendList, kSendText, enVirtualMicInputs, channel, kInsertSendPoint, true);
    UpdateTextBoxWithSource(this, kReturnText, enVirtualMicInputs, channel, kInsertReturnSource, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

CChannelVisualInsertSection::CChannelVisualInsertSection()
{
    SetSectionType(enInsertSection);
    SetBackGroundBitmapID(kBackground);
    SetPathTypeType(enVirtualMicInputs);
    SetObjectName("CChannelVisualInsertSection");
}

bool CChannelVisualInsertSection::OnUpdateControlWithGlobalData()
{
    UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualInsertSection::OnPaint(CDC* dc)
{
    DrawBackGround(dc, StripSelected() ? ByStereoState(429, 446, 457) : ByStereoState(371, 468, 479));
    return CGenericSection::OnPaint(dc);
}
