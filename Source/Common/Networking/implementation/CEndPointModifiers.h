#ifndef NETWORKING_CENDPOINTMODIFIERS_H
#define NETWORKING_CENDPOINTMODIFIERS_H

#include "CIPv4EndPointModifier.h"
#include "CIPv6EndPointModifier.h"
#include "CTCPEndPointModifier.h"
#include "CUDPEndPointModifier.h"
#include "CUnixEndPointModifier.h"

#endif
