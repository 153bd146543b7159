#ifndef SYSTEMINTERFACES_SYSTEMINTERFACETESTING_H
#define SYSTEMINTERFACES_SYSTEMINTERFACETESTING_H

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CMessage.h"
#include "EClientMessagingError.h"
#include "ILog.h"
#include "PortableTypes.h"

namespace SystemInterfaceTesting
{
    // A log that keeps every line with its level, for checking the proxies' texts.
    class CRecordingLog : public Logging::ILog
    {
    public:
        struct SLine
        {
            char cLevel;  // 'D', 'I', 'W', 'C', 'R'
            std::string oText;
        };

        void LogDebug(const char* pszFormat, ...) override { va_list a; va_start(a, pszFormat); Add('D', pszFormat, a); va_end(a); }
        void LogInformation(const char* pszFormat, ...) override { va_list a; va_start(a, pszFormat); Add('I', pszFormat, a); va_end(a); }
        void LogWarning(const char* pszFormat, ...) override { va_list a; va_start(a, pszFormat); Add('W', pszFormat, a); va_end(a); }
        void LogCritical(const char* pszFormat, ...) override { va_list a; va_start(a, pszFormat); Add('C', pszFormat, a); va_end(a); }
        void LogRaw(const char* pszFormat, ...) override { va_list a; va_start(a, pszFormat); Add('R', pszFormat, a); va_end(a); }
        void va_LogDebug(const char* pszFormat, va_list a) override { Add('D', pszFormat, a); }
        void va_LogInformation(const char* pszFormat, va_list a) override { Add('I', pszFormat, a); }
        void va_LogWarning(const char* pszFormat, va_list a) override { Add('W', pszFormat, a); }
        void va_LogCritical(const char* pszFormat, va_list a) override { Add('C', pszFormat, a); }

        std::vector<SLine> Lines() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oLines;
        }
        bool Has(char cLevel, std::string const& roText) const
        {
            for (SLine const& roLine : Lines())
                if (roLine.cLevel == cLevel && roLine.oText == roText)
                    return true;
            return false;
        }
        // The last line that an interface proxy wrote; the messaging manager's own thread logs too.
        std::string Last() const
        {
            std::vector<SLine> const oLines = Lines();
            for (auto oIt = oLines.rbegin(); oIt != oLines.rend(); ++oIt)
                if (oIt->oText.find("InterfaceProxy::") != std::string::npos)
                    return std::string(1, oIt->cLevel) + " " + oIt->oText;
            return std::string();
        }
        void Clear()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oLines.clear();
        }

    private:
        void Add(char cLevel, const char* pszFormat, va_list a)
        {
            char acText[2048];
            std::vsnprintf(acText, sizeof(acText), pszFormat, a);
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oLines.push_back(SLine{cLevel, acText});
        }

        mutable std::mutex m_oMutex;
        std::vector<SLine> m_oLines;
    };

    inline std::string Write(PortableTypes::CPortableType& roValue)
    {
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << roValue;
        return oStream.str();
    }

    inline void Read(std::string const& roBytes, PortableTypes::CPortableType& roValue)
    {
        std::istringstream oStream(roBytes, std::ios::in | std::ios::binary);
        oStream >> roValue;
    }

    // Bytes from a list of byte values and texts, e.g. Bytes({0, 0, 0, 4}, "help").
    inline std::string B(std::initializer_list<int> oBytes)
    {
        std::string oText;
        for (int iByte : oBytes)
            oText.push_back(static_cast<char>(iByte));
        return oText;
    }

    inline std::string Hex(std::string const& roBytes)
    {
        std::string oText;
        char acByte[4];
        for (unsigned char ucByte : roBytes)
        {
            std::snprintf(acByte, sizeof(acByte), "%02X ", ucByte);
            oText += acByte;
        }
        return oText;
    }

    // The payload of a written message: its bytes after the 8-byte header.
    inline std::string Payload(Messaging::CMessage& roMessage)
    {
        return Write(roMessage).substr(8);
    }

    // A message's header as written with message number 0: size, type byte, 0, interface, id.
    inline std::string Header(unsigned long ulSize, int iTypeByte, int iInterface, int iID)
    {
        return B({static_cast<int>((ulSize >> 24) & 0xFF), static_cast<int>((ulSize >> 16) & 0xFF), static_cast<int>((ulSize >> 8) & 0xFF),
                  static_cast<int>(ulSize & 0xFF), iTypeByte, 0, iInterface, iID});
    }

    // Writes the message, reads the bytes into a fresh object and writes that again: the bytes must
    // agree, and the header must carry the kind, interface and id of the catalogue.
    template <typename TMessage>
    void CheckRoundTrip(TMessage& roMessage, char const* pszName, int iType, int iNAK, int iID, int iInterface)
    {
        SCOPED_TRACE(pszName);
        std::string const oBytes = Write(roMessage);
        ASSERT_GE(oBytes.size(), 8u);
        unsigned long const ulSize = (static_cast<unsigned char>(oBytes[0]) << 24) | (static_cast<unsigned char>(oBytes[1]) << 16) |
                                     (static_cast<unsigned char>(oBytes[2]) << 8) | static_cast<unsigned char>(oBytes[3]);
        EXPECT_EQ(oBytes.size(), ulSize);
        EXPECT_EQ(iType | (iNAK << 3), static_cast<unsigned char>(oBytes[4]));
        EXPECT_EQ(iInterface, static_cast<unsigned char>(oBytes[6]));
        EXPECT_EQ(iID, static_cast<unsigned char>(oBytes[7]));
        TMessage oRead;
        Read(oBytes, oRead);
        EXPECT_EQ(Hex(oBytes), Hex(Write(oRead)));
    }
    struct SCatalogueEntry
    {
        int iTypeByte;
        int iID;
        std::string oClass;
    };

    // Bytes of a default object of every response, NAK and notification class, keyed by the
    // version-and-type byte and the id, so that a catalogue test can feed each to a proxy.
    typedef std::map<std::pair<int, int>, std::string> TMessageBytes;

    template <typename TMessage>
    void AddMessageBytes(TMessageBytes& roBytes, int iType, int iNAK, int iID)
    {
        if (iType != 2 && iType != 3)
            return;
        TMessage oMessage;
        roBytes[std::make_pair(iType | (iNAK << 3), iID)] = Write(oMessage);
    }

    // Feeds each catalogue entry to the proxy and checks that the handler of the typed class, and
    // only it, ran, with the information line that names the class.
    template <typename TProxy>
    void CheckCatalogue(TProxy& roProxy, CRecordingLog& roLog, std::string const& roProxyName, int iInterface,
                        TMessageBytes const& roBytes, std::vector<SCatalogueEntry> const& roCatalogue)
    {
        for (SCatalogueEntry const& roEntry : roCatalogue)
        {
            SCOPED_TRACE(roEntry.oClass);
            auto oFound = roBytes.find(std::make_pair(roEntry.iTypeByte, roEntry.iID));
            ASSERT_NE(oFound, roBytes.end()) << "no class with type byte " << roEntry.iTypeByte << " and id " << roEntry.iID;
            std::istringstream oStream(oFound->second, std::ios::in | std::ios::binary);
            roProxy.m_oReceived.clear();
            EXPECT_EQ(Messaging::ECLIENT_ERR_NO_ERROR,
                      roProxy.ServiceMessage(static_cast<uint8_t>(roEntry.iTypeByte), static_cast<uint8_t>(iInterface),
                                             static_cast<uint8_t>(roEntry.iID), oStream));
            ASSERT_EQ(1u, roProxy.m_oReceived.size());
            EXPECT_EQ(roEntry.oClass, roProxy.m_oReceived[0]);
            EXPECT_TRUE(roLog.Has('I', "[" + roProxyName + "::ServiceMessage] " + roEntry.oClass + " message received."));
            // The whole message was read.
            EXPECT_EQ(static_cast<std::streamoff>(oFound->second.size()), static_cast<std::streamoff>(oStream.tellg()));
        }
        // Every response, NAK and notification class of the interface is in the typed catalogue.
        EXPECT_EQ(roBytes.size(), roCatalogue.size());
    }

    // A message that the proxy refuses leaves the stream unread, calls no handler and logs the text.
    template <typename TProxy>
    void CheckRefused(TProxy& roProxy, CRecordingLog& roLog, int iTypeByte, int iInterface, int iID,
                      Messaging::EClientMessagingError eExpected, std::string const& roWarning)
    {
        SCOPED_TRACE(roWarning);
        std::istringstream oStream(B({0, 0, 0, 8, iTypeByte, 0, iInterface, iID}), std::ios::in | std::ios::binary);
        roProxy.m_oReceived.clear();
        roLog.Clear();
        EXPECT_EQ(eExpected, roProxy.ServiceMessage(static_cast<uint8_t>(iTypeByte), static_cast<uint8_t>(iInterface),
                                                    static_cast<uint8_t>(iID), oStream));
        EXPECT_TRUE(roProxy.m_oReceived.empty());
        EXPECT_EQ(0, oStream.tellg());
        EXPECT_EQ("W " + roWarning, roLog.Last());
    }
}

#endif
