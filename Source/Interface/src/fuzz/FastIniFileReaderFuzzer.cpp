// Feeds arbitrary settings files to the settings reader: it must never read past the file, and must
// leave either the file as it was (accepted) or a regenerated 28-byte file with valid bay and path type.

#include "FastIniFileReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

std::string g_strDir;

void RemoveFolder()
{
    if (!g_strDir.empty())
    {
        ::unlink((g_strDir + "/peltoset.ini").c_str());
        ::rmdir(g_strDir.c_str());
    }
}

const std::string& SettingsPath()
{
    static const std::string strPath = [] {
        const char* pszTmp = std::getenv("TMPDIR");
        std::string strTemplate = std::string(pszTmp && *pszTmp ? pszTmp : "/tmp") + "/peltoset-ini-fuzz-XXXXXX";
        std::vector<char> vecTemplate(strTemplate.begin(), strTemplate.end());
        vecTemplate.push_back('\0');
        if (::mkdtemp(vecTemplate.data()) == nullptr)
        {
            std::abort();
        }
        g_strDir = vecTemplate.data();
        std::atexit(&RemoveFolder);
        return g_strDir + "/peltoset.ini";
    }();
    return strPath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string& strPath = SettingsPath();
    std::vector<uint8_t> vecFile(pData, pData + nSize);
    // Half of the inputs get a version-3 header, so the reads behind it are reached too: the first
    // byte chooses the bay (0 to 3) and the path type (the editor's 29, or another one).
    if (nSize >= 1 && (pData[0] & 1) != 0 && nSize >= 12)
    {
        const uint8_t byPathType = (pData[0] & 2) != 0 ? 29 : static_cast<uint8_t>((pData[0] >> 2) & 0x0F);
        const uint8_t abyHeader[12] = {3, 0, 0, 0, static_cast<uint8_t>(pData[0] >> 6), 0, 0, 0, byPathType, 0, 0, 0};
        std::memcpy(vecFile.data(), abyHeader, sizeof abyHeader);
    }
    {
        std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(vecFile.data()), static_cast<std::streamsize>(vecFile.size()));
    }
    CFastIniFileReader reader(strPath);
    std::ifstream file(strPath, std::ios::binary);
    const std::vector<uint8_t> vecAfter((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (vecAfter != vecFile && (vecAfter.size() != CFastIniFileReader::kFileSize || reader.m_nPathType != 29 ||
                                reader.m_nBayID < 0 || reader.m_nBayID > 1))
    {
        std::abort();
    }
    return 0;
}
