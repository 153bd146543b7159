#ifndef PORTABLETYPES_PTEXCEPTIONUTILITIES_H
#define PORTABLETYPES_PTEXCEPTIONUTILITIES_H

#include <ostream>

#include "CPortableTypeException.h"
#include "CPTBadStreamStateException.h"
#include "CPTBadStreamTypeException.h"
#include "CPTChecksumFinalisedException.h"
#include "CPTChecksumNotFinalisedException.h"
#include "CPTDataStoreInsertException.h"
#include "CPTDataStoreLookupException.h"
#include "CPTEndianException.h"
#include "CPTNullPointerException.h"
#include "CPTStoreUIDException.h"
#include "CPTStreamReadException.h"
#include "CPTStreamTooShortException.h"
#include "CPTStreamWriteException.h"

namespace PortableTypes
{
    // Printers that turn an exception into readable lines: a header, the class's own properties and
    // the context trail. The overload is chosen by the static type the caller caught.
    extern std::string const strExceptionLabelPrefix;
    extern std::string const strExceptionValuePrefix;

    std::ostream& AppendBaseProperties(CPortableTypeException const& roException, std::ostream& roStream);
    std::ostream& AppendContextList(CPortableTypeException const& roException, std::ostream& roStream);

    std::ostream& AppendException(CPortableTypeException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTBadStreamStateException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTBadStreamTypeException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTChecksumFinalisedException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTChecksumNotFinalisedException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTDataStoreInsertException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTDataStoreLookupException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTEndianException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTNullPointerException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTStoreUIDException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTStreamReadException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTStreamTooShortException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CPTStreamWriteException const& roException, std::ostream& roStream);
}

#endif
