// The socket base of the PPC transport: the socket library's CSocket.
#pragma once

#include "ZevSocketIO/IPString.h"
#include "ZevSocketIO/Socket.h"

using CPPCSocketBase = ZevSocketIO::CSocket;
