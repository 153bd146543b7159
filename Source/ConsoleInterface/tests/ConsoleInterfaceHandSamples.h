#ifndef CONSOLEINTERFACE_HANDSAMPLES_H
#define CONSOLEINTERFACE_HANDSAMPLES_H
// The console interface has no class written by hand.
#endif
