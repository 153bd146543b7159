#include "FastIniFileReader.h"

#include "PathPrefix.h"
#include "UTF8StringTable.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

int32_t ReadWord(const uint8_t* pbyFile, size_t nOffset, size_t nRead, int32_t nDefault)
{
    if (nOffset + 4 > nRead)
    {
        return nDefault;
    }
    const uint32_t uWord = static_cast<uint32_t>(pbyFile[nOffset]) | (static_cast<uint32_t>(pbyFile[nOffset + 1]) << 8) |
                           (static_cast<uint32_t>(pbyFile[nOffset + 2]) << 16) |
                           (static_cast<uint32_t>(pbyFile[nOffset + 3]) << 24);
    return static_cast<int32_t>(uWord);
}

void WriteWord(uint8_t* pbyFile, size_t nOffset, int32_t nValue)
{
    const auto uWord = static_cast<uint32_t>(nValue);
    for (size_t n = 0; n < 4; ++n)
    {
        pbyFile[nOffset + n] = static_cast<uint8_t>(uWord >> (8 * n));
    }
}

std::string ConsoleSettingsPath()
{
    std::unique_ptr<char[]> pszPath(AddOptPathPrefix("//var//system//peltoset.ini"));
    return pszPath.get();
}

std::string FolderOf(const std::string& strPath)
{
    const size_t nSlash = strPath.find_last_of('/');
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash);
}

}  // namespace

CFastIniFileReader::CFastIniFileReader() : CFastIniFileReader(ConsoleSettingsPath())
{
}

CFastIniFileReader::CFastIniFileReader(std::string strPath) : m_strPath(std::move(strPath))
{
    std::fprintf(stderr, "opening inifile \n");
    ReadOrRegenerate();
    std::fprintf(stderr, "finished ini file \n");
}

void CFastIniFileReader::ReadOrRegenerate()
{
    uint8_t abyFile[kFileSize] = {};
    size_t nRead = 0;
    bool bOpened = false;
    {
        FilePtr pFile(std::fopen(m_strPath.c_str(), "rb"), &std::fclose);
        if (pFile)
        {
            bOpened = true;
            nRead = std::fread(abyFile, 1, sizeof abyFile, pFile.get());
        }
    }
    if (bOpened)
    {
        // A field the file is too short to hold keeps its default.
        m_nVersion = ReadWord(abyFile, 0, nRead, m_nVersion);
        m_nBayID = ReadWord(abyFile, 4, nRead, m_nBayID);
        m_nPathType = ReadWord(abyFile, 8, nRead, m_nPathType);
        if (m_nVersion != kVersion)
        {
            std::fprintf(stderr, "wrong version \n");
            m_nBayID = 0;
            m_nPathType = kGUIPathType;
        }
        else if (m_nPathType == kGUIPathType && m_nBayID < 2)
        {
            m_nLanguage = ReadWord(abyFile, 12, nRead, m_nLanguage);
            m_nTextEntryLanguage = ReadWord(abyFile, 16, nRead, m_nTextEntryLanguage);
            m_nKeyboardLanguage = ReadWord(abyFile, 20, nRead, m_nKeyboardLanguage);
            for (size_t n = 0; n < 4; ++n)
            {
                if (24 + n < nRead)
                {
                    m_abyAddress[n] = abyFile[24 + n];
                }
            }
            if (m_nBayID == 1)
            {
                m_abyAddress[3] = 3;
            }
            else if (m_nBayID == 0)
            {
                m_abyAddress[3] = 2;
            }
            return;
        }
        else
        {
            m_nBayID = 0;
            m_nPathType = kGUIPathType;
        }
        std::fprintf(stderr, " closing and regenerating ini file \n");
    }
    m_nVersion = kVersion;
    m_abyAddress[3] = m_nBayID == 1 ? 3 : 2;
    WriteFile();
}

void CFastIniFileReader::UpdateIniFile()
{
    const CUTF8StringTable* pTable = GetUTFTable();
    m_nLanguage = pTable->m_nLanguage;
    m_nTextEntryLanguage = pTable->m_nTextEntryLanguage;
    m_nKeyboardLanguage = pTable->m_nKeyboardLanguage;
    m_nVersion = kVersion;
    WriteFile();
}

bool CFastIniFileReader::WriteFile()
{
    const std::string strFolder = FolderOf(m_strPath);
    if (!strFolder.empty())
    {
        CreateFolderPath(strFolder.c_str());
    }
    uint8_t abyFile[kFileSize];
    WriteWord(abyFile, 0, m_nVersion);
    WriteWord(abyFile, 4, m_nBayID);
    WriteWord(abyFile, 8, m_nPathType);
    WriteWord(abyFile, 12, m_nLanguage);
    WriteWord(abyFile, 16, m_nTextEntryLanguage);
    WriteWord(abyFile, 20, m_nKeyboardLanguage);
    for (size_t n = 0; n < 4; ++n)
    {
        abyFile[24 + n] = m_abyAddress[n];
    }
    // The new contents go to a temporary file beside the settings file, which replaces it only once
    // they are on disk: a crash or a full disk never leaves a short or empty settings file.
    std::string strTemp = m_strPath + ".XXXXXX";
    const int nFd = ::mkstemp(&strTemp[0]);
    if (nFd < 0)
    {
        return false;
    }
    bool bWritten = false;
    {
        FilePtr pFile(::fdopen(nFd, "wb"), &std::fclose);
        if (!pFile)
        {
            ::close(nFd);
            ::unlink(strTemp.c_str());
            return false;
        }
        bWritten = std::fwrite(abyFile, 1, sizeof abyFile, pFile.get()) == sizeof abyFile &&
                   std::fflush(pFile.get()) == 0 && ::fsync(::fileno(pFile.get())) == 0 &&
                   ::fchmod(::fileno(pFile.get()), 0644) == 0;
        bWritten = std::fclose(pFile.release()) == 0 && bWritten;
    }
    if (!bWritten || std::rename(strTemp.c_str(), m_strPath.c_str()) != 0)
    {
        ::unlink(strTemp.c_str());
        return false;
    }
    return true;
}
