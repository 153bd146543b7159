#include "CheckTarSecurity.h"

#include "MD5.h"

#include <cstdio>
#include <cstring>
#include <memory>

const char* const caCheckedFiles[8] = {"sec.hash",           "Updater",     "AMUServer",       "upd8client",
                                       "arm_upd8client",     "PackageManifest.xml", "Updater.xml", "Updateroldmc.xml"};

namespace
{
// Constants of the package format, shared with the tool that builds packages: the start value of
// the running byte and of every digest character, the printable range every digest character is
// brought into, and the step that brings it there.
constexpr unsigned char kInitialRunning = 0x5A;
constexpr char kInitialCharacter = 'P';
constexpr unsigned char kLowest = '0';
constexpr unsigned char kHighest = 'z';
constexpr unsigned char kStep = 7;

constexpr int kBlock = 512;

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

FilePtr Open(const char* path) { return FilePtr(std::fopen(path, "rb"), &std::fclose); }

// The size field: eleven octal digits at offset 124. False when it holds anything else (a
// terminating NUL or blank after at least one digit ends the field early).
bool ReadOctalSize(const char* header, int64_t& size)
{
    size = 0;
    int digits = 0;
    for (int i = 0; i < 11; ++i)
    {
        const char c = header[124 + i];
        if (c >= '0' && c <= '7')
        {
            size = size * 8 + (c - '0');
            ++digits;
        }
        else if ((c == '\0' || c == ' ') && digits > 0)
            break;
        else if (c == ' ' && digits == 0)
            continue;
        else
            return false;
    }
    return digits > 0;
}
}  // namespace

AntiTamperHash::AntiTamperHash() : m_chRunning(kInitialRunning)
{
    std::memset(m_achHash, kInitialCharacter, 32);
    m_achHash[32] = '\0';
}

int AntiTamperHash::AddPartialFile(const char* path, int64_t offset, int64_t length)
{
    FilePtr file = Open(path);
    if (!file)
        return 0;
    MD5 digest;
    if (fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) == 0)
    {
        unsigned char buffer[256];
        while (length > 0)
        {
            const size_t want = length < 256 ? static_cast<size_t>(length) : 256u;
            const size_t read = std::fread(buffer, 1, want, file.get());
            if (read == 0)
                break;
            digest.update(buffer, static_cast<unsigned int>(read));
            length -= static_cast<int64_t>(read);
        }
    }
    file.reset();
    digest.finalize();
    std::unique_ptr<char[]> hex(digest.hex_digest());
    for (int i = 0; i < 32; ++i)
    {
        unsigned char b = static_cast<unsigned char>(hex[i]) ^ static_cast<unsigned char>(m_achHash[i]) ^ m_chRunning;
        while (b < kLowest || b > kHighest)
            b = static_cast<unsigned char>(b + kStep);
        m_achHash[i] = static_cast<char>(b);
        m_chRunning ^= b;
    }
    return 1;
}

CCheckTarSecurity::CCheckTarSecurity() : m_pachHeaderBlock(new char[kBlock])
{
    for (int i = 0; i < 8; ++i)
    {
        m_anMemberOffsets[i] = -1;
        m_anMemberSizes[i] = 0;
    }
}

CCheckTarSecurity::~CCheckTarSecurity() { delete[] m_pachHeaderBlock; }

void CCheckTarSecurity::GetTarOffsets(const char* path)
{
    FilePtr file = Open(path);
    if (!file)
        return;
    for (int i = 0; i < 8; ++i)
    {
        m_anMemberOffsets[i] = -1;
        m_anMemberSizes[i] = 0;
    }
    int64_t dataOffset = kBlock;
    for (;;)
    {
        // A short final block is not a header.
        if (std::fread(m_pachHeaderBlock, 1, kBlock, file.get()) != static_cast<size_t>(kBlock))
            return;
        if (m_pachHeaderBlock[0] == '\0')
        {
            // An end-of-archive block: the next block is read in its place.
            dataOffset += kBlock;
            continue;
        }
        int match = -1;
        for (int i = 0; i < 8; ++i)
            if (strncmp(m_pachHeaderBlock, caCheckedFiles[i], 100) == 0)
                match = i;
        int64_t size = 0;
        if (!ReadOctalSize(m_pachHeaderBlock, size))
            return;
        if (match >= 0)
        {
            m_anMemberOffsets[match] = dataOffset;
            m_anMemberSizes[match] = size;
        }
        const int64_t next = dataOffset + (size + kBlock - 1) / kBlock * kBlock;
        if (next < dataOffset || fseeko(file.get(), static_cast<off_t>(next), SEEK_SET) != 0)
            return;
        dataOffset = next + kBlock;
    }
}

int CCheckTarSecurity::ProcessHash(const char* path)
{
    AntiTamperHash hash;
    bool failed = false;
    for (int i = 1; i < 8; ++i)
    {
        if (m_anMemberOffsets[i] < 0)
            failed = true;
        else
            hash.AddPartialFile(path, m_anMemberOffsets[i], m_anMemberSizes[i]);
    }
    if (failed || m_anMemberOffsets[0] < 0)
        return 0;
    FilePtr file = Open(path);
    if (!file)
        return 0;
    char stored[33] = {};
    if (fseeko(file.get(), static_cast<off_t>(m_anMemberOffsets[0]), SEEK_SET) != 0 ||
        std::fread(stored, 1, 32, file.get()) != 32)
        return 0;
    return std::strncmp(stored, hash.GetHash(), 32) == 0 ? 1 : 0;
}
