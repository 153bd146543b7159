// The format map: every display format row of the system, found by a 32-bit key.
//
// The control map holds the rows of the channel path types 1 to 5 under
//   parameter << 16 | (path type & 0xFF) << 8 | (message type & 0xFF),
// the FX map the rows of the rack effects under
//   parameter << 16 | (effect type & 0xFF) << 8 | 1.
// The key holds no channel or rack slot, so one row serves every channel of a path type and every
// slot that runs the effect. The map owns its rows. It is built before the main function and read on
// the main thread only; a lookup of a missing key leaves an empty entry, so lookups take no lock and
// must not run on two threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ControlFormatHelper.h"

struct stFormatRowText;

class CGlobalControlFormatMap {
public:
    // One created row, in the order of creation.
    struct stCreatedRow {
        bool bFxMap;                // false: control map
        int32_t nKey;
        CControlFormatHelper* pRow;
    };

    // Creates both maps and all rows.
    CGlobalControlFormatMap();
    ~CGlobalControlFormatMap();

    CGlobalControlFormatMap(const CGlobalControlFormatMap&) = delete;
    CGlobalControlFormatMap& operator=(const CGlobalControlFormatMap&) = delete;

    // Creates an effect row (path type 7) and enters it in the FX map under the effect type and
    // parameter; a row already there under that key is replaced (the replaced row is freed).
    void AddFxControlHelper(int fxType, int param, CStdStr<char> format, CStdStr<char> unit, float multiplier,
                            CStdStr<char> scale0, CStdStr<char> scale1, CStdStr<char> scale2, CStdStr<char> scale3,
                            CStdStr<char> scale4, CStdStr<char> section, CStdStr<char> subSection,
                            CStdStr<char> controlName, CStdStr<char> toolTip, RotaryColor colour);

    // The row of a channel parameter, or null. Callers pass message type 1 (rotary).
    CControlFormatHelper* GetControlFormatHelper(int messageType, int pathType, int param);
    // The row of an effect parameter, or null.
    CControlFormatHelper* GetFXFormatHelper(int fxType, int param);

    static int32_t FormatKey(int messageType, int typeByte, int param);

    // Entries of each map, empty ones (left by lookups of missing keys) included.
    size_t GetControlMapEntryCount() const { return m_ControlMap.size(); }
    size_t GetFXMapEntryCount() const { return m_FxMap.size(); }
    // Every row as it was created.
    const std::vector<stCreatedRow>& GetCreatedRows() const { return m_CreatedRows; }

private:
    friend struct CFormatRowBuilder;
    typedef std::unordered_map<int32_t, CControlFormatHelper*> tRowMap;

    void EnterRow(tRowMap& map, bool fxMap, int32_t key, CControlFormatHelper* row);
    void AddControlRow(CControlFormatHelper* row);
    void AddDirectFxRow(int fxType, CControlFormatHelper* row);
    static void DeleteRows(tRowMap& map);

    tRowMap m_ControlMap;
    tRowMap m_FxMap;
    std::vector<stCreatedRow> m_CreatedRows;
};

// The one format map, built during static initialisation.
extern CGlobalControlFormatMap ControlFormatMap;
