#pragma once
// The MD5 message digest (RFC 1321) over data given in pieces: memory, an open file or a stream.
// Feed with update, close with finalize, then read raw_digest or hex_digest; the arrays these two
// return are new and belong to the caller (delete[]).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>

class MD5
{
public:
    MD5();
    // The digest of the rest of the file; the file is closed.
    explicit MD5(FILE* file);
    explicit MD5(std::istream& stream);
    explicit MD5(std::ifstream& stream);

    void update(unsigned char* input, unsigned int length);
    // Reads the file to its end and closes it.
    void update(FILE* file);
    void update(std::istream& stream);
    void update(std::ifstream& stream);
    void finalize();

    // 16 bytes; null before finalize.
    unsigned char* raw_digest();
    // 32 lower-case hexadecimal digits and a NUL; the empty text before finalize.
    char* hex_digest();

    friend std::ostream& operator<<(std::ostream& out, MD5 digest);

private:
    void init();
    void transform(unsigned char const* block);
    static void encode(unsigned char* output, uint32_t const* input, unsigned int length);
    static void decode(uint32_t* output, unsigned char const* input, unsigned int length);

    uint32_t state[4];
    uint32_t bit_count[2];
    unsigned char input_block[64];
    unsigned char digest_bytes[16];
    bool is_final;
};
