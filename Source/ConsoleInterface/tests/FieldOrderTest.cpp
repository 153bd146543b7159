// Every field of every message and record of the set, set by its name to a value no other field
// has (bools one at a time), lands at its own place on the wire: two fields of one type swapped
// in the set's order, or in a setter, fail here. The expected bytes are the wire encoding (lengths
// and numbers big-endian, a list as its byte length, its count and its elements, a record as its
// length and its fields).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ConsoleInterfaceMessages.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace ConsoleInterface;

TEST(ConsoleMessages, NamedSettersPlaceEachFieldInWireOrder)
{
    struct SRow
    {
        std::string oName;
        std::string oBytes;
        std::string oExpected;
    };
    std::vector<SRow> oRows;
    auto Add = [&](char const* pszName, PortableTypes::CPortableType& roValue, std::string const& roExpected, bool bRecord) {
        std::string const oWritten = Write(roValue);
        oRows.push_back({pszName, bRecord ? oWritten : oWritten.substr(8), roExpected});
    };
    {
        CCommandRequest o;
        o.m_oCommand.assign(std::string("t1"));
        Add("CCommandRequest", o, B({0, 0, 0, 2, 116, 49}), false);
    }
    {
        CCommandResponse o;
        o.m_oResponse.assign(std::string("t2"));
        Add("CCommandResponse", o, B({0, 0, 0, 2, 116, 50}), false);
    }
    {
        CCommandNAK o;
        o.m_oErrorText.assign(std::string("t3"));
        Add("CCommandNAK", o, B({0, 0, 0, 0, 0, 0, 0, 2, 116, 51}), false);
    }
    {
        COutputNotification o;
        o.m_oOutput.assign(std::string("t4"));
        Add("COutputNotification", o, B({0, 0, 0, 2, 116, 52}), false);
    }
    for (SRow const& roRow : oRows)
        EXPECT_EQ(Hex(roRow.oExpected), Hex(roRow.oBytes)) << roRow.oName;
}
