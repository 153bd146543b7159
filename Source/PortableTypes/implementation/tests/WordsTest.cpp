#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "TestHelpers.h"

using namespace PortableTypes;
using namespace PortableTypesTest;

namespace
{
    struct SGolden
    {
        char const* pszName;
        std::function<std::string()> fWrite;
        std::function<bool(std::string const&)> fReadsBack;
        char const* pszHex;
    };

    template <typename TValue, typename TNative>
    SGolden Golden(char const* pszName, TNative tValue, char const* pszHex)
    {
        return SGolden{pszName,
                       [tValue] {
                           TValue oValue(tValue);
                           std::string strBytes = Write(oValue);
                           EXPECT_EQ(oValue.GetSize(), strBytes.size());
                           CCollectingChecksum oChecksum;
                           oValue.UpdateChecksum(oChecksum);
                           EXPECT_EQ(oChecksum.m_strBytes, strBytes);
                           return strBytes;
                       },
                       [tValue](std::string const& roBytes) {
                           std::istringstream oInput(roBytes);
                           TValue oValue;
                           oInput >> oValue;
                           return static_cast<TNative>(oValue) == tValue && oInput.tellg() == std::streampos(roBytes.size());
                       },
                       pszHex};
    }
}

TEST(PortableWords, GoldenBigEndianVectorsWriteAndReadBack)
{
    std::vector<SGolden> const oTable = {
        Golden<CPrimitiveType<CWord8, unsigned char>, unsigned char>("byte", 0xAB, "AB"),
        Golden<CPrimitiveType<CWord8, char>, char>("char", 'a', "61"),
        Golden<CPrimitiveType<CWord8, signed char>, signed char>("signed char", -2, "FE"),
        Golden<CPrimitiveType<CWord8, bool>, bool>("bool true", true, "01"),
        Golden<CPrimitiveType<CWord8, bool>, bool>("bool false", false, "00"),
        Golden<CPrimitiveType<CWord16, unsigned short>, unsigned short>("word16 258", 258, "01 02"),
        Golden<CPrimitiveType<CWord16, unsigned short>, unsigned short>("word16 0x1234", 0x1234, "12 34"),
        Golden<CPrimitiveType<CWord16, short>, short>("short -2", -2, "FF FE"),
        Golden<CPrimitiveType<CWord32, unsigned long>, unsigned long>("word32 258", 258UL, "00 00 01 02"),
        Golden<CPrimitiveType<CWord32, unsigned long>, unsigned long>("word32 max", 0xFFFFFFFFUL, "FF FF FF FF"),
        Golden<CPrimitiveType<CWord32, long>, long>("long -5", -5L, "FF FF FF FB"),
        Golden<CPrimitiveType<CWord32, long>, long>("long min", -2147483647L - 1, "80 00 00 00"),
        Golden<CPrimitiveType<CWord32, float>, float>("float 1.0", 1.0f, "3F 80 00 00"),
        Golden<CPrimitiveType<CWord32, float>, float>("float -2.5", -2.5f, "C0 20 00 00"),
        Golden<CPrimitiveType<CWord64, double>, double>("double 1.0", 1.0, "3F F0 00 00 00 00 00 00"),
        Golden<CPrimitiveType<CWord64, unsigned long long>, unsigned long long>("word64", 0x0102030405060708ULL,
                                                                                  "01 02 03 04 05 06 07 08"),
    };
    for (SGolden const& roCase : oTable)
    {
        SCOPED_TRACE(roCase.pszName);
        std::string const strBytes = roCase.fWrite();
        EXPECT_EQ(Hex(strBytes), roCase.pszHex);
        EXPECT_TRUE(roCase.fReadsBack(strBytes));
    }
}

TEST(PortableWords, WordsKeepWireOrderAndConvertBack)
{
    CWord16 oWord(0x1234);
    unsigned char const* pucHeld = static_cast<unsigned char const*>(oWord.GetAddress());
    EXPECT_EQ(pucHeld[0], 0x12);
    EXPECT_EQ(pucHeld[1], 0x34);
    EXPECT_EQ(oWord.ConvertToNative(), 0x1234);

    CWord64 oLong(0x0102030405060708ULL);
    EXPECT_EQ(oLong.GetSize(), 8UL);
    EXPECT_EQ(oLong.ConvertToNative(), 0x0102030405060708ULL);
}

TEST(PortableWords, LengthWordAdditionWrapsAt32Bits)
{
    CPrimitiveType<CWord32, unsigned long> oLength(0xFFFFFFFFUL);
    oLength += CPrimitiveType<CWord32, unsigned long>(2UL);
    EXPECT_EQ(oLength.GetValue(), 1UL);
}

TEST(PortableWords, BoolReadsItsLowestBit)
{
    for (auto const& roCase : {std::make_pair("02", false), std::make_pair("03", true), std::make_pair("01", true)})
    {
        std::istringstream oInput(Bytes(roCase.first));
        CPrimitiveType<CWord8, bool> oFlag;
        oInput >> oFlag;
        EXPECT_EQ(oFlag.GetValue(), roCase.second) << roCase.first;
    }
}

TEST(PortableWords, ShortStreamFailsInTheGuardWithoutConsuming)
{
    std::istringstream oInput(Bytes("01 02 03"));
    CPrimitiveType<CWord32, unsigned long> oWord(77UL);
    try
    {
        oInput >> oWord;
        FAIL() << "a three-byte stream cannot hold a 32-bit word";
    }
    catch (CPTStreamTooShortException const& roException)
    {
        EXPECT_EQ(roException.GetRequiredBytes(), 4);
        EXPECT_EQ(roException.GetRemainingBytes(), 3);
        ASSERT_EQ(roException.GetContextList().size(), 1U);
        EXPECT_EQ(roException.GetContextList()[0], "CSimpleType<TSimpleType>::Serialise");
        EXPECT_EQ(roException.GetSource(), "Source/PortableTypes/implementation/CPortableType");
    }
    EXPECT_EQ(oWord.GetValue(), 77UL);
    EXPECT_TRUE(oInput.good());
    EXPECT_EQ(oInput.tellg(), std::streampos(0));
}

TEST(PortableWords, BadStateAndWrongStreamKindAreRefused)
{
    // End of file already reached: nothing is consumed.
    std::istringstream oEnded(Bytes("00 01"));
    oEnded.setstate(std::ios_base::eofbit);
    CWord16 oWord;
    try
    {
        oWord.Serialise(CPortableType::EDIRECTION_DESERIALISE, oEnded);
        FAIL();
    }
    catch (CPTBadStreamStateException const& roException)
    {
        EXPECT_EQ(roException.GetStreamState(), std::ios_base::eofbit);
    }

    std::istringstream oInputOnly(Bytes("00 01"));
    try
    {
        oWord.Serialise(CPortableType::EDIRECTION_SERIALISE, oInputOnly);
        FAIL();
    }
    catch (CPTBadStreamTypeException const& roException)
    {
        EXPECT_EQ(roException.GetDirection(), CPortableType::EDIRECTION_SERIALISE);
    }

    std::ostringstream oOutputOnly;
    try
    {
        oWord.Serialise(CPortableType::EDIRECTION_DESERIALISE, oOutputOnly);
        FAIL();
    }
    catch (CPTBadStreamTypeException const& roException)
    {
        EXPECT_EQ(roException.GetDirection(), CPortableType::EDIRECTION_DESERIALISE);
    }
    EXPECT_TRUE(oOutputOnly.str().empty());
}

TEST(PortableWords, AnyNonZeroDirectionReads)
{
    std::istringstream oInput(Bytes("12 34"));
    CWord16 oWord;
    oWord.Serialise(static_cast<CPortableType::EDirection>(7), oInput);
    EXPECT_EQ(oWord.ConvertToNative(), 0x1234);
}
