// Debug trace of the PPC transport and the store: lines go to the socket library's trace, which
// prints nothing unless a trace destination has been set.
#pragma once

#include <cstdarg>

void PPCTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PPCConditionalTrace(const char* text, bool ok);
