#ifndef PORTABLETYPES_CWORD8_H
#define PORTABLETYPES_CWORD8_H

#include "CWords.h"

#endif
