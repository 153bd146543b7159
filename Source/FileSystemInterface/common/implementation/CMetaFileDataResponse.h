#ifndef FILESYSTEMINTERFACE_CMETAFILEDATARESPONSE_H
#define FILESYSTEMINTERFACE_CMETAFILEDATARESPONSE_H

namespace FileSystemInterface
{
    // The detail record of one file. The value constructor fills the record from its arguments;
    // the record's file flag is not among them and stays false.
    class CMetaFileDataResponse : public Messaging::CResponse
    {
    public:
        CMetaFileDataResponse() : Messaging::CResponse(1, 9, false), m_oFileType(g_ucFileTypePreferences), m_oDeviceID(0UL)
        {
            RegisterFields();
        }
        CMetaFileDataResponse(unsigned char ucFileType, unsigned long ulDeviceID, std::string const& roFilename,
                              std::string const& roDetailText, unsigned long ulDetailValue1, unsigned long ulSize,
                              unsigned long ulDetailValue2, unsigned long ulDetailValue3, unsigned long ulTimestamp,
                              unsigned long ulDetailValue4)
            : Messaging::CResponse(1, 9, false), m_oFileType(ucFileType), m_oDeviceID(ulDeviceID)
        {
            RegisterFields();
            m_oFileDetail.SetFilename(roFilename);
            m_oFileDetail.SetDetailText(roDetailText);
            m_oFileDetail.SetDetailValue1(ulDetailValue1);
            m_oFileDetail.SetSize(ulSize);
            m_oFileDetail.SetDetailValue2(ulDetailValue2);
            m_oFileDetail.SetDetailValue3(ulDetailValue3);
            m_oFileDetail.SetTimestamp(ulTimestamp);
            m_oFileDetail.SetDetailValue4(ulDetailValue4);
        }
        CMetaFileDataResponse(CMetaFileDataResponse const&) = delete;
        CMetaFileDataResponse& operator=(CMetaFileDataResponse const&) = delete;
        ~CMetaFileDataResponse() override = default;

        void RegisterFields()
        {
            RegisterField(m_oFileType);
            RegisterField(m_oDeviceID);
            RegisterField(m_oFileDetail);
        }

        unsigned char GetFileType() const { return m_oFileType.GetValue(); }
        void SetFileType(unsigned char ucValue) { m_oFileType = ucValue; }
        unsigned long GetDeviceID() const { return m_oDeviceID.GetValue(); }
        void SetDeviceID(unsigned long ulValue) { m_oDeviceID = ulValue; }
        CFileDetailDescription const& GetFileDetail() const { return m_oFileDetail; }
        CFileDetailDescription& GetFileDetail() { return m_oFileDetail; }

    private:
        PortableTypes::CPrimitiveType<PortableTypes::CWord8, unsigned char> m_oFileType;
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_oDeviceID;
        CFileDetailDescription m_oFileDetail;
    };
}

#endif
