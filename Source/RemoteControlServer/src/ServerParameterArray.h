// The server's own copies of the seven parameter sections: one flat, zero-filled buffer per message
// type, laid out exactly like its section of the shared parameter memory so that a section is copied
// in one block. Unlike the store's arrays these report nothing when a range check fails and are
// never written cell by cell.
#pragma once

#include "ParameterAddressing.h"
#include "PlatformShims.h"

#include <cstdint>
#include <cstring>

namespace ServerArrays {

template <int N>
struct Int2Type {
    enum { value = N };
};

template <typename T, int M, bool B>
class CParameterArray {
public:
    static constexpr int kWidth = B ? 0 : static_cast<int>(sizeof(T));

    CParameterArray()
    {
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            m_anParams[pt] = m_oMax.m_anMaxParams[M][pt];
            m_apPathTypeStart[pt] = nullptr;
            m_anPathTypeOffset[pt] = 0;
        }
        Initialise();
    }
    virtual ~CParameterArray()
    {
        if (m_pData)
            GBFree(m_pData);
        if (m_pBits)
            GBFree(m_pBits);
        m_pData = nullptr;
        m_pBits = nullptr;
    }
    CParameterArray(const CParameterArray&) = delete;
    CParameterArray& operator=(const CParameterArray&) = delete;

    void Initialise()
    {
        int32_t total = 0;
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            m_anPathTypeOffset[pt] = total;
            total += m_oMax.m_anMaxPaths[pt] * m_anParams[pt];
        }
        m_nElements = total;
        if (B) {
            m_nBytes = m_nElements / 8 + 1;
            m_pBits = static_cast<uint8_t*>(GBMalloc(m_nBytes));
            if (!m_pBits)
                throw 0;
            std::memset(m_pBits, 0, static_cast<size_t>(m_nBytes));
        } else {
            m_nBytes = m_nElements * static_cast<int32_t>(sizeof(T));
            m_pData = static_cast<uint8_t*>(GBMalloc(m_nBytes));
            if (!m_pData)
                throw 0;
            std::memset(m_pData, 0, static_cast<size_t>(m_nBytes));
            for (int pt = 0; pt < canNumPathTypes; ++pt)
                m_apPathTypeStart[pt] = m_pData + static_cast<size_t>(m_anPathTypeOffset[pt]) * sizeof(T);
        }
    }

    bool RangeCheck(int pt, int path, int param) const
    {
        if (pt < 0 || pt >= canNumPathTypes)
            return false;
        if (path < 0 || path >= m_oMax.m_anMaxPaths[pt])
            return false;
        if (param < 0 || param >= m_anParams[pt])
            return false;
        if (B) {
            int64_t index = static_cast<int64_t>(m_anPathTypeOffset[pt]) +
                            static_cast<int64_t>(path) * m_anParams[pt] + param;
            return index / 8 < m_nBytes;
        }
        int64_t offset = static_cast<int64_t>(m_anPathTypeOffset[pt]) +
                         static_cast<int64_t>(path) * m_anParams[pt] + param;
        return (offset + 1) * static_cast<int64_t>(sizeof(T)) <= m_nBytes;
    }

    // Plain arrays: copies the cell into `value` when it exists.
    void GetPPC(int pt, int path, int param, T& value, Int2Type<0>) const
    {
        if (!RangeCheck(pt, path, param))
            return;
        std::memcpy(&value, CellAddress(pt, path, param), sizeof(T));
    }
    const uint8_t* CellAddress(int pt, int path, int param) const
    {
        return m_apPathTypeStart[pt] + (static_cast<size_t>(path) * m_anParams[pt] + param) * sizeof(T);
    }
    // Bit-packed array: the bit as 0 or 1 (the caller checked the address).
    int32_t GetBit(int pt, int path, int param) const
    {
        int64_t index = static_cast<int64_t>(m_anPathTypeOffset[pt]) + static_cast<int64_t>(path) * m_anParams[pt] + param;
        return (m_pBits[index / 8] >> (index % 8)) & 1;
    }

    int32_t GetElementCount() const { return m_nElements; }
    int32_t GetByteCount() const { return m_nBytes; }
    uint8_t* GetBuffer() { return B ? m_pBits : m_pData; }
    const uint8_t* GetBuffer() const { return B ? m_pBits : m_pData; }
    int32_t GetMaxPaths(int pt) const { return m_oMax.m_anMaxPaths[pt]; }
    int32_t GetParams(int pt) const { return m_anParams[pt]; }
    int32_t GetPathTypeOffset(int pt) const { return m_anPathTypeOffset[pt]; }

private:
    CMaxPathParameterArray m_oMax;
    int32_t m_anParams[canNumPathTypes];
    int32_t m_nElements = 0;
    int32_t m_nBytes = 0;
    uint8_t* m_pData = nullptr;
    uint8_t* m_pBits = nullptr;
    uint8_t* m_apPathTypeStart[canNumPathTypes];
    int32_t m_anPathTypeOffset[canNumPathTypes];
};

}  // namespace ServerArrays
