#pragma once
// A window for input tests: it writes every event it gets into the test's list of calls, as
// "<name> <event> <x>,<y>" for the mouse and "<name> key <symbol> <modifiers>" for keys. `consume`
// is its answer (false: the event is consumed), `action` runs inside each of its handlers.

#include "Wnd.h"

#include <functional>
#include <string>
#include <vector>

class CRecordingWnd : public CWnd
{
public:
    CRecordingWnd(std::vector<std::string>& calls, std::string name)
        : CWnd(CRect(0, 0, 1024, 768), nullptr), m_rCalls(calls), m_strName(std::move(name))
    {
    }
    bool consume = false;
    std::function<void()> action;

    bool OnLButtonDown(CPoint const& p) override { return Record("ldown", p); }
    bool OnLButtonUp(CPoint const& p) override { return Record("lup", p); }
    bool OnRButtonDown(CPoint const& p) override { return Record("rdown", p); }
    bool OnRButtonUp(CPoint const& p) override { return Record("rup", p); }
    bool OnMouseMove(CPoint const& p) override { return Record("move", p); }
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override
    {
        m_rCalls.push_back(m_strName + " key " + std::to_string(int(key)) + " " + std::to_string(modifiers));
        return Answer();
    }

private:
    bool Record(const char* event, CPoint const& p)
    {
        m_rCalls.push_back(m_strName + " " + event + " " + std::to_string(p.x) + "," + std::to_string(p.y));
        return Answer();
    }
    bool Answer()
    {
        if (action)
        {
            auto run = action;  // the action may replace itself
            run();
        }
        return !consume;
    }
    std::vector<std::string>& m_rCalls;
    std::string m_strName;
};
