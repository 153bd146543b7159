#pragma once
// What the channel-strip framework and its input-channel sections and areas share: the section
// types and surround modes, the GUI bay's paths of the strip and detail-panel state, and the store
// reads and momentary presses they are made of.
//
// The console keeps the strip page's state in parameters: one row of strip parameters per strip
// slot (path type enInputBayStripArea, 16) and one set of detail-panel parameters per bay (path type
// enInputBayDetailArea, 17). Windows read that state every frame and send every choice back as a
// momentary switch press or an integer write; the change shows once the console has taken it.

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "GlobalData.h"
#include "ParameterAddressing.h"

#include <cstring>
#include <string>

// The section type of a section or detail area; -1 is the blank section or area.
enum enChannelSectionTypes
{
    enNoSection = -1,
    enConfigSection = 1,
    enEQSection = 2,
    enDirectOutSection = 3,
    enInsertSection = 4,
    enCompressorSection = 5,
    enSendsSection = 6,
    enFaderSection = 7,
    enGateSection = 8,
    enLCDSection = 9,
    enInputOverviewSection = 10,
    // Aux return.
    enAuxReturnConfigSection = 11,
    enAuxReturnMatrixSendsSection = 12,
    enAuxReturnFaderSection = 13,
    enAuxReturnEQSection = 14,
    enAuxReturnOverviewSection = 15,
    enAuxReturnInsertSection = 16,
    // Sub-mix.
    enSubMixConfigSection = 17,
    enSubMixDynamicsSection = 18,
    enSubMixEQSection = 19,
    enSubMixMatrixSendsSection = 20,
    enSubMixFaderSection = 21,
    enSubMixOverviewSection = 22,
    // Matrix output.
    enMatrixConfigSection = 25,
    enMatrixDynamicsSection = 26,
    enMatrixEQSection = 27,
    enMatrixFaderSection = 28,
    enMatrixSendsSection = 29,
    enMatrixOverviewSection = 30,
    // Master.
    enMastersConfigSection = 34,
    enMastersDynamicsSection = 35,
    enMastersEQSection = 36,
    enMastersFaderSection = 37,
    enMastersMatrixSendsSection = 38,
    enMastersOverviewSection = 41,
};

// The notification a section sends its strip, and a strip its page, when it asks to be highlighted.
constexpr unsigned kNotifyHighlightRequest = 10;

// The GUI works on the input bay's own state rows when its path type is enInputBayDetailArea.
inline bool GuiUsesInputBayRows() { return g_vptGlobalGUIPathType == enInputBayDetailArea; }

// The path of the input bay's detail-panel state (path type 17): the GUI bay, or 0.
inline int InputBayDetailPath() { return GuiUsesInputBayRows() ? GUIAddressingBay() : 0; }

// The strip row of a strip slot (path type 16): eight rows per bay.
inline int InputStripRow(int slot) { return slot + (GuiUsesInputBayRows() ? 8 * GUIAddressingBay() : 0); }

// The highest strip row that has a stereo partner after it.
constexpr int kLastStripRow = 47;

// Store reads into a preset value that stays when the store refuses the address.
namespace StripStore
{
inline int Integer(int pathType, int path, int parameter, int preset = 0)
{
    int value = preset;
    m_cbaConsoleData->GetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}
inline int Switch(int pathType, int path, int parameter, int preset = 0)
{
    int value = preset;
    m_cbaConsoleData->GetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}
inline float Rotary(int pathType, int path, int parameter, float preset = 0.0f)
{
    float value = preset;
    m_cbaConsoleData->GetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return value;
}
inline std::string String(int pathType, int path, int parameter)
{
    ZevGConsoleString value{};
    m_cbaConsoleData->GetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value);
    return std::string(value.m_szString, strnlen(value.m_szString, sizeof value.m_szString));
}
// A console button: written 1 and at once 0.
inline void Press(int pathType, int path, int parameter)
{
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, 1,
                             false, false);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, 0,
                             false, false);
}
inline void WriteInteger(int pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
}
inline void WriteSwitch(int pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
}
inline void WriteRotary(int pathType, int path, int parameter, float value)
{
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
}
}  // namespace StripStore

// Whether a strip row counts as selected: its own channel-select switch, or, for one half of a
// linked stereo pair, its partner row's (the next row for the first half, read only up to row 47,
// the previous row for the second half, read only from row 1).
bool StripRowSelected(int row, bool stereoLinked, bool stereoFirst);

// The stereo pair state of a channel from the pairing switch (pathType, parameter): with fixed
// pairs channels pair as (0, 1), (2, 3) ...; with free pairing a channel's switch links it with the
// next channel, and no channel counts as linked while the input bay shows a control group (its
// bank context 1-22). `first` says the channel is the lower one of its pair.
void WorkOutStereoPair(int channel, int pathType, int parameter, bool fixedPairs, bool& linked, bool& first);
