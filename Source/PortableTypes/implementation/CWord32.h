#ifndef PORTABLETYPES_CWORD32_H
#define PORTABLETYPES_CWORD32_H

#include "CWords.h"

#endif
