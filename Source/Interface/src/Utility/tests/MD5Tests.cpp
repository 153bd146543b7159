// The MD5 digest against RFC 1321's test suite and the boundaries of its message extension, fed
// in one piece, a byte at a time, from a file and from a stream.
#include "MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace
{
struct Vector
{
    std::string input;
    const char* digest;
};

const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    // The edges of the message extension.
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
};

std::string Hex(MD5& digest)
{
    std::unique_ptr<char[]> text(digest.hex_digest());
    return text.get();
}

TEST(MD5, EveryVectorGivesItsDigestInOnePieceAndByteByByte)
{
    for (const Vector& v : kVectors)
    {
        std::string input = v.input;
        MD5 whole;
        whole.update(reinterpret_cast<unsigned char*>(&input[0]), static_cast<unsigned int>(input.size()));
        whole.finalize();
        EXPECT_EQ(Hex(whole), v.digest) << input.size() << " bytes in one piece";

        MD5 bytes;
        for (char& c : input)
            bytes.update(reinterpret_cast<unsigned char*>(&c), 1);
        bytes.finalize();
        EXPECT_EQ(Hex(bytes), v.digest) << input.size() << " bytes one at a time";
    }
}

TEST(MD5, FilesAndStreamsAreReadToTheirEnd)
{
    const Vector& v = kVectors[12];
    std::istringstream stream(v.input);
    MD5 fromStream(stream);
    EXPECT_EQ(Hex(fromStream), v.digest);

    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(v.input.data(), 1, v.input.size(), file);
    std::rewind(file);
    MD5 fromFile(file);  // closes the file
    EXPECT_EQ(Hex(fromFile), v.digest);

    std::ostringstream out;
    out << fromFile;
    EXPECT_EQ(out.str(), v.digest);
    std::unique_ptr<unsigned char[]> raw(fromFile.raw_digest());
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw[0], 0xca);
    EXPECT_EQ(raw[15], 0xa8);
}

TEST(MD5, MisuseChangesNothing)
{
    MD5 open;
    EXPECT_EQ(std::unique_ptr<unsigned char[]>(open.raw_digest()), nullptr);
    EXPECT_EQ(Hex(open), "");

    std::string input = "abc";
    MD5 digest;
    digest.update(reinterpret_cast<unsigned char*>(&input[0]), 3);
    digest.finalize();
    digest.finalize();
    digest.update(reinterpret_cast<unsigned char*>(&input[0]), 3);
    EXPECT_EQ(Hex(digest), "900150983cd24fb0d6963f7d28e17f72");
}
}  // namespace
