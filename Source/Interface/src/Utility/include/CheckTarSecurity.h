#pragma once
// The integrity check of an upgrade package (a tar archive): the archive's header walk finds where
// the data of eight named members lies, and the digest of seven of them, mixed in a fixed order,
// must equal the 32 characters at the start of the digest member "sec.hash".
#include <cstdint>

// The member names: 0 the digest member, 1 to 7 the covered members in their mixing order.
extern const char* const caCheckedFiles[8];

// The digest of the covered members: each member's MD5 in hexadecimal, mixed character by
// character into 32 printable characters with a running byte carried across members.
class AntiTamperHash
{
public:
    AntiTamperHash();
    // 1 when the piece of the file was mixed in, 0 when the file cannot be opened.
    int AddPartialFile(const char* path, int64_t offset, int64_t length);
    // The 32 characters and a NUL.
    const char* GetHash() const { return m_achHash; }

private:
    unsigned char m_chRunning;
    char m_achHash[33];
};

class CCheckTarSecurity
{
public:
    CCheckTarSecurity();
    ~CCheckTarSecurity();
    CCheckTarSecurity(const CCheckTarSecurity&) = delete;
    CCheckTarSecurity& operator=(const CCheckTarSecurity&) = delete;

    // Walks the archive's headers and records each table member's data offset and size (the last
    // occurrence of a name counts). Sizes must be octal digits; a header whose size field is not
    // ends the walk. The walk only ever moves forward.
    void GetTarOffsets(const char* path);
    // 1 when every table member was found and the digest matches the stored one, else 0.
    int ProcessHash(const char* path);

    int64_t m_anMemberOffsets[8];
    int64_t m_anMemberSizes[8];

private:
    char* m_pachHeaderBlock;
};
