#ifndef AUTOMATIONSYSTEMINTERFACE_CSTOREOPTIONSMESSAGES_H
#define AUTOMATIONSYSTEMINTERFACE_CSTOREOPTIONSMESSAGES_H

// Included by the generated messages header after CStoreOptions.
namespace AutomationSystemInterface
{
    // The two messages that carry store options offer the accessors of the options themselves,
    // each forwarding to the record.
#define AUTOMATIONSYSTEMINTERFACE_STORE_OPTION_ACCESSORS                                                                     \
    unsigned char GetPreviousOption() const { return m_oStoreOptions.GetPreviousOption(); }                                  \
    unsigned char GetDefaultOption() const { return m_oStoreOptions.GetDefaultOption(); }                                    \
    void SetPreviousOption(unsigned char ucOption) { m_oStoreOptions.SetPreviousOption(ucOption); }                          \
    void SetDefaultOption(unsigned char ucOption) { m_oStoreOptions.SetDefaultOption(ucOption); }                            \
    CStoreOperationInformation const& GetInsertBeforeOperation() const { return m_oStoreOptions.GetInsertBeforeOperation(); } \
    CStoreOperationInformation& GetInsertBeforeOperation() { return m_oStoreOptions.GetInsertBeforeOperation(); }             \
    CStoreOperationInformation const& GetStoreToEmptyOperation() const { return m_oStoreOptions.GetStoreToEmptyOperation(); } \
    CStoreOperationInformation& GetStoreToEmptyOperation() { return m_oStoreOptions.GetStoreToEmptyOperation(); }             \
    COverstoreOperationInformation const& GetOverstoreOperation() const { return m_oStoreOptions.GetOverstoreOperation(); }   \
    COverstoreOperationInformation& GetOverstoreOperation() { return m_oStoreOptions.GetOverstoreOperation(); }               \
    CStoreOperationInformation const& GetStoreToNextOperation() const { return m_oStoreOptions.GetStoreToNextOperation(); }   \
    CStoreOperationInformation& GetStoreToNextOperation() { return m_oStoreOptions.GetStoreToNextOperation(); }

    class CInitiateStorePointSceneResponse : public Messaging::CResponse
    {
    public:
        CInitiateStorePointSceneResponse() : Messaging::CResponse(4, 44, false) { RegisterFields(); }
        CInitiateStorePointSceneResponse(CInitiateStorePointSceneResponse const&) = delete;
        CInitiateStorePointSceneResponse& operator=(CInitiateStorePointSceneResponse const&) = delete;
        ~CInitiateStorePointSceneResponse() override = default;

        void RegisterFields() { RegisterField(m_oStoreOptions); }

        AUTOMATIONSYSTEMINTERFACE_STORE_OPTION_ACCESSORS

    private:
        CStoreOptions m_oStoreOptions;
    };

    class CStoreInitiatedNotification : public Messaging::CNotification
    {
    public:
        CStoreInitiatedNotification() : Messaging::CNotification(4, 246) { RegisterFields(); }
        explicit CStoreInitiatedNotification(std::string const& roTargetVirtualIPAddress)
            : Messaging::CNotification(4, 246), m_oTargetVirtualIPAddress(roTargetVirtualIPAddress)
        {
            RegisterFields();
        }
        CStoreInitiatedNotification(CStoreInitiatedNotification const&) = delete;
        CStoreInitiatedNotification& operator=(CStoreInitiatedNotification const&) = delete;
        ~CStoreInitiatedNotification() override = default;

        void RegisterFields()
        {
            RegisterField(m_oTargetVirtualIPAddress);
            RegisterField(m_oStoreOptions);
        }

        std::string const& GetTargetVirtualIPAddress() const { return m_oTargetVirtualIPAddress; }
        void SetTargetVirtualIPAddress(std::string const& roValue) { m_oTargetVirtualIPAddress = PortableTypes::CString(roValue); }

        AUTOMATIONSYSTEMINTERFACE_STORE_OPTION_ACCESSORS

    private:
        PortableTypes::CString m_oTargetVirtualIPAddress;
        CStoreOptions m_oStoreOptions;
    };

#undef AUTOMATIONSYSTEMINTERFACE_STORE_OPTION_ACCESSORS
}

#endif
