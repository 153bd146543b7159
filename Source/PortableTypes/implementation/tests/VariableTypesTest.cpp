#include <gtest/gtest.h>

#include <cstring>

#include "TestHelpers.h"

using namespace PortableTypes;
using namespace PortableTypesTest;

namespace
{
    typedef CPrimitiveType<CWord32, unsigned long> CULong;
    typedef CPrimitiveType<CWord16, unsigned short> CUShort;

    class CSampleRecord : public CAggregate
    {
    public:
        CSampleRecord() { Register(); }
        CSampleRecord(CSampleRecord const& roRHS)
            : CAggregate(), m_ucByte(roRHS.m_ucByte), m_oText(roRHS.m_oText), m_oBlock(roRHS.m_oBlock), m_oList(roRHS.m_oList)
        {
            Register();
        }

        CPrimitiveType<CWord8, unsigned char> m_ucByte;
        CString m_oText;
        CPointer<CData> m_oBlock;
        CSTLSequence<std::list, CULong> m_oList;

    private:
        void Register()
        {
            RegisterAttribute(m_ucByte);
            RegisterAttribute(m_oText);
            RegisterAttribute(m_oBlock);
            RegisterAttribute(m_oList);
        }
    };

    class CTextRecord : public CAggregate
    {
    public:
        CTextRecord() { RegisterAttribute(m_oText); }
        CString m_oText;
    };

    CData* NewBlock(std::string const& roBytes)
    {
        unsigned char* pucBuffer = new unsigned char[roBytes.size()];
        std::memcpy(pucBuffer, roBytes.data(), roBytes.size());
        CDataPointer oPointer(pucBuffer, roBytes.size(), true);
        return new CData(oPointer);
    }

    std::string BlockBytes(CData const& roBlock)
    {
        return std::string(reinterpret_cast<char const*>(roBlock.GetData()), roBlock.GetNumberOfBytes());
    }

    typedef CSTLMap<std::map, CUShort, CPointer<CData>> CBlockMap;

    void FreeBlocks(CBlockMap& roMap)
    {
        for (auto& roEntry : roMap)
            delete roEntry.second.Get();
        roMap.clear();
    }
}

TEST(PortableRecords, WorkedRecordExamplesEncodeByteForByte)
{
    CSampleRecord oRecord;
    oRecord.m_ucByte = static_cast<unsigned char>(5);
    oRecord.m_oText = "abc";
    CData* poBlock = NewBlock(Bytes("01 02"));
    oRecord.m_oBlock.Set(poBlock);
    oRecord.m_oList.push_back(CULong(1UL));
    oRecord.m_oList.push_back(CULong(2UL));

    std::string const strFull = Write(oRecord);
    EXPECT_EQ(Hex(strFull), "00 00 00 1F 05 00 00 00 03 61 62 63 00 00 00 00 02 01 02 "
                            "00 00 00 08 00 00 00 02 00 00 00 01 00 00 00 02");
    EXPECT_EQ(oRecord.GetSize(), 35UL);
    CCollectingChecksum oChecksum;
    oRecord.UpdateChecksum(oChecksum);
    EXPECT_EQ(oChecksum.m_strBytes, strFull);

    // Read back into a fresh record: every member, the optional block included.
    std::istringstream oInput(strFull);
    CSampleRecord oRead;
    oInput >> oRead;
    EXPECT_EQ(oRead.m_ucByte.GetValue(), 5);
    EXPECT_EQ(std::string(oRead.m_oText), "abc");
    ASSERT_NE(oRead.m_oBlock.Get(), nullptr);
    EXPECT_EQ(BlockBytes(*oRead.m_oBlock), Bytes("01 02"));
    EXPECT_EQ(oRead.m_oList.size(), 2U);
    EXPECT_EQ(Write(oRead), strFull);
    delete oRead.m_oBlock.Get();

    oRecord.m_oBlock.Set(nullptr);
    delete poBlock;
    EXPECT_EQ(Hex(Write(oRecord)), "00 00 00 19 05 00 00 00 03 61 62 63 01 "
                                   "00 00 00 08 00 00 00 02 00 00 00 01 00 00 00 02");
    EXPECT_EQ(oRecord.GetSize(), 29UL);
}

TEST(PortableRecords, MapAndEmptyValuesEncode)
{
    CBlockMap oMap;
    oMap[CUShort(static_cast<unsigned short>(2))] = CPointer<CData>();
    oMap[CUShort(static_cast<unsigned short>(1))] = CPointer<CData>(NewBlock(Bytes("AA")));
    EXPECT_EQ(Hex(Write(oMap)), "00 00 00 0B 00 00 00 02 00 01 00 00 00 00 01 AA 00 02 01");
    EXPECT_EQ(oMap.GetSize(), 19UL);
    FreeBlocks(oMap);

    CString oText;
    CData oBlock;
    CAggregate oEmptyRecord;
    CSTLSequence<std::list, CString> oList;
    EXPECT_EQ(Hex(Write(oText)), "00 00 00 00");
    EXPECT_EQ(Hex(Write(oBlock)), "00 00 00 00");
    EXPECT_EQ(Hex(Write(oEmptyRecord)), "00 00 00 00");
    EXPECT_EQ(Hex(Write(oList)), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(Write(oMap)), "00 00 00 00 00 00 00 00");
}

TEST(PortableStrings, ReadingAppendsAndStopsAtZeroBytes)
{
    CString oText("xy");
    std::istringstream oInput(Bytes("00 00 00 02 61 62"));
    oInput >> oText;
    EXPECT_EQ(std::string(oText), "xyab");
    EXPECT_EQ(oText.GetSize(), 8UL);

    // A zero byte ends what is taken from its 50-byte step; the next step is still appended.
    std::string strWire = Bytes("00 00 00 3C") + std::string(10, 'a') + std::string(1, '\0') + std::string(39, 'b') +
                          std::string(10, 'c');
    std::istringstream oZeroed(strWire);
    CString oRead;
    oZeroed >> oRead;
    EXPECT_EQ(std::string(oRead), std::string(10, 'a') + std::string(10, 'c'));

    CString oFromStd(std::string("ab\0cd", 5));
    EXPECT_EQ(std::string(oFromStd), "ab");
    EXPECT_EQ(Hex(Write(oFromStd)), "00 00 00 02 61 62");

    // An empty string reads back empty with a read of 0 bytes.
    std::istringstream oEmpty(Bytes("00 00 00 00"));
    CString oNothing;
    oEmpty >> oNothing;
    EXPECT_TRUE(oNothing.empty());
    EXPECT_TRUE(oEmpty.good());
}

TEST(PortableStrings, LongStringsReadInStepsAndShortOnesFailBeforeAppending)
{
    std::string const strText(120, 'q');
    CString oSource(strText);
    std::string const strWire = Write(oSource);
    std::istringstream oInput(strWire);
    CString oRead;
    oInput >> oRead;
    EXPECT_EQ(std::string(oRead), strText);

    std::istringstream oShort(strWire.substr(0, 4 + 70));
    CString oUnchanged("keep");
    try
    {
        oShort >> oUnchanged;
        FAIL();
    }
    catch (CPTStreamTooShortException const& roException)
    {
        EXPECT_EQ(roException.GetRequiredBytes(), 120);
        EXPECT_EQ(roException.GetRemainingBytes(), 70);
        ASSERT_EQ(roException.GetContextList().size(), 1U);
        EXPECT_EQ(roException.GetContextList()[0], "CString::Serialise");
    }
    EXPECT_EQ(std::string(oUnchanged), "keep");
}

TEST(PortableBlocks, HandOverCopyAndFailedReads)
{
    unsigned char* pucBuffer = new unsigned char[3]{1, 2, 3};
    CDataPointer oPointer(pucBuffer, 3, true);
    CData oBlock(oPointer);
    EXPECT_EQ(oPointer.GetData(), nullptr);
    EXPECT_EQ(oPointer.GetNumberOfBytes(), 0UL);
    EXPECT_EQ(oBlock.GetData(), pucBuffer);

    CData oCopy(oBlock);
    EXPECT_NE(oCopy.GetData(), oBlock.GetData());
    EXPECT_EQ(BlockBytes(oCopy), BlockBytes(oBlock));

    CData oEmpty;
    CData oEmptyCopy(oEmpty);
    EXPECT_EQ(oEmptyCopy.GetNumberOfBytes(), 0UL);

    try
    {
        CDataPointer oNull(nullptr, 3, true);
        FAIL();
    }
    catch (CPTNullPointerException const& roException)
    {
        ASSERT_EQ(roException.GetContextList().size(), 1U);
        EXPECT_EQ(roException.GetContextList()[0],
                  "CDataPointer::CDataPointer (void * const pucData, unsigned long const ulNumberOfBytes)");
    }

    // A block whose bytes are missing is left empty rather than claiming bytes it does not hold.
    std::istringstream oShort(Bytes("00 00 00 05 01 02"));
    try
    {
        oBlock.Serialise(CPortableType::EDIRECTION_DESERIALISE, oShort);
        FAIL();
    }
    catch (CPTStreamTooShortException const&)
    {
    }
    EXPECT_EQ(oBlock.GetNumberOfBytes(), 0UL);
    EXPECT_EQ(oBlock.GetData(), nullptr);
    EXPECT_EQ(Hex(Write(oBlock)), "00 00 00 00");
}

TEST(PortableOptionals, FlagLowestBitDecidesAndFailedReadsLeakNothing)
{
    CPointer<CData> oOptional;
    std::istringstream oAbsent(Bytes("03"));
    oAbsent >> oOptional;
    EXPECT_TRUE(oOptional.IsNull());

    std::istringstream oPresent(Bytes("02 00 00 00 01 7F"));
    oPresent >> oOptional;
    ASSERT_FALSE(oOptional.IsNull());
    EXPECT_EQ(BlockBytes(*oOptional), Bytes("7F"));
    CData* poBefore = oOptional.Get();

    // The value's own read fails: the object created for it is freed and the reference kept.
    std::istringstream oTruncated(Bytes("00 00 00 00 09 01"));
    try
    {
        oTruncated >> oOptional;
        FAIL();
    }
    catch (CPTStreamTooShortException const& roException)
    {
        std::vector<std::string> const oExpected = {"CData::Serialise",
                                                    "calling CPointer<TReferenced>::m_poReferenced->Serialise ( )",
                                                    "CPointer<TReferenced>::Serialise"};
        EXPECT_EQ(roException.GetContextList(), oExpected);
    }
    EXPECT_EQ(oOptional.Get(), poBefore);
    delete poBefore;
}

TEST(PortableContainers, ListsAppendAndMapsKeepTheFirstValue)
{
    CSTLSequence<std::list, CString> oList;
    oList.push_back(CString("a"));
    oList.push_back(CString("bb"));
    oList.push_back(CString("ccc"));
    std::string const strWire = Write(oList);
    EXPECT_EQ(Hex(strWire.substr(0, 8)), "00 00 00 12 00 00 00 03");

    CSTLSequence<std::list, CString> oRead;
    oRead.push_back(CString("old"));
    std::istringstream oInput(strWire);
    oInput >> oRead;
    std::vector<std::string> oTexts(oRead.begin(), oRead.end());
    EXPECT_EQ(oTexts, (std::vector<std::string>{"old", "a", "bb", "ccc"}));

    std::istringstream oNone(Bytes("00 00 00 00 00 00 00 00"));
    oNone >> oRead;
    EXPECT_EQ(oRead.size(), 4U);

    // Key 7 twice: the first value stays, the second one is freed with its entry.
    CBlockMap oMap;
    std::istringstream oDuplicate(Bytes("00 00 00 10 00 00 00 02 00 07 00 00 00 00 01 11 00 07 00 00 00 00 01 22"));
    oDuplicate >> oMap;
    ASSERT_EQ(oMap.size(), 1U);
    EXPECT_EQ(BlockBytes(*oMap.begin()->second), Bytes("11"));
    FreeBlocks(oMap);
}

TEST(PortableRecords, NestedFailureCarriesTheTrailInnermostFirst)
{
    CTextRecord oRecord;
    std::istringstream oInput(Bytes("00 00 00 02 00 00"));
    try
    {
        oInput >> oRecord;
        FAIL();
    }
    catch (CPortableTypeException const& roException)
    {
        std::vector<std::string> const oExpected = {"CSimpleType<TSimpleType>::Serialise",
                                                    "calling CString::m_ulStringSize.Serialise ( )",
                                                    "CString::Serialise", "CAggregate::Serialise"};
        EXPECT_EQ(roException.GetContextList(), oExpected);
        EXPECT_EQ(roException.GetName(), "CPTStreamTooShortException");
    }

    // A longer record encoding leaves its surplus in the stream.
    std::istringstream oLonger(Bytes("00 00 00 0A 00 00 00 02 68 69 EE EE EE EE"));
    CTextRecord oRead;
    oLonger >> oRead;
    EXPECT_EQ(std::string(oRead.m_oText), "hi");
    EXPECT_EQ(oLonger.tellg(), std::streampos(10));

    // A length beyond the stream is refused before any member is read.
    std::istringstream oTooLong(Bytes("00 00 00 FF 00 00 00 00"));
    CTextRecord oUntouched;
    EXPECT_THROW(oTooLong >> oUntouched, CPTStreamTooShortException);
    EXPECT_TRUE(oUntouched.m_oText.empty());
}
