// The access codes setting: hashes only, checks, the settings file and its mode, bad lines.

#include "AccessCodes.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace
{
const AccessCode kAll[] = {AccessCode::AdministratorPassword, AccessCode::Function1, AccessCode::Function2,
                           AccessCode::Function3, AccessCode::Function4, AccessCode::Function5,
                           AccessCode::Function6, AccessCode::Function7};

mode_t ModeOf(const std::string& path)
{
    struct stat st{};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(AccessCodes, DefaultsAreHashesThatRejectOtherTexts)
{
    CAccessCodes codes;
    for (AccessCode c : kAll)
    {
        EXPECT_FALSE(codes.Check(c, "")) << CAccessCodes::AccessCodeName(c);
        EXPECT_FALSE(codes.Check(c, "wrong"));
        EXPECT_FALSE(codes.Check(c, std::string(4096, 'a')));
    }
    EXPECT_FALSE(codes.Check(AccessCode::Count, "x"));
    EXPECT_FALSE(codes.Check(static_cast<AccessCode>(-1), "x"));
}

TEST(AccessCodes, FileReplacesCodesAndIsKeptPrivate)
{
    testsupport::CTemporaryFolder folder("accesscodes");
    ASSERT_FALSE(folder.Path().empty());
    const std::string path = folder.Path() + "/AccessCodes.settings";
    {
        std::ofstream out(path);
        out << "# site codes\n"
            << "AccessCode3 = " << CAccessCodes::FormatEntry(CAccessCodes::MakeEntry("opensesame", 1000)) << "\n"
            << "AccessCode4 = pbkdf2-sha256$999$00$00\n";  // too few rounds: default kept
    }
    chmod(path.c_str(), 0644);
    CAccessCodes codes;
    ASSERT_TRUE(codes.Load(path));
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_TRUE(codes.Check(AccessCode::Function3, "opensesame"));
    EXPECT_FALSE(codes.Check(AccessCode::Function3, "opensesam"));
    EXPECT_FALSE(codes.Check(AccessCode::Function3, "opensesame "));
    EXPECT_FALSE(codes.Check(AccessCode::Function4, "opensesame"));

    // Saved and read back: the same checks, no plain text in the file, mode 0600.
    const std::string copy = folder.Path() + "/copy.settings";
    ASSERT_TRUE(codes.Save(copy));
    EXPECT_EQ(ModeOf(copy), 0600u);
    std::ifstream in(copy);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("opensesame"), std::string::npos);
    CAccessCodes again;
    ASSERT_TRUE(again.Load(copy));
    EXPECT_TRUE(again.Check(AccessCode::Function3, "opensesame"));
    EXPECT_FALSE(CAccessCodes().Load(folder.Path() + "/missing"));
}

TEST(AccessCodes, EntryParsingTable)
{
    const std::string salt(32, 'a');
    const std::string hash(64, '0');
    struct Case
    {
        std::string value;
        bool ok;
    } cases[] = {
        {"pbkdf2-sha256$1000$" + salt + "$" + hash, true},
        {"pbkdf2-sha256$1000000$" + salt + "$" + hash, true},
        {"pbkdf2-sha256$1000001$" + salt + "$" + hash, false},   // rounds bounded
        {"pbkdf2-sha256$999$" + salt + "$" + hash, false},
        {"pbkdf2-sha256$99999999999$" + salt + "$" + hash, false},
        {"pbkdf2-sha1$1000$" + salt + "$" + hash, false},
        {"pbkdf2-sha256$1000$" + salt + "$" + hash.substr(2), false},  // short hash
        {"pbkdf2-sha256$1000$$" + hash, false},                         // no salt
        {"pbkdf2-sha256$1000$" + std::string(130, 'a') + "$" + hash, false},
        {"pbkdf2-sha256$1000$zz$" + hash, false},
        {"pbkdf2-sha256$-100$" + salt + "$" + hash, false},
        {"pbkdf2-sha256$1000$" + salt + "$" + hash + "$", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        SAccessCodeHash entry;
        entry.rounds = 7;
        EXPECT_EQ(CAccessCodes::ParseEntry(c.value, entry), c.ok) << c.value;
        if (!c.ok)
            EXPECT_EQ(entry.rounds, 7u);
        else
            EXPECT_EQ(CAccessCodes::FormatEntry(entry), c.value);
    }
}

TEST(AccessCodes, InstanceWritesThePrivateDefaultsFile)
{
    testsupport::CTemporaryFolder folder("accesscodes-home");
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    CAccessCodes& codes = CAccessCodes::Instance();
    const std::string path = CAccessCodes::SettingsPath();
    EXPECT_EQ(path.rfind(folder.Path(), 0), 0u);
    EXPECT_EQ(ModeOf(path), 0600u);
    CAccessCodes fromFile;
    ASSERT_TRUE(fromFile.Load(path));
    EXPECT_FALSE(codes.Check(AccessCode::AdministratorPassword, "wrong"));
}
}  // namespace
