#ifndef AUTOMATIONSYSTEMINTERFACE_COVERSTOREOPERATIONINFORMATION_H
#define AUTOMATIONSYSTEMINTERFACE_COVERSTOREOPERATIONINFORMATION_H

// Included by the generated messages header after CStoreOperationInformation.
namespace AutomationSystemInterface
{
    // The overwrite way of storing, with what the overwritten scene holds. Its own fields follow
    // those of the base on the wire.
    class COverstoreOperationInformation : public CStoreOperationInformation
    {
    public:
        COverstoreOperationInformation() { RegisterAttributes(); }
        COverstoreOperationInformation(unsigned long ulPointSceneNumber, bool bIsValidOperation, std::string const& roExistingSceneName,
                                       std::string const& roExistingSceneNotes, PortableTypes::CData const& roExistingSceneMidi)
            : CStoreOperationInformation(ulPointSceneNumber, bIsValidOperation), m_oExistingSceneName(roExistingSceneName),
              m_oExistingSceneNotes(roExistingSceneNotes), m_oExistingSceneMidi(roExistingSceneMidi)
        {
            RegisterAttributes();
        }
        COverstoreOperationInformation(COverstoreOperationInformation const&) = delete;
        COverstoreOperationInformation& operator=(COverstoreOperationInformation const&) = delete;
        ~COverstoreOperationInformation() override = default;

        // Registers only the fields of this class; the base registered its own before.
        void RegisterAttributes()
        {
            RegisterAttribute(m_oExistingSceneName);
            RegisterAttribute(m_oExistingSceneNotes);
            RegisterAttribute(m_oExistingSceneMidi);
        }

        std::string const& GetExistingSceneName() const { return m_oExistingSceneName; }
        void SetExistingSceneName(std::string const& roValue) { m_oExistingSceneName = PortableTypes::CString(roValue); }
        std::string const& GetExistingSceneNotes() const { return m_oExistingSceneNotes; }
        void SetExistingSceneNotes(std::string const& roValue) { m_oExistingSceneNotes = PortableTypes::CString(roValue); }
        PortableTypes::CData const& GetExistingSceneMidi() const { return m_oExistingSceneMidi; }
        void SetExistingSceneMidi(PortableTypes::CData const& roValue) { m_oExistingSceneMidi = roValue; }

    private:
        PortableTypes::CString m_oExistingSceneName;
        PortableTypes::CString m_oExistingSceneNotes;
        PortableTypes::CData m_oExistingSceneMidi;
    };
}

#endif
