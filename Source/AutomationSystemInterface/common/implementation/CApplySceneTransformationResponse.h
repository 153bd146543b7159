#ifndef AUTOMATIONSYSTEMINTERFACE_CAPPLYSCENETRANSFORMATIONRESPONSE_H
#define AUTOMATIONSYSTEMINTERFACE_CAPPLYSCENETRANSFORMATIONRESPONSE_H

namespace AutomationSystemInterface
{
    // The answer to a scene transformation: its type, the result of the whole request and one status
    // record per scene that the service worked on.
    class CApplySceneTransformationResponse : public Messaging::CResponse
    {
    public:
        // The outcome of the transformation for one scene.
        class CSceneTransformationStatus : public PortableTypes::CAggregate
        {
        public:
            CSceneTransformationStatus() : m_ulPointSceneNumber(0UL), m_usTransformationResult(static_cast<unsigned short>(0))
            {
                RegisterAttributes();
            }
            CSceneTransformationStatus(unsigned long ulPointSceneNumber, unsigned short usTransformationResult)
                : m_ulPointSceneNumber(ulPointSceneNumber), m_usTransformationResult(usTransformationResult)
            {
                RegisterAttributes();
            }
            CSceneTransformationStatus(CSceneTransformationStatus const& roRHS)
                : PortableTypes::CAggregate(roRHS), m_ulPointSceneNumber(roRHS.m_ulPointSceneNumber),
                  m_usTransformationResult(roRHS.m_usTransformationResult)
            {
                RegisterAttributes();
            }
            CSceneTransformationStatus& operator=(CSceneTransformationStatus const& roRHS)
            {
                if (this != &roRHS)
                {
                    m_ulPointSceneNumber = roRHS.m_ulPointSceneNumber;
                    m_usTransformationResult = roRHS.m_usTransformationResult;
                }
                return *this;
            }
            ~CSceneTransformationStatus() override = default;

            void RegisterAttributes()
            {
                RegisterAttribute(m_ulPointSceneNumber);
                RegisterAttribute(m_usTransformationResult);
            }

            unsigned long GetPointSceneNumber() const { return m_ulPointSceneNumber.GetValue(); }
            void SetPointSceneNumber(unsigned long ulValue) { m_ulPointSceneNumber = ulValue; }
            unsigned short GetTransformationResult() const { return m_usTransformationResult.GetValue(); }
            void SetTransformationResult(unsigned short usValue) { m_usTransformationResult = usValue; }

        private:
            PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_ulPointSceneNumber;
            PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> m_usTransformationResult;
        };

        CApplySceneTransformationResponse()
            : Messaging::CResponse(4, 60, false), m_oSceneTransformationType(g_ulSceneTransformationOverstore),
              m_oRequestResult(g_usTransformationRequestSuccess)
        {
            RegisterFields();
        }
        CApplySceneTransformationResponse(unsigned long ulSceneTransformationType, unsigned short usRequestResult)
            : Messaging::CResponse(4, 60, false), m_oSceneTransformationType(ulSceneTransformationType), m_oRequestResult(usRequestResult)
        {
            RegisterFields();
        }
        CApplySceneTransformationResponse(CApplySceneTransformationResponse const&) = delete;
        CApplySceneTransformationResponse& operator=(CApplySceneTransformationResponse const&) = delete;
        ~CApplySceneTransformationResponse() override = default;

        void RegisterFields()
        {
            RegisterField(m_oSceneTransformationType);
            RegisterField(m_oRequestResult);
            RegisterField(m_oSceneList);
        }

        unsigned long GetSceneTransformationType() const { return m_oSceneTransformationType.GetValue(); }
        // Takes an 8-bit type and stores it zero-extended in the 32-bit field.
        void SetSceneTransformationType(unsigned char ucValue) { m_oSceneTransformationType = static_cast<unsigned long>(ucValue); }
        unsigned short GetRequestResult() const { return m_oRequestResult.GetValue(); }
        void SetRequestResult(unsigned short usValue) { m_oRequestResult = usValue; }
        std::list<CSceneTransformationStatus>& GetSceneList() { return m_oSceneList; }
        std::list<CSceneTransformationStatus> const& GetSceneList() const { return m_oSceneList; }

    private:
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_oSceneTransformationType;
        PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> m_oRequestResult;
        PortableTypes::CSTLSequence<std::list, CSceneTransformationStatus> m_oSceneList;
    };
}

#endif
