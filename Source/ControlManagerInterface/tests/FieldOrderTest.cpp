// Every field of every message and record of the set, set by its name to a value no other field
// has (bools one at a time), lands at its own place on the wire: two fields of one type swapped
// in the set's order, or in a setter, fail here. The expected bytes are the wire encoding (lengths
// and numbers big-endian, a list as its byte length, its count and its elements, a record as its
// length and its fields).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ControlManagerInterfaceMessages.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace ControlManagerInterface;

namespace
{
    PortableTypes::CData Block(std::string const& roBytes)
    {
        unsigned char* pucBytes = new unsigned char[roBytes.size()];
        std::memcpy(pucBytes, roBytes.data(), roBytes.size());
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(roBytes.size()), true);
        return PortableTypes::CData(oPointer);
    }
}

TEST(ControlManagerMessages, NamedSettersPlaceEachFieldInWireOrder)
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
        CApplyPPCsRequest o;
        o.SetDescriptiveText(std::string("t1"));
        o.SetPPCArray(Block("d2"));
        o.SetNumberOfPPCs(0x1030003UL);
        o.SetApplyAtomically(false);
        Add("CApplyPPCsRequest", o, B({0, 0, 0, 2, 116, 49, 0, 0, 0, 2, 100, 50, 1, 3, 0, 3, 0}), false);
    }
    {
        CApplyPPCsRequest o;
        o.SetDescriptiveText(std::string("t4"));
        o.SetPPCArray(Block("d5"));
        o.SetNumberOfPPCs(0x1060006UL);
        o.SetApplyAtomically(true);
        Add("CApplyPPCsRequest with ApplyAtomically", o, B({0, 0, 0, 2, 116, 52, 0, 0, 0, 2, 100, 53, 1, 6, 0, 6, 1}), false);
    }
    {
        CTransmitMIDIRequest o;
        o.SetLineIOBox(0x1070007UL);
        o.SetMIDIStream(Block("d8"));
        Add("CTransmitMIDIRequest", o, B({1, 7, 0, 7, 0, 0, 0, 2, 100, 56}), false);
    }
    for (SRow const& roRow : oRows)
        EXPECT_EQ(Hex(roRow.oExpected), Hex(roRow.oBytes)) << roRow.oName;
}
