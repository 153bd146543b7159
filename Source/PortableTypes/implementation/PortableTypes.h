#ifndef PORTABLETYPES_PORTABLETYPES_H
#define PORTABLETYPES_PORTABLETYPES_H

// Every portable type and the printers of their exceptions.
#include "CAggregate.h"
#include "CData.h"
#include "CDataPointer.h"
#include "CPointer.h"
#include "CPortableType.h"
#include "CPrimitiveType.h"
#include "CSTLMap.h"
#include "CSTLSequence.h"
#include "CSimpleType.h"
#include "CString.h"
#include "CWords.h"
#include "IChecksumCalculator.h"
#include "PTExceptionUtilities.h"

#endif
