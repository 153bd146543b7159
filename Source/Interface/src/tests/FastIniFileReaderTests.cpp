#include "FastIniFileReader.h"
#include "PathPrefix.h"
#include "UTF8StringTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

Bytes Words(std::initializer_list<int32_t> words, std::initializer_list<uint8_t> octets = {})
{
    Bytes bytes;
    for (int32_t nWord : words)
    {
        const auto u = static_cast<uint32_t>(nWord);
        for (int n = 0; n < 4; ++n)
        {
            bytes.push_back(static_cast<uint8_t>(u >> (8 * n)));
        }
    }
    bytes.insert(bytes.end(), octets.begin(), octets.end());
    return bytes;
}

class FastIniFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* pszTmp = std::getenv("TMPDIR");
        std::string strTemplate = std::string(pszTmp && *pszTmp ? pszTmp : "/tmp") + "/peltoset-settings-XXXXXX";
        std::vector<char> vecTemplate(strTemplate.begin(), strTemplate.end());
        vecTemplate.push_back('\0');
        ASSERT_NE(::mkdtemp(vecTemplate.data()), nullptr);
        m_strDir = vecTemplate.data();
        m_strPath = m_strDir + "/peltoset.ini";
    }
    void TearDown() override
    {
        const std::string strCommand = "rm -rf '" + m_strDir + "'";
        ASSERT_EQ(std::system(strCommand.c_str()), 0);
    }
    void WriteBytes(const Bytes& bytes) const
    {
        std::ofstream file(m_strPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadBytes() const
    {
        std::ifstream file(m_strPath, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::string m_strDir;
    std::string m_strPath;
};

TEST_F(FastIniFileReaderTest, MissingFileIsCreatedWithDefaults)
{
    CFastIniFileReader reader(m_strPath);
    EXPECT_EQ(ReadBytes(), Words({3, 0, 29, 0, 0, 0}, {0, 0, 0, 2}));
    EXPECT_EQ(reader.m_nBayID, 0);
    EXPECT_EQ(reader.m_nPathType, 29);
    EXPECT_EQ(reader.m_nLanguage, 0);
    EXPECT_EQ(reader.m_abyAddress[3], 2);
}

TEST_F(FastIniFileReaderTest, ValidFileGivesItsLanguageWords)
{
    const Bytes bytes = Words({3, 1, 29, 6, 2, 7}, {10, 0, 0, 7});
    WriteBytes(bytes);
    CFastIniFileReader reader(m_strPath);
    EXPECT_EQ(reader.m_nLanguage, 6);
    EXPECT_EQ(reader.m_nTextEntryLanguage, 2);
    EXPECT_EQ(reader.m_nKeyboardLanguage, 7);
    EXPECT_EQ(reader.m_nBayID, 1);
    EXPECT_EQ(reader.m_abyAddress[0], 10);
    EXPECT_EQ(reader.m_abyAddress[3], 3);  // forced from the bay
    EXPECT_EQ(ReadBytes(), bytes);        // the file keeps its 7 until the next rewrite
}

TEST_F(FastIniFileReaderTest, InvalidFilesAreRegeneratedInEnglish)
{
    struct SCase
    {
        const char* pszName;
        Bytes bytes;
        Bytes expected;
    };
    const SCase aCases[] = {
        {"wrong version", Words({2, 1, 29, 5, 5, 5}, {1, 2, 3, 4}), Words({3, 0, 29, 0, 0, 0}, {0, 0, 0, 2})},
        {"bay 2", Words({3, 2, 29, 5, 5, 5}, {1, 2, 3, 4}), Words({3, 0, 29, 0, 0, 0}, {0, 0, 0, 2})},
        {"wrong path type", Words({3, 1, 28, 5, 5, 5}, {1, 2, 3, 4}), Words({3, 0, 29, 0, 0, 0}, {0, 0, 0, 2})},
    };
    for (const SCase& c : aCases)
    {
        WriteBytes(c.bytes);
        CFastIniFileReader reader(m_strPath);
        EXPECT_EQ(ReadBytes(), c.expected) << c.pszName;
        EXPECT_EQ(reader.m_nLanguage, 0) << c.pszName;
        EXPECT_EQ(reader.m_nTextEntryLanguage, 0) << c.pszName;
        EXPECT_EQ(reader.m_nKeyboardLanguage, 0) << c.pszName;
    }
}

TEST_F(FastIniFileReaderTest, ShortAndOddFilesAreAcceptedAsTheyStand)
{
    // An empty file looks valid: all defaults, and it stays empty.
    WriteBytes({});
    {
        CFastIniFileReader reader(m_strPath);
        EXPECT_EQ(reader.m_nBayID, 0);
        EXPECT_EQ(reader.m_nLanguage, 0);
        EXPECT_EQ(reader.m_abyAddress[3], 2);
    }
    EXPECT_TRUE(ReadBytes().empty());

    // Cut after the display language: the other words keep their defaults.
    WriteBytes(Words({3, 0, 29, 4, 9}));
    {
        CFastIniFileReader reader(m_strPath);
        EXPECT_EQ(reader.m_nLanguage, 4);
        EXPECT_EQ(reader.m_nTextEntryLanguage, 9);
        EXPECT_EQ(reader.m_nKeyboardLanguage, 0);
    }

    // A negative bay passes (the check is signed) and octet 4 keeps the file's value.
    WriteBytes(Words({3, -5, 29, 1, 1, 1}, {0, 0, 0, 9}));
    CFastIniFileReader reader(m_strPath);
    EXPECT_EQ(reader.m_nBayID, -5);
    EXPECT_EQ(reader.m_abyAddress[3], 9);
}

TEST_F(FastIniFileReaderTest, OutOfRangeLanguageIsReadAndShownInEnglish)
{
    WriteBytes(Words({3, 0, 29, 9, -1, 12}, {0, 0, 0, 2}));
    CFastIniFileReader reader(m_strPath);
    EXPECT_EQ(reader.m_nLanguage, 9);
    CUTF8StringTable table;
    table.CreateEnglishMap();
    table.CreateRussianMap();
    table.m_nLanguage = reader.m_nLanguage;
    table.m_nTextEntryLanguage = reader.m_nTextEntryLanguage;
    EXPECT_EQ(std::string(table.LookupMapping(table.m_nLanguage, 1001)), "Channels");
    EXPECT_EQ(std::string(table.LookupMapping(table.m_nTextEntryLanguage, 1038)), "Overview");
    EXPECT_EQ(std::string(table.CreateFontName(table.m_nLanguage, false, false)),
              ".//Fonts//ttf-bitstream-vera-1.10//Vera.ttf");
}

TEST_F(FastIniFileReaderTest, UpdateWritesTheTablesLanguageWords)
{
    CFastIniFileReader reader(m_strPath);
    CUTF8StringTable* pTable = GetUTFTable();
    pTable->m_nLanguage = 7;
    pTable->m_nTextEntryLanguage = 2;
    pTable->m_nKeyboardLanguage = 1;
    reader.SetBayID(1);
    reader.m_abyAddress[3] = 5;
    reader.UpdateIniFile();
    pTable->m_nLanguage = pTable->m_nTextEntryLanguage = pTable->m_nKeyboardLanguage = 0;
    EXPECT_EQ(ReadBytes(), Words({3, 1, 29, 7, 2, 1}, {0, 0, 0, 5}));

    // The next start forces octet 4 back from the bay.
    CFastIniFileReader next(m_strPath);
    EXPECT_EQ(next.m_nLanguage, 7);
    EXPECT_EQ(next.m_abyAddress[3], 3);
}

TEST_F(FastIniFileReaderTest, ConsoleFileLivesUnderThePreferencesFolder)
{
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", m_strDir.c_str(), 1), 0);
    ResetPathPrefixes();
    CFastIniFileReader reader;
    EXPECT_EQ(reader.Path(), m_strDir + "/tavik//var//system//peltoset.ini");
    struct stat st;
    ASSERT_EQ(::stat(reader.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 28);
}

TEST_F(FastIniFileReaderTest, RewriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    WriteBytes(Words({3, 0, 29, 4, 4, 4}, {9, 9, 9, 9}));
    {
        CFastIniFileReader reader(m_strPath);
        reader.m_abyAddress[3] = 6;
        reader.UpdateIniFile();
    }
    CFastIniFileReader again(m_strPath);
    EXPECT_EQ(ReadBytes().size(), 28u);
    const std::string strCommand = "test $(ls -A '" + m_strDir + "' | wc -l) -eq 1";
    EXPECT_EQ(std::system(strCommand.c_str()), 0) << "a temporary file was left beside the settings file";
    struct stat st;
    ASSERT_EQ(::stat(m_strPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
