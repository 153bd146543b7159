#include "AccessCodes.h"

#include "PathPrefix.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace
{
constexpr size_t kHashBytes = 32;
constexpr size_t kMaxSaltBytes = 64;
const char kScheme[] = "pbkdf2-sha256";

// The factory values, as hashes only.
const char* const kDefaults[] = {
    "pbkdf2-sha256$20000$6cfcca25dda2b00db9de6983f72a03f8$"
    "da5aefc862746840e4e9d97e4efd30e73e3eb68d9e6d8e8a0ea2cc702754122e",
    "pbkdf2-sha256$20000$3930fc5ee56cc6ee8dea00edd5f7d680$"
    "1e1371e9255bf7c365661d7a3a1ec829000982b70fb3bb9b3c7a7eb4c3dad374",
    "pbkdf2-sha256$20000$c837a42c34cd72ecdd4d4ef30c24f3fc$"
    "dd74bbfb25afb1c5460c50807b0769150fed150c25a96cf91aaf3d1721d498b5",
    "pbkdf2-sha256$20000$06ead03c65995a1db833418d685b6137$"
    "eaad0a4c1cfaf572154ed23de568f3cf0b60236e7c70b909ff4b9a8bdc5ad18d",
    "pbkdf2-sha256$20000$8813466e5c63b8cf57d31a18dcb840f1$"
    "b437b4eb58664a2910c15dc4db4ae53ac7eb50745cd65a7610cd14f1ecc7fb44",
    "pbkdf2-sha256$20000$cd66a6ee7e2dbda6e426fd7eced07c7b$"
    "0fa9acc0a2d565d2c68008487cec3a0029fb9e1ec9f108c47d0272fa5578d676",
    "pbkdf2-sha256$20000$a2532bc35b6654ad2f709e1018020f21$"
    "7b232b7c6175bd4408799c6e35c171d57caa65aba9c727c9fe315240fdd546b1",
    "pbkdf2-sha256$20000$f8b3067baf3cb0537a6acb4d5f0debbe$"
    "ba5fe583a3821d71307353a26be6c93e5e0ee62b83cde9fa75ad7f40c40f56c0",
};
static_assert(sizeof kDefaults / sizeof kDefaults[0] == static_cast<int>(AccessCode::Count), "one default per code");

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool FromHex(const std::string& text, std::vector<unsigned char>& out)
{
    if (text.empty() || text.size() % 2 != 0)
        return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2)
    {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

std::string ToHex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes)
    {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

bool Derive(const std::string& text, const SAccessCodeHash& entry, unsigned char* out)
{
    return PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), entry.salt.data(),
                             static_cast<int>(entry.salt.size()), static_cast<int>(entry.rounds), EVP_sha256(),
                             static_cast<int>(kHashBytes), out) == 1;
}

std::string Trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}
}  // namespace

CAccessCodes::CAccessCodes()
{
    for (int i = 0; i < static_cast<int>(AccessCode::Count); ++i)
        ParseEntry(kDefaults[i], m_aEntries[i]);
}

const char* CAccessCodes::AccessCodeName(AccessCode code)
{
    static const char* const names[] = {"AdministratorPassword", "AccessCode1", "AccessCode2", "AccessCode3",
                                        "AccessCode4",           "AccessCode5", "AccessCode6", "AccessCode7"};
    const int i = static_cast<int>(code);
    return i >= 0 && i < static_cast<int>(AccessCode::Count) ? names[i] : "";
}

std::string CAccessCodes::SettingsPath() { return std::string(GetPrefsDir()) + "/AccessCodes.settings"; }

CAccessCodes& CAccessCodes::Instance()
{
    static CAccessCodes* codes = [] {
        auto* c = new CAccessCodes();
        const std::string path = SettingsPath();
        struct stat st;
        if (stat(path.c_str(), &st) == 0)
            c->Load(path);
        else if (CreateFolderPath(GetPrefsDir()))
            c->Save(path);
        return c;
    }();
    return *codes;
}

bool CAccessCodes::ParseEntry(const std::string& value, SAccessCodeHash& entry)
{
    std::vector<std::string> parts(1);
    for (char c : value)
        if (c == '$')
            parts.emplace_back();
        else
            parts.back() += c;
    if (parts.size() != 4 || parts[0] != kScheme || parts[1].empty() || parts[1].size() > 7)
        return false;
    for (char c : parts[1])
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const unsigned long rounds = std::stoul(parts[1]);
    SAccessCodeHash parsed;
    if (rounds < kMinRounds || rounds > kMaxRounds || !FromHex(parts[2], parsed.salt) ||
        parsed.salt.size() > kMaxSaltBytes || !FromHex(parts[3], parsed.hash) || parsed.hash.size() != kHashBytes)
        return false;
    parsed.rounds = static_cast<unsigned>(rounds);
    entry = std::move(parsed);
    return true;
}

std::string CAccessCodes::FormatEntry(const SAccessCodeHash& entry)
{
    return std::string(kScheme) + "$" + std::to_string(entry.rounds) + "$" + ToHex(entry.salt) + "$" +
           ToHex(entry.hash);
}

SAccessCodeHash CAccessCodes::MakeEntry(const std::string& text, unsigned rounds)
{
    SAccessCodeHash entry;
    entry.rounds = rounds;
    entry.salt.resize(16);
    if (RAND_bytes(entry.salt.data(), static_cast<int>(entry.salt.size())) != 1)
        entry.salt.assign(16, 0);
    entry.hash.resize(kHashBytes);
    if (!Derive(text, entry, entry.hash.data()))
        entry.hash.clear();
    return entry;
}

bool CAccessCodes::Check(AccessCode code, const std::string& typed) const
{
    const int i = static_cast<int>(code);
    if (i < 0 || i >= static_cast<int>(AccessCode::Count))
        return false;
    const SAccessCodeHash& entry = m_aEntries[i];
    if (entry.hash.size() != kHashBytes || entry.rounds < kMinRounds)
        return false;
    unsigned char derived[kHashBytes];
    if (!Derive(typed, entry, derived))
        return false;
    const bool equal = CRYPTO_memcmp(derived, entry.hash.data(), kHashBytes) == 0;
    OPENSSL_cleanse(derived, sizeof derived);
    return equal;
}

bool CAccessCodes::Load(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return false;
    if ((st.st_mode & 077) != 0)
        chmod(path.c_str(), st.st_mode & 0700 & ~0100);
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    int lines = 0;
    while (lines++ < 256 && std::getline(in, line))
    {
        if (line.size() > 512)
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string name = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        for (int i = 0; i < static_cast<int>(AccessCode::Count); ++i)
            if (name == AccessCodeName(static_cast<AccessCode>(i)))
                ParseEntry(value, m_aEntries[i]);
    }
    return true;
}

bool CAccessCodes::Save(const std::string& path) const
{
    std::string text = "# Administrator password and access codes, as salted PBKDF2-SHA256 hashes.\n";
    for (int i = 0; i < static_cast<int>(AccessCode::Count); ++i)
        text += std::string(AccessCodeName(static_cast<AccessCode>(i))) + " = " + FormatEntry(m_aEntries[i]) + "\n";
    const std::string temporary = path + ".new";
    const mode_t old = umask(077);
    FILE* f = std::fopen(temporary.c_str(), "w");
    umask(old);
    if (f == nullptr)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const bool closed = std::fclose(f) == 0;
    chmod(temporary.c_str(), 0600);
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
