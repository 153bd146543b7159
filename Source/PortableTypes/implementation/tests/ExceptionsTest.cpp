#include <gtest/gtest.h>

#include <memory>

#include "TestHelpers.h"

using namespace PortableTypes;
using namespace PortableTypesTest;

namespace
{
    std::string const g_strSource("Source/PortableTypes/implementation/CData");

    template <typename TException>
    std::string Print(TException const& roException)
    {
        std::ostringstream oText;
        AppendException(roException, oText);
        return oText.str();
    }
}

TEST(PortableTypeExceptions, NamesAndDescriptionsOfTheWholeFamily)
{
    CPrimitiveType<CWord32, unsigned long> oUID(0xBEEFUL);
    std::vector<std::unique_ptr<CPortableTypeException>> oFamily;
    oFamily.emplace_back(new CPTBadStreamStateException(g_strSource, 1, std::ios_base::failbit));
    oFamily.emplace_back(new CPTBadStreamTypeException(g_strSource, 1, CPortableType::EDIRECTION_SERIALISE));
    oFamily.emplace_back(new CPTStreamTooShortException(g_strSource, 1, 120, -3));
    oFamily.emplace_back(new CPTStreamReadException(g_strSource, 1, 4, 2, std::ios_base::eofbit | std::ios_base::failbit));
    oFamily.emplace_back(new CPTStreamWriteException(g_strSource, 1, 9, std::ios_base::badbit));
    oFamily.emplace_back(new CPTNullPointerException(g_strSource, 1));
    oFamily.emplace_back(new CPTEndianException(g_strSource, 1, true));
    oFamily.emplace_back(new CPTChecksumFinalisedException(g_strSource, 1));
    oFamily.emplace_back(new CPTChecksumNotFinalisedException(g_strSource, 1));
    oFamily.emplace_back(new CPTDataStoreInsertException(g_strSource, 1, oUID));
    oFamily.emplace_back(new CPTDataStoreLookupException(g_strSource, 1, oUID));
    oFamily.emplace_back(new CPTStoreUIDException(g_strSource, 1, 3, 10));

    std::vector<std::pair<std::string, std::string>> const oExpected = {
        {"CPTBadStreamStateException", "attempt to serialise/deserialise onto a stream that was not in a 'good' state"},
        {"CPTBadStreamTypeException", "attempt to serialise/deserialise onto a stream of the incorrect type"},
        {"CPTStreamTooShortException", "request to read (120) bytes, but only (-3) bytes remaining in stream"},
        {"CPTStreamReadException", "attempted to read '4' but only read '2'; iostate = 6"},
        {"CPTStreamWriteException", "attempted to write '9'; iostate = 1"},
        {"CPTNullPointerExeption", "null pointer supplied as argument"},
        {"CPTEndianException", "endian macro doesn't match calculated endian-ism"},
        {"CPTChecksumFinalisedException", "attempt to update checksum that has been finalised"},
        {"CPTChecksumNotFinalisedException", "attempt to get checksum value that has not been finalised"},
        {"CPTDataStoreInsertException", "attempt to insert an entry into a CDataStore object failed"},
        {"CPTDataStoreLookupException", "attempt to locate an entry in a CDataStore object failed"},
        {"CPTStoreUIDException", "failed to generate a unique store UID"},
    };
    ASSERT_EQ(oFamily.size(), oExpected.size());
    for (size_t i = 0; i < oFamily.size(); ++i)
    {
        EXPECT_EQ(oFamily[i]->GetName(), oExpected[i].first);
        EXPECT_EQ(oFamily[i]->GetDescription(), oExpected[i].second);
    }
}

TEST(PortableTypeExceptions, PrintedFormWithTrail)
{
    CPTStreamTooShortException oException(g_strSource, 123, 8, 2);
    oException.PushContext("CSimpleType<TSimpleType>::Serialise");
    oException.PushContext("CString::Serialise");
    EXPECT_EQ(Print(oException),
              "EXCEPTION CPTStreamTooShortException[request to read (8) bytes, but only (2) bytes remaining in stream]\n"
              "\traised in                : Source/PortableTypes/implementation/CData\n"
              "\tline number              : 123\n"
              "\trequired bytes           : 8\n"
              "\tremaining bytes          : 2\n"
              "\tcontext                  : \n"
              "\t\tCSimpleType<TSimpleType>::Serialise\n"
              "\t\tCString::Serialise\n");

    // Handled where it was raised: the trail prints as <empty>. Through the base printer there are
    // no class lines.
    CPTNullPointerException oNull(g_strSource, 7);
    CPortableTypeException const& roBase = oNull;
    EXPECT_EQ(Print(roBase), "EXCEPTION CPTNullPointerExeption[null pointer supplied as argument]\n"
                             "\traised in                : Source/PortableTypes/implementation/CData\n"
                             "\tline number              : 7\n"
                             "\tcontext                  : \n"
                             "\t\t<empty>\n");
}

TEST(PortableTypeExceptions, ClassPropertyLines)
{
    struct SCase
    {
        std::string strPrinted;
        std::string strLines;
    };
    CPrimitiveType<CWord32, unsigned long> oUID(0xBEEFUL);
    std::vector<SCase> const oCases = {
        {Print(CPTBadStreamStateException(g_strSource, 1, std::ios_base::failbit)),
         "\tstream state             : 4( std::ios_base::failbit)\n"},
        {Print(CPTBadStreamStateException(g_strSource, 1, std::ios_base::eofbit | std::ios_base::failbit)),
         "\tstream state             : 6( std::ios_base::eofbit std::ios_base::failbit)\n"},
        {Print(CPTBadStreamTypeException(g_strSource, 1, CPortableType::EDIRECTION_DESERIALISE)),
         "\tdirection                : EDIRECTION_DESERIALISE\n"},
        {Print(CPTStreamReadException(g_strSource, 1, 4, 2, std::ios_base::badbit)),
         "\trequested bytes          : 4\n\tread bytes               : 2\n"
         "\tstream state             : 1( std::ios_base::badbit )\n"},
        {Print(CPTStreamWriteException(g_strSource, 1, 9, std::ios_base::badbit)),
         "\twrite bytes              : 9\n\tstream state             : 1( std::ios_base::badbit )\n"},
        {Print(CPTEndianException(g_strSource, 1, false)),
         "\tendian macro             : PORTABLE_TYPE_LITTLE_ENDIAN is defined\n\tbig endian               : false\n"},
        {Print(CPTDataStoreLookupException(g_strSource, 1, oUID)), "\tstore UID                : beef\n"},
        {Print(CPTStoreUIDException(g_strSource, 1, 3, 10)),
         "\tattempts                 : 3\n\tmaximum attempts         : 10\n"},
    };
    for (SCase const& roCase : oCases)
    {
        size_t const uiStart = roCase.strPrinted.find("\tline number");
        size_t const uiLines = roCase.strPrinted.find('\n', uiStart) + 1;
        size_t const uiContext = roCase.strPrinted.find("\tcontext");
        EXPECT_EQ(roCase.strPrinted.substr(uiLines, uiContext - uiLines), roCase.strLines);
    }
}

TEST(PortableTypeExceptions, CopiesKeepTheirFieldsButStartWithAnEmptyTrail)
{
    CPTStreamReadException oException(g_strSource, 42, 50, 10, std::ios_base::eofbit);
    oException.PushContext("CString::Serialise");
    CPTStreamReadException const oCopy(oException);
    EXPECT_EQ(oCopy.GetLineNumber(), 42U);
    EXPECT_EQ(oCopy.GetRequestedBytes(), 50U);
    EXPECT_EQ(oCopy.GetDescription(), oException.GetDescription());
    EXPECT_TRUE(oCopy.GetContextList().empty());
}
