#pragma once
// The administrator password and the access codes that switch the editor's hidden functions. They
// are settings, kept only as salted PBKDF2-SHA256 hashes: the defaults carry the hashes of the
// factory values, and <preferences>/AccessCodes.settings (readable by the user only) may replace
// any of them. A typed text is checked by hashing it with the entry's salt and comparing in
// constant time; nothing here keeps, returns or logs a typed text.
//
// The file holds one line per code: "<name> = pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>", with
// the names of AccessCodeName(). A missing or malformed line leaves that code at its default.

#include <array>
#include <string>
#include <vector>

enum class AccessCode : int {
    AdministratorPassword = 0,
    Function1,  // IsFunctionCorrect
    Function2,
    Function3,
    Function4,
    Function5,
    Function6,
    Function7,
    Count
};

struct SAccessCodeHash
{
    unsigned rounds = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
};

class CAccessCodes
{
public:
    static constexpr unsigned kMinRounds = 1000;
    static constexpr unsigned kMaxRounds = 1000000;

    // The factory values only.
    CAccessCodes();

    // The codes of this editor: the defaults, then the settings file of the preferences folder (which
    // is written with the defaults when it is missing, and made readable by the user only).
    static CAccessCodes& Instance();

    // Reads a settings file over the defaults; false when it cannot be read. Lines that do not
    // parse, or name no code, are skipped. The file's mode is tightened to 0600 when it is wider.
    bool Load(const std::string& path);
    // Writes every code's hash to the file with mode 0600; false on failure.
    bool Save(const std::string& path) const;

    // True when the text is the code. The time taken does not depend on where the text differs.
    bool Check(AccessCode code, const std::string& typed) const;

    // One settings line's value; false (entry untouched) when it is malformed or out of bounds.
    static bool ParseEntry(const std::string& value, SAccessCodeHash& entry);
    static std::string FormatEntry(const SAccessCodeHash& entry);
    // A new entry for a text with a fresh random salt (for tools and tests).
    static SAccessCodeHash MakeEntry(const std::string& text, unsigned rounds = 20000);
    static const char* AccessCodeName(AccessCode code);
    static std::string SettingsPath();

private:
    std::array<SAccessCodeHash, static_cast<int>(AccessCode::Count)> m_aEntries;
};
