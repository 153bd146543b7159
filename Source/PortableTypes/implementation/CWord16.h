#ifndef PORTABLETYPES_CWORD16_H
#define PORTABLETYPES_CWORD16_H

#include "CWords.h"

#endif
