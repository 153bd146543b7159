// The server's window on the console state: the seven parameter arrays, the shared parameter
// memory reader (copy on SIGUSR2 in sync mode, or by polling), the parameter keys, and the
// subscription kinds that read values from the arrays.
#pragma once

#include "ServerParameterArray.h"
#include "Subscriptions.h"

#include <atomic>
#include <map>
#include <string>
#include <vector>

class SharedMemoryComms;

class PPCSubscriptionManager : public SubscriptionManager {
public:
    // 32-bit key of one parameter of one path type: bits 0-7 message type, 8-15 path type, 16-31
    // parameter index. A message type above 6 means unresolved.
    struct PPCHashKey {
        uint32_t value = 0xFFFFFFFFu;
        int MessageType() const { return static_cast<int>(value & 0xFF); }
        int PathType() const { return static_cast<int>((value >> 8) & 0xFF); }
        int Parameter() const { return static_cast<int>(value >> 16); }
        bool IsResolved() const { return MessageType() <= 6; }
    };
    static_assert(sizeof(PPCHashKey) == 4, "a key is 32 bits");

    static constexpr double kPollInterval = 0.0295;
    static constexpr double kRunningWindow = 0.2;
    static constexpr double kAnnouncementInterval = 3.0;

    explicit PPCSubscriptionManager(OscServer& server);
    ~PPCSubscriptionManager() override;

    void SetSyncModeEnabled(bool enabled);
    bool IsSyncModeEnabled() const { return m_bSyncMode; }
    void GeneratePPCKeys();
    bool LookupPPC(const WOscString& messageType, const WOscString& pathType, const WOscString& parameter,
                   PPCHashKey& key) const;
    unsigned GetPPCSize(const PPCHashKey& key) const;
    bool GetPPC(const PPCHashKey& key, int path, unsigned size, unsigned char* destination) const;
    bool ProcessMCUpdate();
    double GetTime() const { return st_pfnTime(); }

    bool IsRunning() const override;
    bool GetNewData() override;
    Subscription* AddSubscription(const OscNetAddress& client, const WOscString& parameterAddress,
                                  const WOscString& id, int channel) override;
    Subscription* AddBatchSubscription(const OscNetAddress& client, const std::vector<WOscString>& parameterAddresses,
                                       const WOscString& id, int firstChannel, int lastChannel) override;
    using SubscriptionManager::AddSubscription;

    // The reader whose data-ready flag SIGUSR2 sets (set while its server runs).
    static void SetSignalTarget(PPCSubscriptionManager* reader);
    static void _SetDataReady(int signal);
    bool IsDataReady() const { return st_bDataReady.load(); }

    // Number of paths of a path type (0 for one outside the tables).
    static int MaxPaths(int pathType);
    // Total size of the seven sections.
    unsigned long GetTotalSize() const { return m_ulTotalSize; }
    uint64_t CopyCount() const { return m_nCopies; }

    // Test seam: the wall clock in seconds.
    static double (*st_pfnTime)();

protected:
    // An update run is complete: the reader is running for the next moments.
    void OnUpdateRunComplete() override;

private:
    OscServer& m_rServer;
    SharedMemoryComms* m_pSharedMemory = nullptr;
    ServerArrays::CParameterArray<float, 1, false> m_oRotary;
    ServerArrays::CParameterArray<int32_t, 2, true> m_oSwitch;
    ServerArrays::CParameterArray<int32_t, 3, false> m_oInteger;
    ServerArrays::CParameterArray<float, 4, false> m_oFader;
    ServerArrays::CParameterArray<ZevGConsoleString, 0, false> m_oString;
    ServerArrays::CParameterArray<unsigned char, 6, false> m_oMeter;
    ServerArrays::CParameterArray<int32_t, 5, false> m_oOther;
    uint32_t m_aulSectionSizes[7];
    unsigned long m_ulTotalSize = 0;
    bool m_bSyncMode = false;
    double m_dLastPollTime = 0;
    double m_dLastAnnouncementTime = 0;
    std::atomic<double> m_dLastUpdateTime{0};
    bool m_bShortSegmentLogged = false;
    uint64_t m_nCopies = 0;
    std::map<std::string, std::map<std::string, std::map<std::string, PPCHashKey>>> m_oKeys;

    static std::atomic<bool> st_bDataReady;
    static std::atomic<PPCSubscriptionManager*> st_pSignalTarget;
};

class PPCSingleSubscription : public SingleSubscription {
public:
    PPCSingleSubscription(PPCSubscriptionManager& manager, const OscNetAddress& client,
                          const WOscString& parameterAddress, const WOscString& id, int channel, int timeStamp);
    SubscriptionManager* GetSubscriptionManager() const override { return &m_rManager; }
    void AppendData(WOscMessage& message) override;
    // Writes the same bytes as GetUpdate's message without building it.
    void EncodeUpdate(std::vector<char>& out) override;
    const PPCSubscriptionManager::PPCHashKey& GetKey() const { return m_oKey; }

private:
    PPCSubscriptionManager& m_rManager;
    PPCSubscriptionManager::PPCHashKey m_oKey;
};

class PPCQuickSubscription : public Subscription {
public:
    enum Kind { kMeter = 0, kStrip = 1, kGeq = 2, kNone = -1 };
    static constexpr size_t kMeterBlobBytes = 91;
    static constexpr size_t kStripRecordBytes = 40;
    static constexpr size_t kGeqRecordBytes = 140;

    PPCQuickSubscription(PPCSubscriptionManager& manager, const OscNetAddress& client, const WOscString& id,
                         const WOscString& kind, unsigned firstChannel, unsigned lastChannel,
                         const WOscString* pathTypeName);
    ~PPCQuickSubscription() override;

    WOscMessage* GetUpdate() override;
    SubscriptionManager* GetSubscriptionManager() const override { return &m_rManager; }
    // False for an unknown kind, an empty id or a range beyond the path type's paths.
    bool IsValid() const { return m_bValid; }
    size_t BlobBytes() const;

private:
    PPCSubscriptionManager& m_rManager;
    int m_nKind = kNone;
    uint32_t m_nFirst;
    uint32_t m_nLast;
    int m_nPathType = -1;
    std::vector<PPCSubscriptionManager::PPCHashKey*> m_apKeys;
    bool m_bValid = false;
};

class BatchSubscription : public Subscription {
public:
    BatchSubscription(const OscNetAddress& client, const std::vector<WOscString>& parameterAddresses,
                      const WOscString& id, unsigned firstChannel, unsigned lastChannel);
    const std::vector<WOscString>& GetParameterAddresses() const { return m_astrAddresses; }
    uint32_t GetFirstChannel() const { return m_nFirst; }
    uint32_t GetLastChannel() const { return m_nLast; }

protected:
    std::vector<WOscString> m_astrAddresses;
    uint32_t m_nFirst;
    uint32_t m_nLast;
};

class PPCBatchSubscription : public BatchSubscription {
public:
    PPCBatchSubscription(PPCSubscriptionManager& manager, const OscNetAddress& client,
                         const std::vector<WOscString>& parameterAddresses, const WOscString& id,
                         unsigned firstChannel, unsigned lastChannel);
    ~PPCBatchSubscription() override { Uninit(); }

    WOscMessage* GetUpdate() override;
    SubscriptionManager* GetSubscriptionManager() const override { return &m_rManager; }
    std::string GetBlobDataTypes() const;
    char GetParameterOscType(const PPCSubscriptionManager::PPCHashKey& key) const;
    uint32_t GetBlobLength() const { return m_nBlobLength; }
    uint32_t GetBytesPerChannel() const { return m_nBytesPerChannel; }
    // False for an empty id, a range beyond the parameters' paths or a blob above the update cap.
    bool IsValid() const { return m_bValid; }

private:
    void Init(const std::vector<WOscString>& parameterAddresses);
    void Uninit();

    PPCSubscriptionManager& m_rManager;
    std::vector<PPCSubscriptionManager::PPCHashKey> m_aKeys;
    uint32_t m_nBytesPerChannel = 0;
    uint32_t m_nBlobLength = 0;
    std::vector<uint8_t> m_aBlob;
    bool m_bValid = false;
};
