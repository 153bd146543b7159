#include "PPCSubscriptionManager.h"

#include "LogicalControls/ParameterNames.h"
#include "ServerGlobals.h"
#include "SharedMemoryComms.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double WallClock()
{
    timespec ts;
    if (::clock_gettime(CLOCK_REALTIME, &ts) != 0)
        return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

const char* const kAnnouncementAddress = "/enPPCIntegerMessage/enGlobals/enSharedMemClientPID";

}  // namespace

double (*PPCSubscriptionManager::st_pfnTime)() = WallClock;
std::atomic<bool> PPCSubscriptionManager::st_bDataReady{false};
std::atomic<PPCSubscriptionManager*> PPCSubscriptionManager::st_pSignalTarget{nullptr};

PPCSubscriptionManager::PPCSubscriptionManager(OscServer& server) : SubscriptionManager(server), m_rServer(server)
{
    SetSyncModeEnabled(false);
    m_aulSectionSizes[0] = static_cast<uint32_t>(m_oRotary.GetByteCount());
    m_aulSectionSizes[1] = static_cast<uint32_t>(m_oSwitch.GetElementCount() / 8 + 1);
    m_aulSectionSizes[2] = static_cast<uint32_t>(m_oInteger.GetByteCount());
    m_aulSectionSizes[3] = static_cast<uint32_t>(m_oFader.GetByteCount());
    m_aulSectionSizes[4] = static_cast<uint32_t>(m_oString.GetByteCount());
    m_aulSectionSizes[5] = static_cast<uint32_t>(m_oMeter.GetByteCount());
    m_aulSectionSizes[6] = static_cast<uint32_t>(m_oOther.GetByteCount());
    m_ulTotalSize = 0;
    for (uint32_t s : m_aulSectionSizes)
        m_ulTotalSize += s;
    m_pSharedMemory = SharedMemoryComms::GetInstance(m_ulTotalSize);
    GeneratePPCKeys();
    SetSyncModeEnabled(true);
}

PPCSubscriptionManager::~PPCSubscriptionManager()
{
    SetSyncModeEnabled(false);
    PPCSubscriptionManager* self = this;
    st_pSignalTarget.compare_exchange_strong(self, nullptr);
    if (m_pSharedMemory)
        SharedMemoryComms::FreeInstance(m_pSharedMemory);
    m_pSharedMemory = nullptr;
    m_oKeys.clear();
}

void PPCSubscriptionManager::_SetDataReady(int)
{
    if (st_pSignalTarget.load() != nullptr)
        st_bDataReady.store(true);
}

void PPCSubscriptionManager::SetSignalTarget(PPCSubscriptionManager* reader) { st_pSignalTarget.store(reader); }

void PPCSubscriptionManager::SetSyncModeEnabled(bool enabled)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = _SetDataReady;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGUSR2, &action, nullptr);
    m_bSyncMode = enabled;
}

void PPCSubscriptionManager::GeneratePPCKeys()
{
    m_oKeys.clear();
    for (int m = 0; m < canNumMessageTypes; ++m) {
        auto& pathTypes = m_oKeys[pchMessageTypeNames[m]];
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            auto& parameters = pathTypes[pachPathTypeNames[pt]];
            for (int p = 0; p < canMaxParams[pt][m]; ++p) {
                PPCHashKey key;
                key.value = static_cast<uint32_t>(m) | (static_cast<uint32_t>(pt) << 8) | (static_cast<uint32_t>(p) << 16);
                parameters[pachControlNames[pt][m][p]] = key;
            }
        }
    }
}

bool PPCSubscriptionManager::LookupPPC(const WOscString& messageType, const WOscString& pathType,
                                       const WOscString& parameter, PPCHashKey& key) const
{
    auto m = m_oKeys.find(messageType);
    if (m == m_oKeys.end())
        return false;
    auto pt = m->second.find(pathType);
    if (pt == m->second.end())
        return false;
    auto p = pt->second.find(parameter);
    if (p == pt->second.end())
        return false;
    key = p->second;
    return true;
}

unsigned PPCSubscriptionManager::GetPPCSize(const PPCHashKey& key) const
{
    switch (key.MessageType()) {
    case 0:
        return 13;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return 4;
    case 6:
        return 1;
    default:
        return 0;
    }
}

bool PPCSubscriptionManager::GetPPC(const PPCHashKey& key, int path, unsigned size, unsigned char* destination) const
{
    const int m = key.MessageType();
    if (m <= 6 && GetPPCSize(key) > size)
        return false;
    const int pt = key.PathType();
    const int n = key.Parameter();
    switch (m) {
    case 0:
        if (m_oString.RangeCheck(pt, path, n))
            std::memcpy(destination, m_oString.CellAddress(pt, path, n), 13);
        break;
    case 1: {
        float v;
        bool ok = m_oRotary.RangeCheck(pt, path, n);
        if (ok) {
            m_oRotary.GetPPC(pt, path, n, v, ServerArrays::Int2Type<0>());
            std::memcpy(destination, &v, 4);
        }
        break;
    }
    case 2:
        if (m_oSwitch.RangeCheck(pt, path, n)) {
            int32_t v = m_oSwitch.GetBit(pt, path, n);
            std::memcpy(destination, &v, 4);
        }
        break;
    case 3:
        if (m_oInteger.RangeCheck(pt, path, n)) {
            int32_t v = 0;
            m_oInteger.GetPPC(pt, path, n, v, ServerArrays::Int2Type<0>());
            std::memcpy(destination, &v, 4);
        }
        break;
    case 5:
        if (m_oOther.RangeCheck(pt, path, n)) {
            int32_t v = 0;
            m_oOther.GetPPC(pt, path, n, v, ServerArrays::Int2Type<0>());
            std::memcpy(destination, &v, 4);
        }
        break;
    case 4:
        if (m_oFader.RangeCheck(pt, path, n)) {
            float v = 0;
            m_oFader.GetPPC(pt, path, n, v, ServerArrays::Int2Type<0>());
            std::memcpy(destination, &v, 4);
        }
        break;
    case 6:
        if (m_oMeter.RangeCheck(pt, path, n)) {
            unsigned char v = 0;
            m_oMeter.GetPPC(pt, path, n, v, ServerArrays::Int2Type<0>());
            destination[0] = v;
        }
        break;
    default:
        break;
    }
    return true;
}

bool PPCSubscriptionManager::ProcessMCUpdate()
{
    if (!m_pSharedMemory)
        return false;
    void* buffer = nullptr;
    unsigned long length = 0;
    if (!m_pSharedMemory->ReadLock(buffer, length))
        return false;
    if (!buffer || length < m_ulTotalSize) {
        if (!m_bShortSegmentLogged) {
            m_bShortSegmentLogged = true;
            SERVER_LOG(LogWarning, "shared parameter memory buffer holds %lu bytes, fewer than the %lu of the layout; not copied",
                       length, m_ulTotalSize);
        }
        m_pSharedMemory->Unlock();
        return false;
    }
    const uint8_t* source = static_cast<const uint8_t*>(buffer);
    uint8_t* targets[7] = {m_oRotary.GetBuffer(), m_oSwitch.GetBuffer(), m_oInteger.GetBuffer(), m_oFader.GetBuffer(),
                           m_oString.GetBuffer(), m_oMeter.GetBuffer(), m_oOther.GetBuffer()};
    for (int i = 0; i < 7; ++i) {
        std::memcpy(targets[i], source, m_aulSectionSizes[i]);
        source += m_aulSectionSizes[i];
    }
    m_pSharedMemory->Unlock();
    ++m_nCopies;
    return true;
}

bool PPCSubscriptionManager::IsRunning() const
{
    double last = m_dLastUpdateTime.load();
    return last > 0 && last + kRunningWindow > GetTime();
}

bool PPCSubscriptionManager::GetNewData()
{
    const double now = GetTime();
    if (m_bSyncMode) {
        bool result = false;
        // Cleared before the copy, so that a buffer announced during the copy is read next turn.
        if (st_bDataReady.exchange(false))
            result = ProcessMCUpdate();
        if (now > m_dLastAnnouncementTime + kAnnouncementInterval) {
            WOscMessage message(kAnnouncementAddress);
            message.Add(static_cast<int32_t>(0));
            message.Add(static_cast<int32_t>(::getpid()));
            OscNetAddress self("0.0.0.0", m_rServer.GetPorts().outLegacy);
            self.SetInternal(true);
            m_rServer.ProcessMessage(message, self);
            m_dLastAnnouncementTime = now;
        }
        return result;
    }
    if (now > m_dLastPollTime + kPollInterval) {
        bool result = ProcessMCUpdate();
        m_dLastPollTime = now;
        return result;
    }
    return false;
}

void PPCSubscriptionManager::OnUpdateRunComplete() { m_dLastUpdateTime.store(GetTime()); }

int PPCSubscriptionManager::MaxPaths(int pathType)
{
    if (pathType < 0 || pathType >= canNumPathTypes)
        return 0;
    return canMaxPaths[pathType];
}

Subscription* PPCSubscriptionManager::AddSubscription(const OscNetAddress& client, const WOscString& parameterAddress,
                                                      const WOscString& id, int channel)
{
    if (id.empty() && (parameterAddress.empty() || parameterAddress[0] != '/')) {
        SERVER_LOG(LogWarning, "/subscribe refused: no id and no parameter address. ip:%s", client.GetHost().c_str());
        return nullptr;
    }
    Subscription* s = new PPCSingleSubscription(*this, client, parameterAddress, id, channel,
                                                static_cast<int>(ServerTime()));
    bool accepted = false;
    SubscriptionManager::AddSubscription(s, &accepted);
    return accepted ? s : nullptr;
}

Subscription* PPCSubscriptionManager::AddBatchSubscription(const OscNetAddress& client,
                                                           const std::vector<WOscString>& parameterAddresses,
                                                           const WOscString& id, int firstChannel, int lastChannel)
{
    PPCBatchSubscription* s = new PPCBatchSubscription(*this, client, parameterAddresses, id,
                                                       static_cast<unsigned>(firstChannel),
                                                       static_cast<unsigned>(lastChannel));
    if (!s->IsValid()) {
        SERVER_LOG(LogWarning, "/batchsubscribe refused: empty id or channels %u to %u beyond the paths. ip:%s",
                   s->GetFirstChannel(), s->GetLastChannel(), client.GetHost().c_str());
        delete s;
        return nullptr;
    }
    bool accepted = false;
    SubscriptionManager::AddSubscription(s, &accepted);
    return accepted ? s : nullptr;
}

// ---- single parameter subscriptions ----------------------------------------------------------

PPCSingleSubscription::PPCSingleSubscription(PPCSubscriptionManager& manager, const OscNetAddress& client,
                                             const WOscString& parameterAddress, const WOscString& id, int channel,
                                             int timeStamp)
    : SingleSubscription(client, parameterAddress, id, channel, timeStamp), m_rManager(manager)
{
    std::vector<WOscString> components;
    int n = ExtractPath(parameterAddress, components);
    WOscString names[3];
    if (n >= 3)
        for (int i = 0; i < 3; ++i)
            names[i] = components[static_cast<size_t>(i)];
    if (n >= 4)
        m_nChannel = std::atoi(components[3].c_str());
    if (!manager.LookupPPC(names[0], names[1], names[2], m_oKey)) {
        SERVER_LOG(LogDebug,
                   "/subscription created, but no matching PPC, ip: %s parameter: %s id: %s channel: %d clientData: %d",
                   client.GetHost().c_str(), parameterAddress.c_str(), m_strId.c_str(), m_nChannel,
                   m_bHasClientData ? m_nClientData : 0);
    }
}

void PPCSingleSubscription::AppendData(WOscMessage& message)
{
    unsigned char value[13] = {0};
    switch (m_oKey.MessageType()) {
    case 1:
    case 4: {
        m_rManager.GetPPC(m_oKey, m_nChannel, 4, value);
        float f;
        std::memcpy(&f, value, 4);
        message.Add(f);
        break;
    }
    case 2:
    case 3:
    case 5: {
        m_rManager.GetPPC(m_oKey, m_nChannel, 4, value);
        int32_t v;
        std::memcpy(&v, value, 4);
        message.Add(v);
        break;
    }
    case 6:
        m_rManager.GetPPC(m_oKey, m_nChannel, 4, value);
        message.Add(static_cast<int32_t>(value[0]));
        break;
    case 0: {
        m_rManager.GetPPC(m_oKey, m_nChannel, 13, value);
        size_t length = strnlen(reinterpret_cast<const char*>(value), 13);
        message.Add(std::string(reinterpret_cast<const char*>(value), length));
        break;
    }
    default:
        break;
    }
}

void PPCSingleSubscription::EncodeUpdate(std::vector<char>& out)
{
    const std::string& address = m_strId.empty() ? m_strParameterAddress : m_strId;
    if (address.empty() || address[0] != '/')
        throw WOscException("OSC address must begin with '/'");
    unsigned char value[13] = {0};
    const int type = m_oKey.MessageType();
    char tags[5];
    size_t count = 0;
    tags[count++] = ',';
    if (m_strId.empty())
        tags[count++] = 'i';
    if (type == 1 || type == 4)
        tags[count++] = 'f';
    else if (type == 2 || type == 3 || type == 5 || type == 6)
        tags[count++] = 'i';
    else if (type == 0)
        tags[count++] = 's';
    if (m_bHasClientData)
        tags[count++] = 'i';
    OscEncoder::PutString(out, address.data(), strnlen(address.c_str(), address.size()));
    OscEncoder::PutString(out, tags, count);
    if (m_strId.empty())
        OscEncoder::PutInt(out, m_nChannel);
    if (type >= 0 && type <= 6) {
        m_rManager.GetPPC(m_oKey, m_nChannel, type == 0 ? 13 : 4, value);
        if (type == 1 || type == 4) {
            float f;
            std::memcpy(&f, value, 4);
            OscEncoder::PutFloat(out, f);
        } else if (type == 6) {
            OscEncoder::PutInt(out, value[0]);
        } else if (type == 0) {
            OscEncoder::PutString(out, reinterpret_cast<const char*>(value), strnlen(reinterpret_cast<const char*>(value), 13));
        } else {
            int32_t v;
            std::memcpy(&v, value, 4);
            OscEncoder::PutInt(out, v);
        }
    }
    if (m_bHasClientData)
        OscEncoder::PutInt(out, m_nClientData);
}

// ---- quick subscriptions ---------------------------------------------------------------------

PPCQuickSubscription::PPCQuickSubscription(PPCSubscriptionManager& manager, const OscNetAddress& client,
                                           const WOscString& id, const WOscString& kind, unsigned firstChannel,
                                           unsigned lastChannel, const WOscString* pathTypeName)
    : Subscription(client, id, static_cast<unsigned long>(ServerTime())),
      m_rManager(manager),
      m_nFirst(firstChannel),
      m_nLast(lastChannel)
{
    if (kind == "meter")
        m_nKind = kMeter;
    else if (kind == "strip")
        m_nKind = kStrip;
    else if (kind == "geq")
        m_nKind = kGeq;
    if (pathTypeName) {
        static const char* const names[] = {"enVirtualMicInputs", "enVirtualAuxReturns", "enVirtualSubMixes",
                                            "enVirtualMainOuts", "enVirtualMasters"};
        static const int numbers[] = {1, 2, 3, 5, 4};
        for (int i = 0; i < 5; ++i)
            if (*pathTypeName == names[i])
                m_nPathType = numbers[i];
    }
    if (m_nLast < m_nFirst)
        std::swap(m_nFirst, m_nLast);

    struct Name {
        const char* messageType;
        std::string pathType;
        std::string parameter;
    };
    std::vector<Name> list;
    if (m_nKind == kMeter) {
        for (const char* pt : {"enVirtualMicInputs", "enVirtualAuxReturns", "enVirtualSubMixes", "enVirtualMainOuts",
                               "enVirtualMasters"})
            list.push_back({"enPPCMeterMessage", pt, "enMeter"});
    } else if (m_nKind == kStrip) {
        std::string pt = pathTypeName ? *pathTypeName : std::string();
        list.push_back({"enPPCMeterMessage", pt, "enMeter"});
        list.push_back({"enPPCFaderMessage", pt, "enFaderLevel"});
        list.push_back({"enPPCRotaryMessage", pt, "enFaderPan"});
        list.push_back({"enPPCSwitchMessage", pt, m_nPathType == enVirtualMicInputs ? "enMuteStatus" : "enFaderMute"});
        list.push_back({"enPPCSwitchMessage", pt, "enFaderSolo"});
        list.push_back({"enPPCIntegerMessage", pt, "enChannelColour"});
        list.push_back({"enPPCStringMessage", pt, "enPathname"});
    } else if (m_nKind == kGeq) {
        for (int b = 1; b <= 31; ++b)
            list.push_back({"enPPCRotaryMessage", "enVirtualGEQPool", "enGEQBand" + std::to_string(b)});
        for (const char* p : {"enGEQLPFrequency", "enGEQHPFrequency", "enGEQLowNotchFrequency", "enGEQHighNotchFrequency"})
            list.push_back({"enPPCRotaryMessage", "enVirtualGEQPool", p});
    }
    for (const Name& n : list) {
        PPCSubscriptionManager::PPCHashKey* key = new PPCSubscriptionManager::PPCHashKey();
        manager.LookupPPC(n.messageType, n.pathType, n.parameter, *key);
        m_apKeys.push_back(key);
    }

    // The range is bounded by the paths of the path type it reads (in 64 bits, so no count wraps).
    int64_t paths = 0;
    if (m_nKind == kGeq) {
        paths = PPCSubscriptionManager::MaxPaths(enVirtualGEQPool);
    } else if (m_nKind == kStrip) {
        paths = 0;
        for (int pt = 0; pt < canNumPathTypes && pathTypeName; ++pt)
            if (*pathTypeName == pachPathTypeNames[pt])
                paths = PPCSubscriptionManager::MaxPaths(pt);
    }
    m_bValid = m_nKind != kNone && !m_strId.empty() &&
               (m_nKind == kMeter || static_cast<int64_t>(m_nLast) < paths);
}

PPCQuickSubscription::~PPCQuickSubscription()
{
    for (auto* k : m_apKeys)
        delete k;
    m_apKeys.clear();
}

size_t PPCQuickSubscription::BlobBytes() const
{
    size_t count = static_cast<size_t>(static_cast<uint64_t>(m_nLast) - m_nFirst + 1);
    switch (m_nKind) {
    case kMeter:
        return kMeterBlobBytes;
    case kStrip:
        return count * kStripRecordBytes;
    case kGeq:
        return count * kGeqRecordBytes;
    default:
        return 0;
    }
}

WOscMessage* PPCQuickSubscription::GetUpdate()
{
    WOscMessage* message = new WOscMessage(m_strId);
    std::vector<uint8_t> blob(m_bValid ? BlobBytes() : 0, 0);
    auto fetch = [&](size_t keyIndex, int path, size_t offset) {
        const auto& key = *m_apKeys[keyIndex];
        unsigned size = m_rManager.GetPPCSize(key);
        if (size && offset + size <= blob.size())
            m_rManager.GetPPC(key, path, size, blob.data() + offset);
    };
    if (m_bValid && m_nKind == kMeter) {
        static const int counts[5] = {56, 8, 16, 8, 3};
        size_t offset = 0;
        for (size_t k = 0; k < 5; ++k)
            for (int p = 0; p < counts[k]; ++p)
                fetch(k, p, offset++);
    } else if (m_bValid && m_nKind == kStrip) {
        static const size_t offsets[7] = {0, 4, 8, 12, 16, 20, 24};
        for (uint64_t c = m_nFirst; c <= m_nLast; ++c) {
            size_t base = static_cast<size_t>(c - m_nFirst) * kStripRecordBytes;
            for (size_t k = 0; k < 7; ++k) {
                if (k == 2 && m_nPathType == enVirtualMainOuts)
                    continue;
                fetch(k, static_cast<int>(c), base + offsets[k]);
            }
        }
    } else if (m_bValid && m_nKind == kGeq) {
        for (uint64_t c = m_nFirst; c <= m_nLast; ++c) {
            size_t base = static_cast<size_t>(c - m_nFirst) * kGeqRecordBytes;
            for (size_t k = 0; k < 35; ++k)
                fetch(k, static_cast<int>(c), base + 4 * k);
        }
    }
    message->Add(blob);
    return message;
}

// ---- batch subscriptions ---------------------------------------------------------------------

BatchSubscription::BatchSubscription(const OscNetAddress& client, const std::vector<WOscString>& parameterAddresses,
                                     const WOscString& id, unsigned firstChannel, unsigned lastChannel)
    : Subscription(client, id, static_cast<unsigned long>(ServerTime())),
      m_astrAddresses(parameterAddresses),
      m_nFirst(firstChannel),
      m_nLast(lastChannel)
{
    if (m_nFirst > m_nLast)
        std::swap(m_nFirst, m_nLast);
}

PPCBatchSubscription::PPCBatchSubscription(PPCSubscriptionManager& manager, const OscNetAddress& client,
                                           const std::vector<WOscString>& parameterAddresses, const WOscString& id,
                                           unsigned firstChannel, unsigned lastChannel)
    : BatchSubscription(client, parameterAddresses, id, firstChannel, lastChannel), m_rManager(manager)
{
    Init(parameterAddresses);
}

void PPCBatchSubscription::Init(const std::vector<WOscString>& parameterAddresses)
{
    m_astrAddresses = parameterAddresses;
    m_aKeys.assign(parameterAddresses.size(), PPCSubscriptionManager::PPCHashKey());
    m_nBytesPerChannel = 0;
    int64_t paths = 0;
    bool anyResolved = false;
    std::vector<WOscString> components;
    for (size_t i = 0; i < parameterAddresses.size(); ++i) {
        if (ExtractPath(parameterAddresses[i], components) == 3 &&
            m_rManager.LookupPPC(components[0], components[1], components[2], m_aKeys[i])) {
            m_nBytesPerChannel += m_rManager.GetPPCSize(m_aKeys[i]);
            paths = std::max<int64_t>(paths, PPCSubscriptionManager::MaxPaths(m_aKeys[i].PathType()));
            anyResolved = true;
        }
    }
    if (!anyResolved) {
        // Nothing to read: every channel is empty; still bounded by the largest path type.
        for (int pt = 0; pt < canNumPathTypes; ++pt)
            paths = std::max<int64_t>(paths, PPCSubscriptionManager::MaxPaths(pt));
    }
    const int64_t channels = static_cast<int64_t>(m_nLast) - static_cast<int64_t>(m_nFirst) + 1;
    const int64_t blob = channels * static_cast<int64_t>(m_nBytesPerChannel);
    m_bValid = !m_strId.empty() && static_cast<int64_t>(m_nLast) < paths &&
               blob <= static_cast<int64_t>(SubscriptionManager::kMaxUpdateBytes - 1024);
    m_nBlobLength = m_bValid ? static_cast<uint32_t>(blob) : 0;
    m_aBlob.assign(m_nBlobLength, 0);
}

void PPCBatchSubscription::Uninit()
{
    m_aKeys.clear();
    m_astrAddresses.clear();
    m_nBytesPerChannel = 0;
    m_nBlobLength = 0;
    m_aBlob.clear();
}

char PPCBatchSubscription::GetParameterOscType(const PPCSubscriptionManager::PPCHashKey& key) const
{
    static const char tags[] = "sfiific";
    return key.IsResolved() ? tags[key.MessageType()] : '\0';
}

std::string PPCBatchSubscription::GetBlobDataTypes() const
{
    std::string types;
    for (const auto& k : m_aKeys) {
        char c = GetParameterOscType(k);
        if (!c)
            break;
        types += c;
    }
    return types;
}

WOscMessage* PPCBatchSubscription::GetUpdate()
{
    WOscMessage* message = new WOscMessage(m_strId);
    std::fill(m_aBlob.begin(), m_aBlob.end(), 0);
    size_t position = 0;
    if (m_bValid) {
        for (uint64_t c = m_nFirst; c <= m_nLast; ++c) {
            for (const auto& key : m_aKeys) {
                unsigned size = m_rManager.GetPPCSize(key);
                if (size == 0)
                    continue;
                if (position + size > m_aBlob.size())
                    break;
                m_rManager.GetPPC(key, static_cast<int>(c), size, m_aBlob.data() + position);
                position += size;
            }
        }
    }
    message->Add(m_aBlob);
    if (m_bHasClientData)
        message->Add(static_cast<int32_t>(m_nClientData));
    return message;
}
