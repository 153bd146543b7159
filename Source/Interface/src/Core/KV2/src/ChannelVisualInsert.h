#pragma once
// The insert block of an input channel: its strip section (section type 4), which shows whether
// the strip is selected and its stereo half, and its detail area, which shows where the channel's
// insert send is patched and what feeds its insert return, and builds a cascade of insert-point
// menus (internal FX inputs; external stage boxes with their analogue and AES/EBU ports) and a
// routing tree of the same external boxes and cards. The area changes no routing itself: the
// repatch buttons of the base open the patching page on the insert send or return.

#include "AdvancedMenu.h"
#include "Array.h"
#include "GenericDetailArea.h"
#include "GenericSection.h"

#include <map>

// An item of the routing tree: a hierarchical identifier, its place and picture, and its label.
class CRoutingObject
{
public:
    virtual bool OnLButtonDown(const CPoint& point) { return !m_Rect.PtInRect(point); }
    virtual ~CRoutingObject() = default;

    // Keeps left and top and takes the picture's size.
    void SetSizeToBitmap(int imageID);

    double m_dID = 0.0;
    CRect m_Rect;
    bool m_bTopLevel = true;
    int m_nBitmapID = -1;
    CStdStr<char> m_strName;
};

// A node of a tree of owned items. Every node knows every node registered below it at any depth
// (its members).
template <class T>
class CTree
{
public:
    explicit CTree(CTree* parent) : m_pParent(parent), m_pData(new T()) {}
    CTree(CTree* parent, const T& data) : m_pParent(parent), m_pData(new T(data)) {}
    CTree(const CTree&) = delete;
    CTree& operator=(const CTree&) = delete;
    virtual ~CTree()
    {
        for (int i = 0; i < m_Children.GetSize(); ++i)
            delete m_Children[i];
        delete m_pData;
        m_MemberMap.clear();
        m_Children.clear();
    }

    CTree* AddChildNode(const T& data)
    {
        CTree* node = new CTree(this, data);
        m_Children.Add(node);
        AddToMemberMap(node);
        return node;
    }
    // Registers a node as a member of this node and of every ancestor.
    void AddToMemberMap(CTree* node)
    {
        m_MemberMap.emplace(node, node);
        if (m_pParent)
            m_pParent->AddToMemberMap(node);
    }
    // Below `parent` when that is a member of this node; otherwise directly below this node, and
    // then registered as its member like any child.
    CTree* InsertChildNode(const T& data, CTree* parent)
    {
        if (parent && m_MemberMap.count(parent))
            return parent->AddChildNode(data);
        return AddChildNode(data);
    }

    CTree* m_pParent;
    CArray<CTree*, CTree*> m_Children;
    std::map<CTree*, CTree*> m_MemberMap;
    T* m_pData;
};

// The insert-point menus and the insert-device tree of an insert area: built once and kept
// hidden (nothing of the editor opens them).
struct CInsertPointMenus
{
    static constexpr int kBoxes = 10;

    // Makes every menu a hidden child window of the area.
    void CreateMenuWindows(CWnd& area);
    // The device tree, then the menus.
    void BuildRoutingTree();
    void BuildMenus();

    CAdvancedMenu m_menuInsertPoint;
    CAdvancedMenu m_menuExternal;
    CAdvancedMenu m_menuBox[kBoxes];
    CAdvancedMenu m_menuPort[3 * kBoxes];
    CAdvancedMenu m_menuInternal;
    CTree<CRoutingObject> m_RoutingTree{nullptr};
};

class CChannelVisualInsertDetailArea : public CGenericDetailArea, public CInsertPointMenus
{
public:
    static constexpr int kBackground = 905;
    static constexpr long kSendList = 2700;
    static constexpr long kReturnList = 2701;
    static constexpr long kSendText = 2703;
    static constexpr long kReturnText = 2704;

    CChannelVisualInsertDetailArea();
    ~CChannelVisualInsertDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnRButtonDown(CPoint const& point) override { return CWnd::OnRButtonDown(point); }
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
};

class CChannelVisualInsertSection : public CGenericSection
{
public:
    static constexpr int kBackground = 371;

    CChannelVisualInsertSection();
    ~CChannelVisualInsertSection() override = default;

    void OnPostCreate() override { AddWndDynamicResources(139); }
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
};
