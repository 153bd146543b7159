#ifndef AUTOMATIONSYSTEMINTERFACE_CPPCREDIRECTIONNOTIFICATION_H
#define AUTOMATIONSYSTEMINTERFACE_CPPCREDIRECTIONNOTIFICATION_H

namespace AutomationSystemInterface
{
    // One console parameter change passed on to the editor. The value travels in five typed slots
    // (float, 32-bit integer, byte, double, text); a sender fills the one that suits the parameter.
    class CPPCRedirectionNotification : public Messaging::CNotification
    {
    public:
        CPPCRedirectionNotification() : Messaging::CNotification(4, 245) { RegisterFields(); }
        CPPCRedirectionNotification(unsigned short usPPCMessageType, unsigned short usVirtualPathType, int iPath, int iParameter, float fValue)
            : CPPCRedirectionNotification(usPPCMessageType, usVirtualPathType, iPath, iParameter)
        {
            SetValue(fValue);
        }
        CPPCRedirectionNotification(unsigned short usPPCMessageType, unsigned short usVirtualPathType, int iPath, int iParameter, int iValue)
            : CPPCRedirectionNotification(usPPCMessageType, usVirtualPathType, iPath, iParameter)
        {
            SetValue(iValue);
        }
        CPPCRedirectionNotification(unsigned short usPPCMessageType, unsigned short usVirtualPathType, int iPath, int iParameter,
                                    unsigned char ucValue)
            : CPPCRedirectionNotification(usPPCMessageType, usVirtualPathType, iPath, iParameter)
        {
            SetValue(ucValue);
        }
        CPPCRedirectionNotification(unsigned short usPPCMessageType, unsigned short usVirtualPathType, int iPath, int iParameter, double dValue)
            : CPPCRedirectionNotification(usPPCMessageType, usVirtualPathType, iPath, iParameter)
        {
            SetValue(dValue);
        }
        CPPCRedirectionNotification(unsigned short usPPCMessageType, unsigned short usVirtualPathType, int iPath, int iParameter,
                                    std::string const& roValue)
            : CPPCRedirectionNotification(usPPCMessageType, usVirtualPathType, iPath, iParameter)
        {
            SetValue(roValue);
        }
        CPPCRedirectionNotification(CPPCRedirectionNotification const&) = delete;
        CPPCRedirectionNotification& operator=(CPPCRedirectionNotification const&) = delete;
        ~CPPCRedirectionNotification() override = default;

        void RegisterFields()
        {
            RegisterField(m_oPPCMessageType);
            RegisterField(m_oVirtualPathType);
            RegisterField(m_oPath);
            RegisterField(m_oParameter);
            RegisterField(m_oFloatValue);
            RegisterField(m_oIntValue);
            RegisterField(m_oByteValue);
            RegisterField(m_oDoubleValue);
            RegisterField(m_oTextValue);
        }

        unsigned short GetPPCMessageType() const { return m_oPPCMessageType.GetValue(); }
        unsigned short GetVirtualPathType() const { return m_oVirtualPathType.GetValue(); }
        int GetPath() const { return static_cast<int>(m_oPath.GetValue()); }
        int GetParameter() const { return static_cast<int>(m_oParameter.GetValue()); }
        void SetPPCMessageType(unsigned short usValue) { m_oPPCMessageType = usValue; }
        void SetVirtualPathType(unsigned short usValue) { m_oVirtualPathType = usValue; }
        void SetPath(int iValue) { m_oPath = static_cast<long>(iValue); }
        void SetParameter(int iValue) { m_oParameter = static_cast<long>(iValue); }

        void SetValue(float fValue) { m_oFloatValue = fValue; }
        void SetValue(int iValue) { m_oIntValue = static_cast<long>(iValue); }
        void SetValue(unsigned char ucValue) { m_oByteValue = ucValue; }
        void SetValue(double dValue) { m_oDoubleValue = dValue; }
        void SetValue(std::string const& roValue) { m_oTextValue = PortableTypes::CString(roValue); }
        void SetValue(char const* pszValue) { m_oTextValue = PortableTypes::CString(pszValue); }

        // Reads the slot of the type: float, int, unsigned char, double or std::string const&.
        template <typename TValue>
        TValue GetValue() const;

    private:
        CPPCRedirectionNotification(unsigned short usPPCMessageType, unsigned short usVirtualPathType, int iPath, int iParameter)
            : Messaging::CNotification(4, 245), m_oPPCMessageType(usPPCMessageType), m_oVirtualPathType(usVirtualPathType),
              m_oPath(static_cast<long>(iPath)), m_oParameter(static_cast<long>(iParameter))
        {
            RegisterFields();
        }

        PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> m_oPPCMessageType;
        PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> m_oVirtualPathType;
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, long> m_oPath;
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, long> m_oParameter;
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, float> m_oFloatValue;
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, long> m_oIntValue;
        PortableTypes::CPrimitiveType<PortableTypes::CWord8, unsigned char> m_oByteValue;
        PortableTypes::CPrimitiveType<PortableTypes::CWord64, double> m_oDoubleValue;
        PortableTypes::CString m_oTextValue;
    };

    template <>
    inline float CPPCRedirectionNotification::GetValue<float>() const
    {
        return m_oFloatValue.GetValue();
    }
    template <>
    inline int CPPCRedirectionNotification::GetValue<int>() const
    {
        return static_cast<int>(m_oIntValue.GetValue());
    }
    template <>
    inline unsigned char CPPCRedirectionNotification::GetValue<unsigned char>() const
    {
        return m_oByteValue.GetValue();
    }
    template <>
    inline double CPPCRedirectionNotification::GetValue<double>() const
    {
        return m_oDoubleValue.GetValue();
    }
    template <>
    inline std::string const& CPPCRedirectionNotification::GetValue<std::string const&>() const
    {
        return m_oTextValue;
    }
}

#endif
