// Reads outside bytes as a record of every portable type, and checks that whatever is accepted writes
// back to exactly the bytes it announced. A failed read must leave nothing allocated behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "PortableTypes.h"

using namespace PortableTypes;

namespace
{
    typedef CPrimitiveType<CWord32, unsigned long> CULong;

    class CInnerRecord : public CAggregate
    {
    public:
        CInnerRecord()
        {
            RegisterAttribute(m_oName);
            RegisterAttribute(m_oFlag);
            RegisterAttribute(m_oValue);
        }
        CInnerRecord(CInnerRecord const& roRHS)
            : CAggregate(), m_oName(roRHS.m_oName), m_oFlag(roRHS.m_oFlag), m_oValue(roRHS.m_oValue)
        {
            RegisterAttribute(m_oName);
            RegisterAttribute(m_oFlag);
            RegisterAttribute(m_oValue);
        }
        CString m_oName;
        CPrimitiveType<CWord8, bool> m_oFlag;
        CPrimitiveType<CWord64, double> m_oValue;
    };

    class COuterRecord : public CAggregate
    {
    public:
        COuterRecord()
        {
            RegisterAttribute(m_oId);
            RegisterAttribute(m_oText);
            RegisterAttribute(m_oBlock);
            RegisterAttribute(m_oNames);
            RegisterAttribute(m_oNumbers);
            RegisterAttribute(m_oInner);
            RegisterAttribute(m_oTable);
        }
        ~COuterRecord() override
        {
            delete m_oBlock.Get();
            for (auto& roEntry : m_oTable)
                delete roEntry.second.Get();
        }
        CPrimitiveType<CWord16, short> m_oId;
        CString m_oText;
        CPointer<CData> m_oBlock;
        CSTLSequence<std::list, CString> m_oNames;
        CSTLSequence<std::list, CULong> m_oNumbers;
        CSTLSequence<std::list, CInnerRecord> m_oInner;
        CSTLMap<std::map, CULong, CPointer<CData>> m_oTable;
    };
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t uiSize)
{
    std::string const strInput(reinterpret_cast<char const*>(pucData), uiSize);
    std::istringstream oInput(strInput);
    COuterRecord oRecord;
    try
    {
        oInput >> oRecord;
    }
    catch (CPortableTypeException const& roException)
    {
        std::ostringstream oText;
        AppendException(roException, oText);
        if (oText.str().empty())
            std::abort();
        return 0;
    }

    // Accepted: the value's size matches what it writes; member bytes beyond an announced record
    // length are not compared, since a longer encoding may carry a surplus.
    std::ostringstream oOutput;
    oOutput << oRecord;
    if (oOutput.str().size() != oRecord.GetSize())
        std::abort();
    std::istringstream oAgain(oOutput.str());
    COuterRecord oSecond;
    oAgain >> oSecond;
    std::ostringstream oSecondOutput;
    oSecondOutput << oSecond;
    if (oSecondOutput.str() != oOutput.str())
        std::abort();
    return 0;
}
