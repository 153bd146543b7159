// The row tables of the format map and the builders that enter them, group by group.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GlobalControlFormatMap.h"

// One row as written in a table: the type is the path type of a channel row and the effect type of
// an effect row.
struct stFormatRowText {
    int32_t nType;
    int32_t nParameter;
    const char* pszFormat;
    const char* pszUnit;
    float fMultiplier;
    const char* apszScale[CControlFormatHelper::kScaleCount];
    const char* pszSection;
    const char* pszSubSection;
    const char* pszControlName;
    const char* pszToolTip;
    int32_t nColour;
};

struct CFormatRowBuilder {
    // A channel row: created with the constructor, entered in the control map.
    static void ChannelRows(CGlobalControlFormatMap& map, const stFormatRowText* rows, size_t count);
    // An effect row created with the constructor (path type 7), entered in the FX map.
    static void DirectFxRows(CGlobalControlFormatMap& map, const stFormatRowText* rows, size_t count);
    static void DirectFxRow(CGlobalControlFormatMap& map, const stFormatRowText& row);
    // An effect row entered through AddFxControlHelper.
    static void HelperFxRows(CGlobalControlFormatMap& map, const stFormatRowText* rows, size_t count);
    static void HelperFxRow(CGlobalControlFormatMap& map, const stFormatRowText& row);

    template <size_t N>
    static void ChannelRows(CGlobalControlFormatMap& map, const stFormatRowText (&rows)[N])
    {
        ChannelRows(map, rows, N);
    }
    template <size_t N>
    static void DirectFxRows(CGlobalControlFormatMap& map, const stFormatRowText (&rows)[N])
    {
        DirectFxRows(map, rows, N);
    }
    template <size_t N>
    static void HelperFxRows(CGlobalControlFormatMap& map, const stFormatRowText (&rows)[N])
    {
        HelperFxRows(map, rows, N);
    }
};

// The groups, in the order in which the map's constructor builds them.
void BuildInputChannelRows(CGlobalControlFormatMap& map);
void BuildAuxReturnRows(CGlobalControlFormatMap& map);
void BuildSubMixRows(CGlobalControlFormatMap& map);
void BuildMainOutputRows(CGlobalControlFormatMap& map);
void BuildMasterRows(CGlobalControlFormatMap& map);
void BuildModulationDelayPitchRows(CGlobalControlFormatMap& map);
void BuildDQ7DynamicsRows(CGlobalControlFormatMap& map);
void BuildThreeBandCompressorAndGEQRows(CGlobalControlFormatMap& map);
void BuildRackReverbRows(CGlobalControlFormatMap& map);
void BuildLoopBuiltRows(CGlobalControlFormatMap& map);
void BuildVariablePhaseRows(CGlobalControlFormatMap& map);
void BuildSmallRackEffectRows(CGlobalControlFormatMap& map);
void BuildSmartDynamicsDeEsserDistortionRows(CGlobalControlFormatMap& map);
void BuildAutomixerSpeakerProcessorRows(CGlobalControlFormatMap& map);
void BuildN620AndHRV6Rows(CGlobalControlFormatMap& map);
