#ifndef CONTROLMANAGERINTERFACE_HANDSAMPLES_H
#define CONTROLMANAGERINTERFACE_HANDSAMPLES_H
// This interface has no class written by hand.
#endif
