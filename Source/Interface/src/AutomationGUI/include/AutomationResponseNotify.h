#pragma once
// The page that is told when a show save has ended (completed, refused, unsendable, timed out or
// cut off by a lost link), so that it lets the user save again.
class MAutomationResponseNotify
{
public:
    virtual void OnSaveComplete(int nUnused) = 0;
    virtual ~MAutomationResponseNotify() = default;
};
