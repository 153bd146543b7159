#ifndef MESSAGING_NRTINTERFACENAKDESCRIPTION_H
#define MESSAGING_NRTINTERFACENAKDESCRIPTION_H

#include "StdStr.h"

// Replaces the text with the one-line description of a service NAK's error code, always beginning
// "Failed: ". The code is read as service (bits 31-24), category (23-16) and detail (15-0); a code
// that no table names gives "Failed: Critical error - code (xxxxxxxx)". Pure; any thread.
void GetNRTInterfaceNAKDescription(unsigned long ulCode, CStdStr<char>& roText);

#endif
