#include "CMessage.h"

#include "CPortableTypeException.h"

namespace Messaging
{
    CMessage::CMessage(unsigned char ucType, uint8_t ucInterface, uint8_t ucMessageID)
        : m_oFields(),
          m_oSize(0u),
          m_oVersionAndType(static_cast<uint8_t>(ucType & 0x0Fu)),
          m_oMessageNumber(0u),
          m_oInterface(ucInterface),
          m_oMessageID(ucMessageID)
    {
        RegisterField(m_oSize);
        RegisterField(m_oVersionAndType);
        RegisterField(m_oMessageNumber);
        RegisterField(m_oInterface);
        RegisterField(m_oMessageID);
    }

    CMessage::~CMessage() = default;

    void CMessage::RegisterField(PortableTypes::CPortableType& roField)
    {
        m_oFields.push_back(&roField);
    }

    void CMessage::SetMessageNumber(uint8_t ucMessageNumber) const
    {
        m_oMessageNumber = PortableTypes::CWord8(ucMessageNumber);
    }

    unsigned long CMessage::GetSize() const
    {
        try
        {
            unsigned long ulSize = 0;
            for (PortableTypes::CPortableType const* poField : m_oFields)
                ulSize += poField->GetSize();
            m_oSize = PortableTypes::CWord32(static_cast<uint32_t>(ulSize));
            return ulSize;
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("CMessage::GetSize");
            throw;
        }
    }

    void CMessage::UpdateChecksum(PortableTypes::IChecksumCalculator& roCalculator) const
    {
        try
        {
            GetSize();
            for (PortableTypes::CPortableType const* poField : m_oFields)
                poField->UpdateChecksum(roCalculator);
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("CMessage::UpdateChecksum");
            throw;
        }
    }

    void CMessage::Serialise(EDirection eDirection, std::basic_ios<char>& roStream)
    {
        try
        {
            if (eDirection == EDIRECTION_SERIALISE)
            {
                GetSize();
                GuardSerialise(roStream);
                for (PortableTypes::CPortableType* poField : m_oFields)
                    poField->Serialise(eDirection, roStream);
                return;
            }

            try
            {
                m_oSize.Serialise(eDirection, roStream);
            }
            catch (PortableTypes::CPortableTypeException& roException)
            {
                roException.PushContext("attempting to deserialise messsage size field");
                throw;
            }
            // The rest of the message must be in the stream: the size counts the size field itself.
            // A size below 4 cannot be met by any stream and is refused the same way.
            uint32_t const ulSize = m_oSize.ConvertToNative();
            unsigned long const ulRemaining = ulSize >= 4u ? ulSize - 4u : 0xFFFFFFFFUL;
            GuardDeserialise(roStream, ulRemaining);
            for (size_t i = 1; i < m_oFields.size(); ++i)
                m_oFields[i]->Serialise(eDirection, roStream);
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("CMessage::Serialise");
            throw;
        }
    }

    CNAK::CNAK(uint8_t ucInterface, uint8_t ucMessageID, uint32_t ulErrorCode)
        : CResponse(ucInterface, ucMessageID, true), m_oErrorCode(ulErrorCode)
    {
        RegisterField(m_oErrorCode);
    }
}
