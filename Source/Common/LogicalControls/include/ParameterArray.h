// Storage of one message type of console parameters: one flat block of cells covering every path
// type, path and parameter, numbered as the addressing tables fix. A value array holds one cell of T
// per parameter; a packed array (T = int, bPacked = true) holds one bit per parameter, least
// significant bit first, in cells / 8 + 1 bytes.
#pragma once

#include "ParameterAddressing.h"
#include "ParameterMemory.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

template <typename T, tagenPPCMessageType type, bool bPacked>
class CParameterArray {
    static_assert(!bPacked || std::is_same<T, int>::value, "packed arrays are bit arrays of int parameters");

public:
    CParameterArray()
    {
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            m_anParams[pt] = m_MaxTables.m_anMaxParams[type][pt];
            m_apRows[pt] = nullptr;
            m_anOffsets[pt] = 0;
        }
        Initialise();
    }
    virtual ~CParameterArray()
    {
        if (m_pCells) {
            ParameterFree(m_pCells);
            m_pCells = nullptr;
        }
        if (m_pBits) {
            ParameterFree(m_pBits);
            m_pBits = nullptr;
        }
        m_pData = nullptr;
    }
    CParameterArray(const CParameterArray&) = delete;
    CParameterArray& operator=(const CParameterArray&) = delete;

    // Value arrays: checks an address and reports the first failing step on standard error.
    bool RangeCheck(tagenVirtualPathType pt, int path, int param) const
    {
        if (pt < 0 || pt >= canNumPathTypes) {
            std::fputs("Range Check failed, pt > maxpath types  \n ", stderr);
            return false;
        }
        int maxPaths = m_MaxTables.m_anMaxPaths[pt];
        if (path < 0 || path >= maxPaths) {
            std::fprintf(stderr, "Range Check failed, n Path > max path of type  expected  - %d got - %d \n ", maxPaths,
                         path);
            std::fprintf(stderr, "pt %d, p %d, param %d, \n", static_cast<int>(pt), path, param);
            return false;
        }
        if (param < 0 || param >= m_anParams[pt]) {
            std::fputs("Range Check failed, parameter >  pt params\n ", stderr);
            return false;
        }
        long cell = static_cast<long>(m_anOffsets[pt]) + static_cast<long>(path) * m_anParams[pt] + param;
        if (cell < 0) {
            std::fputs("base address check 1 failed\n ", stderr);
            return false;
        }
        if (cell >= m_nCells) {
            std::fputs("base address check 2 failed\n ", stderr);
            return false;
        }
        return true;
    }

    // Silent address check: true when the address names a cell of this array.
    bool IsValid(int pt, int path, int param) const
    {
        return pt >= 0 && pt < canNumPathTypes && path >= 0 && path < m_MaxTables.m_anMaxPaths[pt] && param >= 0 &&
               param < m_anParams[pt];
    }

    // Cell number of a valid address.
    int CellIndex(int pt, int path, int param) const { return m_anOffsets[pt] + path * m_anParams[pt] + param; }

    // Value arrays: the cell of a valid address.
    T* Cell(int pt, int path, int param) { return m_apRows[pt] + (path * m_anParams[pt] + param); }
    const T* Cell(int pt, int path, int param) const { return m_apRows[pt] + (path * m_anParams[pt] + param); }

    // Packed arrays: one bit per cell. An address outside the capacity limits reads as "no bit"
    // (returns false and leaves value alone) and is never written.
    bool GetBit(int pt, int path, int param, int& value) const
    {
        if (!IsValid(pt, path, param))
            return false;
        int cell = CellIndex(pt, path, param);
        value = (m_pBits[cell >> 3] >> (cell & 7)) & 1;
        return true;
    }
    bool SetBit(int pt, int path, int param, bool on)
    {
        if (!IsValid(pt, path, param))
            return false;
        SetBitAt(CellIndex(pt, path, param), on);
        return true;
    }
    void SetBitAt(int cell, bool on)
    {
        if (on)
            m_pBits[cell >> 3] = static_cast<unsigned char>(m_pBits[cell >> 3] | (1u << (cell & 7)));
        else
            m_pBits[cell >> 3] = static_cast<unsigned char>(m_pBits[cell >> 3] & ~(1u << (cell & 7)));
    }
    bool GetBitAt(int cell) const { return (m_pBits[cell >> 3] >> (cell & 7)) & 1; }

    // The block in use: cells for value arrays, bits for packed arrays.
    void* Memory() const { return bPacked ? static_cast<void*>(m_pBits) : static_cast<void*>(m_pData); }
    // Byte size of that block (a packed array: cells / 8 + 1).
    long MemoryBytes() const { return bPacked ? (m_nCells / 8 + 1) : m_nBytes; }

    int Cells() const { return m_nCells; }
    int Bytes() const { return m_nBytes; }
    int Params(int pt) const { return m_anParams[pt]; }
    int Offset(int pt) const { return m_anOffsets[pt]; }
    unsigned char* Bits() const { return m_pBits; }

    CMaxPathParameterArray m_MaxTables;
    int m_anParams[canNumPathTypes];
    int m_nCells = 0;
    int m_nBytes = 0;
    T* m_pCells = nullptr;
    unsigned char* m_pBits = nullptr;
    T* m_pData = nullptr;
    T* m_apRows[canNumPathTypes];
    int m_anOffsets[canNumPathTypes];
    int m_nSpare = 0;

private:
    void Initialise()
    {
        m_nCells = 0;
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            m_anOffsets[pt] = m_nCells;
            m_nCells += m_MaxTables.m_anMaxPaths[pt] * m_anParams[pt];
        }
        m_nBytes = m_nCells * static_cast<int>(sizeof(T));
        if (bPacked) {
            long bytes = m_nCells / 8 + 1;
            m_pBits = static_cast<unsigned char*>(ParameterAlloc(bytes));
            if (!m_pBits)
                throw 0;
            std::memset(m_pBits, 0, static_cast<size_t>(bytes));
        } else {
            m_pCells = static_cast<T*>(ParameterAlloc(m_nBytes));
            if (!m_pCells)
                throw 0;
            m_pData = m_pCells;
            std::memset(static_cast<void*>(m_pData), 0, static_cast<size_t>(m_nBytes));
            for (int pt = 0; pt < canNumPathTypes; ++pt)
                m_apRows[pt] = m_pData + m_anOffsets[pt];
        }
    }
};
