#include "RoutingElementBase.h"

void CRoutingElementBase::AddSource(uGeneralRoutingStruct word)
{
    m_bIsDestination = false;
    m_aSources.Add(word);
}

void CRoutingElementBase::AddDestination(int pathType, int path, int parameter)
{
    m_bIsDestination = true;
    DestinationDescType destination;
    destination.m_nPathType = pathType;
    destination.m_nPath = path;
    destination.m_nParameter = parameter;
    m_aDestinations.Add(destination);
}

void CRoutingElementBase::RemoveAllRouting()
{
    m_aSources.RemoveAll();
    m_aDestinations.RemoveAll();
}

uGeneralRoutingStruct CRoutingElementBase::GetSource(int n) const
{
    if (n < 0 || n >= m_aSources.GetSize()) {
        (void)m_aSources[n];  // the list's own range line
        return uGeneralRoutingStruct::FromValue(0);
    }
    return m_aSources[n];
}

DestinationDescType CRoutingElementBase::GetDestination(int n) const
{
    if (n < 0 || n >= m_aDestinations.GetSize()) {
        (void)m_aDestinations[n];
        return DestinationDescType();
    }
    return m_aDestinations[n];
}
