#include "MD5.h"

#include <cstring>
#include <iostream>

namespace
{
const char* const kUpdateFinal = "MD5::update:  Can't update a finalized digest!";

inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The per-step shifts and sine constants of the four rounds.
const int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9,  14, 20, 5, 9,
                        14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        4, 11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

template <typename Stream>
void FeedStream(MD5& digest, Stream& stream)
{
    unsigned char buffer[1024];
    while (stream.good())
    {
        stream.read(reinterpret_cast<char*>(buffer), sizeof buffer);
        digest.update(buffer, static_cast<unsigned int>(stream.gcount()));
    }
}
}  // namespace

MD5::MD5() { init(); }

MD5::MD5(FILE* file)
{
    init();
    update(file);
    finalize();
}

MD5::MD5(std::istream& stream)
{
    init();
    update(stream);
    finalize();
}

MD5::MD5(std::ifstream& stream)
{
    init();
    update(stream);
    finalize();
}

void MD5::init()
{
    is_final = false;
    bit_count[0] = bit_count[1] = 0;
    state[0] = 0x67452301;
    state[1] = 0xefcdab89;
    state[2] = 0x98badcfe;
    state[3] = 0x10325476;
    std::memset(input_block, 0, sizeof input_block);
    std::memset(digest_bytes, 0, sizeof digest_bytes);
}

void MD5::update(unsigned char* input, unsigned int length)
{
    if (is_final)
    {
        std::cerr << kUpdateFinal << std::endl;
        return;
    }
    unsigned int index = (bit_count[0] >> 3) & 0x3F;
    const uint32_t bits = static_cast<uint32_t>(length) << 3;
    bit_count[0] += bits;
    if (bit_count[0] < bits)
        ++bit_count[1];
    bit_count[1] += static_cast<uint32_t>(length) >> 29;
    const unsigned int space = 64 - index;
    unsigned int i = 0;
    if (length >= space)
    {
        std::memcpy(input_block + index, input, space);
        transform(input_block);
        for (i = space; i + 63 < length; i += 64)
            transform(input + i);
        index = 0;
    }
    if (length > i)
        std::memcpy(input_block + index, input + i, length - i);
}

void MD5::update(FILE* file)
{
    unsigned char buffer[1024];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        update(buffer, static_cast<unsigned int>(read));
    std::fclose(file);
}

void MD5::update(std::istream& stream) { FeedStream(*this, stream); }

void MD5::update(std::ifstream& stream) { FeedStream(*this, stream); }

void MD5::finalize()
{
    if (is_final)
    {
        std::cerr << "MD5::finalize:  Already finalized this digest!" << std::endl;
        return;
    }
    unsigned char bits[8];
    encode(bits, bit_count, 8);
    const unsigned int index = (bit_count[0] >> 3) & 0x3F;
    const unsigned int padding = index < 56 ? 56 - index : 120 - index;
    unsigned char extension[64] = {0x80};
    update(extension, padding);
    update(bits, 8);
    encode(digest_bytes, state, 16);
    std::memset(input_block, 0, sizeof input_block);
    is_final = true;
}

unsigned char* MD5::raw_digest()
{
    if (!is_final)
    {
        std::cerr << "MD5::raw_digest:  Can't get digest if you haven't "
                  << "finalized the digest!" << std::endl;
        return nullptr;
    }
    auto* out = new unsigned char[16];
    std::memcpy(out, digest_bytes, 16);
    return out;
}

char* MD5::hex_digest()
{
    auto* out = new char[33];
    if (!is_final)
    {
        std::cerr << "MD5::hex_digest:  Can't get digest if you haven't "
                  << "finalized the digest!" << std::endl;
        out[0] = '\0';
        return out;
    }
    for (int i = 0; i < 16; ++i)
        std::snprintf(out + 2 * i, 3, "%02x", digest_bytes[i]);
    out[32] = '\0';
    return out;
}

std::ostream& operator<<(std::ostream& out, MD5 digest)
{
    char* text = digest.hex_digest();
    out << text;
    delete[] text;
    return out;
}

void MD5::transform(unsigned char const* block)
{
    uint32_t x[16];
    decode(x, block, 64);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i)
    {
        uint32_t f;
        int g;
        if (i < 16)
        {
            f = (b & c) | (~b & d);
            g = i;
        }
        else if (i < 32)
        {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        }
        else if (i < 48)
        {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        }
        else
        {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t rotated = b + RotateLeft(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::encode(unsigned char* output, uint32_t const* input, unsigned int length)
{
    for (unsigned int i = 0, j = 0; j < length; ++i, j += 4)
    {
        output[j] = static_cast<unsigned char>(input[i] & 0xFF);
        output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xFF);
        output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xFF);
        output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xFF);
    }
}

void MD5::decode(uint32_t* output, unsigned char const* input, unsigned int length)
{
    for (unsigned int i = 0, j = 0; j < length; ++i, j += 4)
        output[i] = static_cast<uint32_t>(input[j]) | (static_cast<uint32_t>(input[j + 1]) << 8) |
                    (static_cast<uint32_t>(input[j + 2]) << 16) | (static_cast<uint32_t>(input[j + 3]) << 24);
}
