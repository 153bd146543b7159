#include "GlobalControlFormatMap.h"

#include <algorithm>
#include <utility>

#include "FormatRowTables.h"

namespace {
// Starting size of both maps.
constexpr size_t kBucketHint = 100;
// Every row of the FX map reads its value from the effects rack (enVirtualInternalFX).
constexpr int kInternalFXPathType = 7;
constexpr int kRotaryMessage = 1;
}  // namespace

int32_t CGlobalControlFormatMap::FormatKey(int messageType, int typeByte, int param)
{
    const uint32_t key = (static_cast<uint32_t>(param) << 16) | ((static_cast<uint32_t>(typeByte) & 0xFFu) << 8) |
                         (static_cast<uint32_t>(messageType) & 0xFFu);
    return static_cast<int32_t>(key);
}

CGlobalControlFormatMap::CGlobalControlFormatMap() : m_ControlMap(kBucketHint), m_FxMap(kBucketHint)
{
    m_CreatedRows.reserve(1211);
    BuildInputChannelRows(*this);
    BuildAuxReturnRows(*this);
    BuildSubMixRows(*this);
    BuildMainOutputRows(*this);
    BuildMasterRows(*this);
    BuildModulationDelayPitchRows(*this);
    BuildDQ7DynamicsRows(*this);
    BuildThreeBandCompressorAndGEQRows(*this);
    BuildRackReverbRows(*this);
    BuildLoopBuiltRows(*this);
    BuildVariablePhaseRows(*this);
    BuildSmallRackEffectRows(*this);
    BuildSmartDynamicsDeEsserDistortionRows(*this);
    BuildAutomixerSpeakerProcessorRows(*this);
    BuildN620AndHRV6Rows(*this);
}

void CGlobalControlFormatMap::DeleteRows(tRowMap& map)
{
    for (auto& entry : map) {
        delete entry.second;  // empty entries hold null
        entry.second = nullptr;
    }
    map.clear();
}

CGlobalControlFormatMap::~CGlobalControlFormatMap()
{
    m_CreatedRows.clear();
    DeleteRows(m_ControlMap);
    DeleteRows(m_FxMap);
}

void CGlobalControlFormatMap::EnterRow(tRowMap& map, bool fxMap, int32_t key, CControlFormatHelper* row)
{
    CControlFormatHelper*& slot = map[key];
    if (slot != nullptr && slot != row) {
        // A later row under the same key takes the place of the earlier one, which is freed.
        CControlFormatHelper* replaced = slot;
        m_CreatedRows.erase(std::remove_if(m_CreatedRows.begin(), m_CreatedRows.end(),
                                           [replaced](const stCreatedRow& r) { return r.pRow == replaced; }),
                            m_CreatedRows.end());
        delete replaced;
    }
    slot = row;
    m_CreatedRows.push_back(stCreatedRow{fxMap, key, row});
}

void CGlobalControlFormatMap::AddControlRow(CControlFormatHelper* row)
{
    EnterRow(m_ControlMap, false, FormatKey(kRotaryMessage, row->GetPathType(), row->GetParameter()), row);
}

void CGlobalControlFormatMap::AddDirectFxRow(int fxType, CControlFormatHelper* row)
{
    EnterRow(m_FxMap, true, FormatKey(kRotaryMessage, fxType, row->GetParameter()), row);
}

void CGlobalControlFormatMap::AddFxControlHelper(int fxType, int param, CStdStr<char> format, CStdStr<char> unit,
                                                 float multiplier, CStdStr<char> scale0, CStdStr<char> scale1,
                                                 CStdStr<char> scale2, CStdStr<char> scale3, CStdStr<char> scale4,
                                                 CStdStr<char> section, CStdStr<char> subSection,
                                                 CStdStr<char> controlName, CStdStr<char> toolTip,
                                                 RotaryColor colour)
{
    CControlFormatHelper* row = new CControlFormatHelper(
        kInternalFXPathType, param, std::move(format), std::move(unit), multiplier, std::move(scale0),
        std::move(scale1), std::move(scale2), std::move(scale3), std::move(scale4), std::move(section),
        std::move(subSection), std::move(controlName), std::move(toolTip), colour);
    AddDirectFxRow(fxType, row);
}

CControlFormatHelper* CGlobalControlFormatMap::GetControlFormatHelper(int messageType, int pathType, int param)
{
    return m_ControlMap[FormatKey(messageType, pathType, param)];
}

CControlFormatHelper* CGlobalControlFormatMap::GetFXFormatHelper(int fxType, int param)
{
    return m_FxMap[FormatKey(kRotaryMessage, fxType, param)];
}

// ---- Table builders ----

namespace {
CControlFormatHelper* NewRow(int pathType, const stFormatRowText& t)
{
    return new CControlFormatHelper(pathType, t.nParameter, t.pszFormat, t.pszUnit, t.fMultiplier, t.apszScale[0],
                                    t.apszScale[1], t.apszScale[2], t.apszScale[3], t.apszScale[4], t.pszSection,
                                    t.pszSubSection, t.pszControlName, t.pszToolTip,
                                    static_cast<RotaryColor>(t.nColour));
}
}  // namespace

void CFormatRowBuilder::ChannelRows(CGlobalControlFormatMap& map, const stFormatRowText* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        map.AddControlRow(NewRow(rows[i].nType, rows[i]));
}

void CFormatRowBuilder::DirectFxRow(CGlobalControlFormatMap& map, const stFormatRowText& row)
{
    map.AddDirectFxRow(row.nType, NewRow(kInternalFXPathType, row));
}

void CFormatRowBuilder::DirectFxRows(CGlobalControlFormatMap& map, const stFormatRowText* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        DirectFxRow(map, rows[i]);
}

void CFormatRowBuilder::HelperFxRow(CGlobalControlFormatMap& map, const stFormatRowText& t)
{
    map.AddFxControlHelper(t.nType, t.nParameter, t.pszFormat, t.pszUnit, t.fMultiplier, t.apszScale[0],
                           t.apszScale[1], t.apszScale[2], t.apszScale[3], t.apszScale[4], t.pszSection,
                           t.pszSubSection, t.pszControlName, t.pszToolTip, static_cast<RotaryColor>(t.nColour));
}

void CFormatRowBuilder::HelperFxRows(CGlobalControlFormatMap& map, const stFormatRowText* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        HelperFxRow(map, rows[i]);
}
