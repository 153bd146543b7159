#pragma once
// The fixture of the channel-strip tests: a resource pool whose pictures are sizes only (the strip
// template and section pictures as the generated images have them), the process's store writing
// its own cells for the state a test sets, and a main window that records the notifications it
// receives.

#include "ControlFactory.h"
#include "GlobalData.h"
#include "InputChannelDetailLayout.h"
#include "ControlsTestSupport.h"
#include "StoreQueueProbe.h"
#include "UTF8StringTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace striptest
{
// The sizes the program gives its pictures: strips 102 x 730 of nine sections, detail areas
// 208 x 730, EQ band rows 208 x 140.
inline void RegisterPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ctltest::Images();
    GetUTFTable()->CreateEnglishMap();
    AppendInputChannelDetailLayoutTable(*GetGlobalResourceList());
    ctltest::FakeImage(121, 102, 730);
    const struct
    {
        int height;
        std::vector<int> ids;
    } sections[] = {
        {70, {364, 366, 424, 463, 441, 474, 452}}, {40, {367, 425, 464, 442, 475, 453}},
        {66, {363, 421, 460, 438, 471, 449}},      {66, {370, 428, 467, 445, 478, 456}},
        {30, {371, 429, 468, 446, 479, 457}},      {40, {372, 430, 469, 447, 480, 458}},
        {60, {368, 426, 465, 443, 476, 454}},      {110, {373, 431, 470, 448, 481, 459}},
        {248, {369, 427, 466, 444, 477, 455, 436, 437, 433, 435, 432, 434}},
    };
    for (const auto& s : sections)
        for (int id : s.ids)
            ctltest::FakeImage(id, 102, s.height);
    for (int id : {834, 835, 839, 840, 841, 842, 844, 863, 864, 867, 868, 869, 905, 909, 6917, 6918, 6919})
        ctltest::FakeImage(id, 208, 730);
    for (int id = 845; id <= 862; ++id)
        ctltest::FakeImage(id, 208, 140);
    ctltest::FakeImage(1291, 208, 140);
    ctltest::FakeImage(6523, 50, 20);
    ctltest::FakeImage(6521, 80, 40);
}

struct Notified
{
    unsigned type;
    std::vector<long> block;
};

// The main window: records the type and the first words of every notification.
class MainWindowRecorder : public CWnd
{
public:
    MainWindowRecorder() { AfxSetMainWindow(this); }
    ~MainWindowRecorder() override { AfxSetMainWindow(nullptr); }
    bool OnNotify(unsigned type, long const* block, long*) override
    {
        Notified n{type, {}};
        const int words = type == 12 ? 4 : 1;
        for (int i = 0; block && i < words; ++i)
            n.block.push_back(block[i]);
        notes.push_back(n);
        return true;
    }
    std::vector<Notified> notes;
};

class StripTest : public ::testing::Test
{
protected:
    CBMAContainer& store = *m_cbaConsoleData;
    void SetUp() override
    {
        RegisterPictures();
        ControlFactoryCreator::Register();
        store.SetWriteLocally(true);
        testsupport::DrainQueuedChanges(store);
        ClearStore();
        g_nGlobalGUIBayNumber = 0;
        g_vptGlobalGUIPathType = enVX4InputBayDetailArea;
    }
    void TearDown() override
    {
        store.SetWriteLocally(true);
        testsupport::DrainQueuedChanges(store);
        ClearStore();
        AfxSetMainWindow(nullptr);
    }
    // Every test starts from a store of zeros.
    void ClearStore()
    {
        auto clear = [](auto& array) { std::memset(array.Memory(), 0, static_cast<size_t>(array.MemoryBytes())); };
        clear(store.m_SwitchArray);
        clear(store.m_IntegerArray);
        clear(store.m_RotaryArray);
        clear(store.m_MeterArray);
        clear(store.m_StringArray);
    }
    void SetSwitch(int pt, int path, int parameter, int value)
    {
        store.SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value, false, false);
    }
    void SetInt(int pt, int path, int parameter, int value)
    {
        store.SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value, false, false);
    }
    void SetRotary(int pt, int path, int parameter, float value)
    {
        store.SetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pt), path, parameter, value, false, false);
    }
    // The writes made from now on, without sending them.
    std::vector<testsupport::QueuedChange> Writes(const std::function<void()>& action)
    {
        store.SetWriteLocally(false);
        action();
        store.SetWriteLocally(true);
        return testsupport::DrainQueuedChanges(store);
    }
};

// Starts a window the way its owner does.
inline void Start(CWnd& window, const CRect& rect, CWnd* parent = nullptr)
{
    window.CreateWindow(parent, rect, CStdStr<char>(""), 0);
    if (parent)
        parent->AddToMap(&window);
    window.InitialiseFonts();
    window.OnInitDynamicResources();
    window.OnPostCreate();
    window.OnInit();
}

// A control added to a window by code under a resource id.
template <class T>
T& AddControl(CWnd& parent, T& control, long id, const CRect& rect = CRect(0, 0, 10, 10))
{
    control.SetResourceID(id);
    control.CreateWindow(&parent, rect, CStdStr<char>(""), 0);
    parent.AddToMap(&control);
    return control;
}
}  // namespace striptest
