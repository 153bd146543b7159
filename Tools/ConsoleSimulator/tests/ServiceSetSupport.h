// The simulator's system interface services without their stream, for its tests and fuzz target:
// a sink that keeps what the services send, and a service set over fresh folders of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SystemInterfaceServices.h"

namespace consolesim_testing
{
    // One message the services sent: to one client, or to every subscriber (empty client).
    struct SSent
    {
        std::string oClient;
        std::string oBytes;
    };

    class CKeepingSink : public CSystemInterfaceServiceSet::ISink
    {
    public:
        void Broadcast(std::string const& roBytes) override { m_oSent.push_back(SSent{std::string(), roBytes}); }
        void SendTo(std::string const& roClient, std::string const& roBytes) override { m_oSent.push_back(SSent{roClient, roBytes}); }

        std::vector<SSent> m_oSent;
    };

    // The header fields of an encoded message.
    struct SHeader
    {
        uint32_t ulSize = 0;
        unsigned uiType = 0;  // 0 indication, 1 request, 2 response, 3 notification
        unsigned uiNumber = 0;
        unsigned uiInterface = 0;
        unsigned uiID = 0;
    };

    inline SHeader HeaderOf(std::string const& roBytes)
    {
        SHeader oHeader;
        if (roBytes.size() < 8)
            return oHeader;
        auto const* pucBytes = reinterpret_cast<unsigned char const*>(roBytes.data());
        oHeader.ulSize = (static_cast<uint32_t>(pucBytes[0]) << 24) | (static_cast<uint32_t>(pucBytes[1]) << 16) |
                         (static_cast<uint32_t>(pucBytes[2]) << 8) | pucBytes[3];
        oHeader.uiType = pucBytes[4] & 0x07u;
        oHeader.uiNumber = pucBytes[5];
        oHeader.uiInterface = pucBytes[6];
        oHeader.uiID = pucBytes[7];
        return oHeader;
    }

    // A service set over "files" and "removable" folders made fresh under roRoot (removed again with
    // the object), with a parameter writer that takes the known message types only and a reader that
    // knows the copy-mask switches as off.
    class CFreshServices
    {
    public:
        explicit CFreshServices(std::string const& roRoot) : m_oRoot(roRoot)
        {
            std::error_code oError;
            std::filesystem::remove_all(Files(), oError);
            std::filesystem::remove_all(Removable(), oError);
            CSystemInterfaceServices::Options oOptions;
            oOptions.filesFolder = Files();
            oOptions.removableFolder = Removable();
            oOptions.applyParameter = [](int iType, int iPathType, int, int iParameter, std::string const&) {
                return iType >= 0 && iType <= 6 && iPathType >= 0 && iParameter >= 0;
            };
            oOptions.readParameter = [](int iType, int, int, int, std::string& roValue) {
                roValue = "0";
                return iType == 2;
            };
            m_spoServices = std::make_unique<CSystemInterfaceServiceSet>(oOptions, m_oSink);
            m_bPrepared = m_spoServices->Prepare();
        }
        ~CFreshServices()
        {
            m_spoServices.reset();
            std::error_code oError;
            std::filesystem::remove_all(Files(), oError);
            std::filesystem::remove_all(Removable(), oError);
        }
        CFreshServices(CFreshServices const&) = delete;
        CFreshServices& operator=(CFreshServices const&) = delete;

        bool Prepared() const { return m_bPrepared; }
        CSystemInterfaceServiceSet& Services() { return *m_spoServices; }
        CKeepingSink& Sink() { return m_oSink; }
        std::string Files() const { return m_oRoot + "/files"; }
        std::string Removable() const { return m_oRoot + "/removable"; }

    private:
        std::string m_oRoot;
        CKeepingSink m_oSink;
        std::unique_ptr<CSystemInterfaceServiceSet> m_spoServices;
        bool m_bPrepared = false;
    };
}
