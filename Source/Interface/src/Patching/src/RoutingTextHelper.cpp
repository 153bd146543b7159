// The display text of a routing point in its four forms.
#include "RoutingTextHelper.h"

#include "StoreReads.h"
#include "TextHelpFn.h"

namespace {

typedef CStdStr<char> Text;

Text Formatted(const char* format, int value)
{
    Text text;
    text.Format(format, value);
    return text;
}

// The name of a parameter in a short list, `unknown` when it is not listed.
struct SNamedParameter {
    int parameter;
    const char* name;
};
template <size_t N>
Text NameOf(const SNamedParameter (&names)[N], int parameter, const Text& unknown = "UNK")
{
    for (const SNamedParameter& entry : names)
        if (entry.parameter == parameter)
            return entry.name;
    return unknown;
}

const SNamedParameter kInputDestinations[] = {{0, "Ins Return"}, {4, "S/C"}, {5, "Key In"}, {16, "Source"}, {17, "Tape Ret"}};
const SNamedParameter kAuxReturnDestinations[] = {{2, "Source"}, {3, "Tape Ret"}, {16, "Insert Return"}};
const SNamedParameter kAuxSendDestinations[] = {{0, "Insert Return"}, {1, "Direct In"}, {3, "S/C"}};
const SNamedParameter kBusDestinations[] = {{3, "S/C"}, {7, "Insert Return"}, {8, "Direct In"}};
const SNamedParameter kMonitorDestinations[] = {{6, "Talk In Src"},  {7, "TalkBack In SRC"}, {8, "Mon Ext Left"},
                                                {9, "Mon Ext Right"}, {10, "PFL DI Src"},     {11, "AFL DI L Src"},
                                                {12, "AFL DI R Src"}};
const SNamedParameter kMonitorSources[] = {{0, "Out A Left"},   {1, "Out A Right"}, {2, "Out B Left"}, {3, "Out B Right"},
                                           {4, "Ext Talk Out"}, {5, "Centre"},      {6, "LFE Out"}};
// Outputs of the monitor units of the system devices, by parameter.
const SNamedParameter kVX4MonitorOutputs[] = {{2, "Out A Left"}, {3, "Out A Right"}, {4, "Out B Left"}, {5, "Out B Right"},
                                              {6, "Centre"},     {7, "LFE"},         {8, "Ext Talk Out"}};
const SNamedParameter kVX2MonitorOutputs[] = {
    {2, "Ext Talk Out"}, {3, "Master L"},        {4, "Master R"},       {5, "Master C"},        {6, "Out A Left"},
    {7, "Out A Right"},  {8, "Out B Left"},      {9, "Out B Right"},    {10, "Headphone L"},    {11, "Headphone R"},
    {12, "AES3 Out 1"},  {13, "AES3 Out 2"},     {14, "AES3 Out 3"},    {15, "AES3 Out 4"},     {16, "AES Sync Out 1"},
    {17, "AES Sync Out 2"}};
const SNamedParameter kVX2SurfaceInputs[] = {{0, "Talk In "},   {1, "Talk Back In "}, {2, "AES3 In 1"},
                                             {3, "AES3 In 2 "}, {4, "AES3 In 3 "},    {5, "AES3 In 4"},
                                             {6, "AES3 Sync In 1 "}, {7, "AES3 Sync In 2 "}};
// Models of the SB73 family and the SB61 family by the kind of their entry.
const SNamedParameter kSB73Models[] = {{19, "SB73A"}, {20, "SB73B"}, {21, "SB73C"}, {23, "SB74A"}, {24, "SB74B"},
                                       {25, "SB74C"}, {26, "SB72A"}, {27, "SB72B"}, {28, "SB72C"}};
const SNamedParameter kSB61Models[] = {{30, "SB61"}, {32, "SB62"}, {34, "SB63"}, {36, "SB64"}, {38, "SB65"}};

}  // namespace

CRoutingTextHelper::CRoutingTextHelper()
    : m_nPathType(-1), m_nPath(-1), m_nParameter(-1), m_nChannel(-1), m_bTap(false)
{
}

CRoutingTextHelper::~CRoutingTextHelper() = default;

CStdStr<char> CRoutingTextHelper::CreateText(bool source, int pathType, int channel, int parameter, bool tap,
                                             enRoutingNameType form)
{
    return CreateText(source, uGeneralRoutingStruct::Source(pathType, channel, parameter, tap), form);
}

CStdStr<char> CRoutingTextHelper::CreateText(bool source, uGeneralRoutingStruct word, enRoutingNameType form)
{
    m_nPathType = word.PathType();
    m_nPath = word.Channel();
    m_nParameter = word.Parameter();
    m_nChannel = m_nParameter;
    m_bTap = word.Tap() != 0;
    m_strType.clear();
    m_strNumber.clear();
    m_strPart.clear();
    m_strSocket.clear();
    m_strUser.clear();

    // What the user-first form shows in brackets: the part of a console path, the socket of a
    // device point.
    bool showSocket = false;
    if (!NameConsolePath(source)) {
        showSocket = NameDevicePoint(source);
        if (!showSocket) {
            m_strType = "Unassigned";
            m_strUser = "Unassigned";
        }
    }

    m_strFullName = m_strType + " " + m_strNumber + " " + m_strPart + " " + m_strSocket + " (" + m_strUser + ")";
    m_strShortName = m_strType + " " + m_strNumber + " " + m_strPart;
    m_strUserFirstName = m_strUser + " " + " (" + (showSocket ? m_strSocket : m_strPart) + " )";
    m_strPathName = m_strType + " " + m_strNumber + " " + m_strPart + " ";
    m_strLocation = m_strSocket.empty() ? m_strUser : m_strSocket + " on " + m_strUser;

    if (word.IsUnassigned())
        return "Unassigned";
    switch (form) {
    case enShortName: return m_strShortName;
    case enUserFirstName: return m_strUserFirstName;
    case enUserName: return m_strUser;
    case enFullName:
    default: return m_strFullName;
    }
}

bool CRoutingTextHelper::NameConsolePath(bool source)
{
    // Direct or bus output of a path, or its insert send.
    auto output = [this](const char* plain) { return Text(m_bTap ? "Insert Send" : plain); };
    const int parameter = m_nParameter;
    switch (m_nPathType) {
    case enVirtualMicInputs:
        m_strType = "Input Channel";
        m_strPart = source ? output("Direct Out") : NameOf(kInputDestinations, parameter);
        break;
    case enVirtualAuxReturns:
        m_strType = "Aux Return";
        m_strPart = source ? output("Direct Out") : NameOf(kAuxReturnDestinations, parameter);
        break;
    case enVirtualSubMixes:
        m_strType = "Aux Send";
        m_strPart = source ? output("Bus Out") : NameOf(kAuxSendDestinations, parameter);
        break;
    case enVirtualMasters:
        m_strType = "Master";
        m_strPart = source ? output("Bus Out") : NameOf(kBusDestinations, parameter);
        break;
    case enVirtualMainOuts:
        m_strType = "Matrix";
        m_strPart = source ? output("Bus Out") : NameOf(kBusDestinations, parameter);
        break;
    case enVirtualMonitors:
        m_strType = "Monitor";
        m_strPart = source ? NameOf(kMonitorSources, parameter) : NameOf(kMonitorDestinations, parameter);
        break;
    case enVirtualInternalFX:
        m_strType = "Internal Fx";
        if (source)
            m_strPart = Formatted("Out %d", parameter + 1);
        else
            m_strPart = parameter >= 5 && parameter <= 12 ? Formatted("Source %d", parameter - 4) : Text("UNK");
        break;
    case enVirtualNB5PathType:
        m_strType = "NB5 Slot";
        m_strPart = source ? Formatted("Out %d", parameter + 1) : Formatted("In %d", parameter - 4);
        break;
    default:
        return false;
    }
    m_strNumber = Formatted("%d", m_nPath + 1);
    m_strUser = RoutingStore::ReadName(static_cast<tagenVirtualPathType>(m_nPathType), m_nPath, 1);
    return true;
}

bool CRoutingTextHelper::NameDevicePoint(bool source)
{
    switch (m_nPathType) {
    case enVirtualLineIOCPU:
    case enVirtualMicSplitCPU:
    case enVirtualGenericAES50Device:
    case enVirtualMR33Device:
    case enVirtualSB81CPU:
    case enVirtualVX4SurfaceMonitorIO:
    case enVirtualSB73CPU:
    case enVirtualVX2SurfaceMonitorIO:
    case enVirtualSB61CPU:
        break;
    case enVirtualSystemDevicesPathType:
        NameSystemDevice(source);
        return true;
    default:
        return false;
    }

    const int parameter = m_nParameter;
    const int entry = CTextHelpFn::VirtualToPhysicalRoute(m_nPathType, m_nPath, parameter);
    if (entry != -1) {
        m_strUser = CTextHelpFn::GetUserDeviceName(entry);
        m_strSocket = CTextHelpFn::GetUserHoleName(entry, parameter, !source);
    }
    const int kind = entry != -1 ? CTextHelpFn::GetExpectedDeviceType(entry) : -1;
    // "XLR 5" or "Jack 5" by the socket's card, "XLR" when the device is not known.
    auto socketOfCard = [&] {
        const Text socketKind = entry != -1 ? CTextHelpFn::GetDeviceHoleType(entry, parameter) : Text("XLR");
        return socketKind + " " + Formatted("%d", parameter + 1);
    };
    const Text number = Formatted("%d", m_nPath + 1);

    switch (m_nPathType) {
    case enVirtualLineIOCPU:
        m_strType = "SB92";
        m_strNumber = number;
        m_strPart = socketOfCard();
        break;
    case enVirtualMicSplitCPU:
        m_strType = entry == -1 ? "SB99" : CTextHelpFn::GetCardOfChannel(entry, 0) == 7 ? "SB71" : "SB91";
        m_strNumber = number;
        m_strPart = Formatted("XLR %d", parameter + 1);
        // A mic split always shows the names of its source side.
        m_strSocket = entry != -1 ? CTextHelpFn::GetUserHoleName(entry, parameter, false) : Text();
        break;
    case enVirtualGenericAES50Device:
    case enVirtualMR33Device:
        m_strType = m_nPathType == enVirtualGenericAES50Device ? "AES50" : "MR33";
        m_strNumber = number;
        m_strPart = Formatted("XLR %d", parameter + 1);
        break;
    case enVirtualSB81CPU:
        m_strNumber = number;
        if (parameter >= 24 && parameter <= 47) {
            m_strType = "SB81B";
            m_strPart = Formatted("XLR %d", parameter - 23);
        } else if (parameter >= 48 && parameter <= 63) {
            m_strType = "SB81C";
            m_strPart = Formatted("XLR %d", parameter - 47);
        } else {
            m_strType = "SB81A";
            m_strPart = Formatted("XLR %d", parameter + 1);
        }
        break;
    case enVirtualVX4SurfaceMonitorIO:
        m_strType = "Monitor";
        m_strPart = (m_nChannel % 2) != 0 ? "Talk In " : "Talk Back In ";
        m_strSocket.clear();
        break;
    case enVirtualSB73CPU: {
        const bool secondUnit = parameter >= 24 && parameter <= 47;
        m_strType = NameOf(kSB73Models, kind, secondUnit ? "SB73B" : "SB73A");
        m_strNumber = number;
        m_strPart = Formatted("XLR %d", secondUnit ? parameter - 23 : parameter + 1);
        break;
    }
    case enVirtualVX2SurfaceMonitorIO:
        m_strType = "Monitor";
        m_strPart = NameOf(kVX2SurfaceInputs, parameter, "Unk");
        m_strSocket.clear();
        break;
    case enVirtualSB61CPU:
        m_strType = NameOf(kSB61Models, kind, "");
        m_strNumber = number;
        m_strPart = socketOfCard();
        break;
    }
    return true;
}

// An entry of the system devices: the channel field is the entry index itself, the parameter 2 +
// the socket.
void CRoutingTextHelper::NameSystemDevice(bool source)
{
    const int entry = m_nPath;
    const int parameter = m_nParameter;
    const int kind = CTextHelpFn::GetExpectedDeviceType(entry);
    m_strType = CTextHelpFn::SysdevToDeviceString(static_cast<enAttachedDeviceType>(kind),
                                                  CTextHelpFn::GetCardOfChannel(entry, 0));
    m_strNumber = Formatted("%d", CTextHelpFn::GetExpectedDeviceID(entry) + 1);
    m_strUser = CTextHelpFn::GetUserDeviceName(entry);
    switch (kind) {
    case enVX4MonitorIOAttachedDevice:
        m_strPart = NameOf(kVX4MonitorOutputs, parameter, m_strNumber);
        break;
    case 22:
    case 29:
        m_strPart = NameOf(kVX2MonitorOutputs, parameter, Formatted("m_nChannel %d", parameter));
        break;
    default:
        m_strSocket = CTextHelpFn::GetUserHoleName(entry, parameter - 2, !source);
        m_strPart = CTextHelpFn::GetDeviceHoleType(entry, parameter - 2) + " " + Formatted("%d", parameter - 1);
        break;
    }
}
