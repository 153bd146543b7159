#include "GlobalParamFormatTable.h"

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "GlobalControlFormatMap.h"
#include "PPCPacket.h"

void CGlobalParamFormatTable::GetRotarySI(tagenPPCMessageType messageType, tagenVirtualPathType pathType, int path,
                                          int param, float& value)
{
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(messageType, pathType, path, param, value);
    tPPCPacket packet(messageType, pathType, path, param);
    packet.SetFloat(value);
    CControlLaws::ConvertToStandardUnits(packet);
    value = packet.GetFloat();
}

CStdStr<char> CGlobalParamFormatTable::GetFormatStringAndUnits(int pathType, int path, int param, float value,
                                                               bool coarseGain)
{
    float working = value;
    GetRotarySI(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pathType), path, param, working);

    CControlFormatHelper* row = nullptr;
    if (pathType == enVirtualInternalFX) {
        // The effect that the slot runs; -1 (no row) when the store cannot tell.
        int effectType = -1;
        if (m_cbaConsoleData != nullptr)
            m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualInternalFX, path, 0, effectType);
        row = ControlFormatMap.GetFXFormatHelper(effectType, param);
    } else {
        row = ControlFormatMap.GetControlFormatHelper(enPPCRotaryMessage, pathType, param);
    }

    if (row != nullptr)
        return row->GetFormatedValue(path, value, coarseGain);
    CStdStr<char> text;
    text.Format("%.2f", static_cast<double>(working));
    return text;
}

CGlobalParamFormatTable* GetParamFormatTable() { return &ParamFormatTable; }
