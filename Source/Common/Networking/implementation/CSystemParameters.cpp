#include "CSystemParameters.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace Networking
{
    namespace
    {
        struct SKnownName
        {
            int aiName[4];
            char const* pszPath;
        };

        // The host parameters that exist on Linux, under their numeric names (network 4, IPv4 2,
        // TCP 6, then the parameter).
        SKnownName const g_aoKnownNames[] = {
            {{4, 2, 6, 7}, "net/ipv4/tcp_keepalive_intvl"},
            {{4, 2, 6, 6}, "net/ipv4/tcp_keepalive_time"},
            {{4, 2, 6, 1}, "net/ipv4/tcp_timestamps"},
        };

        std::mutex g_oRootMutex;
        std::string g_strRoot("/proc/sys");

        bool ValidLength(unsigned long ulLength)
        {
            return ulLength > 0 && ulLength % sizeof(int) == 0 && ulLength <= 16 * sizeof(int);
        }
    }

    void CSystemParameters::SetRoot(std::string const& roRoot)
    {
        std::lock_guard<std::mutex> oLock(g_oRootMutex);
        g_strRoot = roRoot;
    }

    std::string CSystemParameters::GetRoot()
    {
        std::lock_guard<std::mutex> oLock(g_oRootMutex);
        return g_strRoot;
    }

    std::string CSystemParameters::PathOf(int const* piName, unsigned int uiNameLength)
    {
        if (piName == nullptr || uiNameLength != 4)
            return std::string();
        for (SKnownName const& roKnown : g_aoKnownNames)
        {
            bool bMatch = true;
            for (unsigned i = 0; i < 4; ++i)
                bMatch = bMatch && roKnown.aiName[i] == piName[i];
            if (bMatch)
                return roKnown.pszPath;
        }
        return std::string();
    }

    std::vector<int> CSystemParameters::ParseValues(std::string const& roText, unsigned long ulMaxValues)
    {
        std::istringstream oText(roText);
        std::vector<int> oValues;
        long long llValue;
        while (oValues.size() < ulMaxValues && oText >> llValue)
            oValues.push_back(static_cast<int>(llValue));
        return oValues;
    }

    std::string CSystemParameters::FormatValues(int const* piValues, unsigned long ulCount)
    {
        std::ostringstream oText;
        for (unsigned long i = 0; i < ulCount; ++i)
            oText << (i == 0 ? "" : "\t") << piValues[i];
        oText << "\n";
        return oText.str();
    }

    int CSystemParameters::Get(int const* piName, unsigned int uiNameLength, void* pvValue, unsigned long& rulLength)
    {
        std::string const strPath = PathOf(piName, uiNameLength);
        if (strPath.empty())
        {
            errno = ENOENT;
            return -1;
        }
        if (pvValue == nullptr || !ValidLength(rulLength))
        {
            errno = EINVAL;
            return -1;
        }
        errno = 0;
        std::ifstream oFile(GetRoot() + "/" + strPath);
        if (!oFile)
        {
            errno = errno != 0 ? errno : ENOENT;
            return -1;
        }
        std::ostringstream oText;
        oText << oFile.rdbuf();
        std::vector<int> const oValues = ParseValues(oText.str(), rulLength / sizeof(int));
        if (oValues.empty())
        {
            errno = EIO;
            return -1;
        }
        int* piValue = static_cast<int*>(pvValue);
        for (size_t i = 0; i < oValues.size(); ++i)
            piValue[i] = oValues[i];
        rulLength = oValues.size() * sizeof(int);
        return 0;
    }

    int CSystemParameters::Set(int const* piName, unsigned int uiNameLength, void const* pvValue, unsigned long ulLength)
    {
        std::string const strPath = PathOf(piName, uiNameLength);
        if (strPath.empty())
        {
            errno = ENOENT;
            return -1;
        }
        if (pvValue == nullptr || !ValidLength(ulLength))
        {
            errno = EINVAL;
            return -1;
        }
        std::string const strText = FormatValues(static_cast<int const*>(pvValue), ulLength / sizeof(int));
        std::string const strFile = GetRoot() + "/" + strPath;
        FILE* poFile = std::fopen(strFile.c_str(), "w");
        if (poFile == nullptr)
            return -1;
        bool const bWritten = std::fwrite(strText.data(), 1, strText.size(), poFile) == strText.size();
        int const iWriteError = errno;
        if (std::fclose(poFile) != 0 || !bWritten)
        {
            errno = bWritten ? errno : (iWriteError != 0 ? iWriteError : EIO);
            return -1;
        }
        return 0;
    }
}
