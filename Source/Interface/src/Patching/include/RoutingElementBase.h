// The routing model behind one control of a device wrapper on the patching page: which window shows
// it and under which control id, the source words it offers, and the routing parameters that a
// route to it writes. The owning wrapper creates, re-links and deletes it; the element never owns
// its window and never changes the window's state.
#pragma once

#include "Array.h"
#include "DestinationDescription.h"
#include "InternalRoutingTable.h"

class CWnd;

class CRoutingElementBase
{
public:
    CRoutingElementBase() = default;

    void SetElementPointer(CWnd* window) { m_pElement = window; }
    CWnd* GetElementPointer() { return m_pElement; }
    void SetGUIID(int id) { m_nGUIID = id; }
    int GetGUIID() const { return m_nGUIID; }

    void SetInternalSignalPathType(int pathType) { m_nInternalSignalPathType = pathType; }
    int GetInternalSignalPathType() const { return m_nInternalSignalPathType; }
    void SetInternalSignalPath(int path) { m_nInternalSignalPath = path; }
    int GetInternalSignalPath() const { return m_nInternalSignalPath; }
    void SetInternalSignalChannel(int channel) { m_nInternalSignalChannel = channel; }
    int GetInternalSignalChannel() const { return m_nInternalSignalChannel; }
    void SetInternalGUISignal(bool on) { m_bInternalGUISignal = on; }
    bool GetIsInternalGUISignal() { return m_bInternalGUISignal; }

    // The mark follows the kind of routing added last.
    void AddSource(uGeneralRoutingStruct word);
    void AddDestination(int pathType, int path, int parameter);
    // Empties both lists; the mark, the window, the id and the internal-signal fields stay.
    void RemoveAllRouting();

    bool GetIsDestination() const { return m_bIsDestination; }
    int GetSourceCount() const { return m_aSources.GetSize(); }
    int GetDestinationCount() const { return m_aDestinations.GetSize(); }
    // An index at or past the count prints the list's range line and answers a zero value; nothing
    // outside the list is read.
    uGeneralRoutingStruct GetSource(int n) const;
    DestinationDescType GetDestination(int n) const;

private:
    CWnd* m_pElement = nullptr;
    int m_nGUIID = -1;
    bool m_bIsDestination = false;
    CArray<DestinationDescType, DestinationDescType> m_aDestinations;
    CArray<uGeneralRoutingStruct, uGeneralRoutingStruct> m_aSources;
    int m_nInternalSignalPathType = -1;
    int m_nInternalSignalPath = -1;
    int m_nInternalSignalChannel = 0;
    [[maybe_unused]] int m_nSpare = 11;
    bool m_bInternalGUISignal = false;
};
