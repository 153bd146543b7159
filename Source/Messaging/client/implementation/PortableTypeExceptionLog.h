#ifndef MESSAGING_PORTABLETYPEEXCEPTIONLOG_H
#define MESSAGING_PORTABLETYPEEXCEPTIONLOG_H

#include <sstream>
#include <string>

#include "PTExceptionUtilities.h"

namespace Messaging
{
    // The printed form of a portable-type exception, by the printer of its concrete class.
    template <typename TException>
    std::string PrintException(TException const& roException)
    {
        std::ostringstream oText;
        PortableTypes::AppendException(roException, oText);
        return oText.str();
    }
}

// One handler per concrete class of the family, base class last, each printing through the
// printer of its own class; ACTION(text) runs with the printed form.
#define MESSAGING_CATCH_PORTABLE_TYPE_EXCEPTIONS(ACTION)                                                          \
    catch (PortableTypes::CPTEndianException const& roE) { ACTION(Messaging::PrintException(roE)); }               \
    catch (PortableTypes::CPTBadStreamTypeException const& roE) { ACTION(Messaging::PrintException(roE)); }        \
    catch (PortableTypes::CPTBadStreamStateException const& roE) { ACTION(Messaging::PrintException(roE)); }       \
    catch (PortableTypes::CPTStreamTooShortException const& roE) { ACTION(Messaging::PrintException(roE)); }       \
    catch (PortableTypes::CPTNullPointerException const& roE) { ACTION(Messaging::PrintException(roE)); }          \
    catch (PortableTypes::CPTChecksumFinalisedException const& roE) { ACTION(Messaging::PrintException(roE)); }    \
    catch (PortableTypes::CPTChecksumNotFinalisedException const& roE) { ACTION(Messaging::PrintException(roE)); } \
    catch (PortableTypes::CPTStreamReadException const& roE) { ACTION(Messaging::PrintException(roE)); }          \
    catch (PortableTypes::CPTStreamWriteException const& roE) { ACTION(Messaging::PrintException(roE)); }         \
    catch (PortableTypes::CPTDataStoreInsertException const& roE) { ACTION(Messaging::PrintException(roE)); }     \
    catch (PortableTypes::CPTDataStoreLookupException const& roE) { ACTION(Messaging::PrintException(roE)); }     \
    catch (PortableTypes::CPTStoreUIDException const& roE) { ACTION(Messaging::PrintException(roE)); }            \
    catch (PortableTypes::CPortableTypeException const& roE) { ACTION(Messaging::PrintException(roE)); }

#endif
