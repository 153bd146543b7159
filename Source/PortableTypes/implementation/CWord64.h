#ifndef PORTABLETYPES_CWORD64_H
#define PORTABLETYPES_CWORD64_H

#include "CWords.h"

#endif
