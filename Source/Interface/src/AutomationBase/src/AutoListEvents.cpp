#include "AutoListEvents.h"

#include <cstring>

#include "DeferredLogger.h"

namespace
{
    CStdStr<char> Formatted(char const* pszFormat, ...) PELTOSET_LOG_FORMAT(1, 2);
    CStdStr<char> Formatted(char const* pszFormat, ...)
    {
        CStdStr<char> strText;
        va_list oArguments;
        va_start(oArguments, pszFormat);
        strText.FormatV(pszFormat, oArguments);
        va_end(oArguments);
        return strText;
    }

    // The MIDI part of a description: the command with its data, the channel and the box.
    CStdStr<char> DescribeMidi(int nBoxID, unsigned char ucCommand, unsigned char ucData1, unsigned char ucData2, unsigned char ucChannel,
                               bool bDataValid, int nDataCount)
    {
        bool const bOne = bDataValid && nDataCount >= 1;
        bool const bTwo = bDataValid && nDataCount >= 2;
        CStdStr<char> strText;
        switch (ucCommand)
        {
        case 0x80:
        case 0x90:
            strText = ucCommand == 0x80 ? "Note Off " : "Note On ";
            if (bOne)
                strText += CMidiEvent::GetNoteName(ucData1);
            if (bTwo)
                strText += Formatted(" Vel = %d", ucData2);
            break;
        case 0xA0:
            strText = "Aftertouch ";
            if (bOne)
                strText += CMidiEvent::GetNoteName(ucData1);
            if (bTwo)
                strText += Formatted(" Press = %d", ucData2);
            break;
        case 0xB0: strText = "Control Change "; break;
        case 0xC0:
            strText = "Program Change ";
            if (bOne)
                strText += Formatted(" Prog = %d", ucData1);
            break;
        case 0xD0:
            strText = "Pressure ";
            if (bOne)
                strText += Formatted(" Press = %d", ucData1);
            break;
        case 0xE0: strText = "Pitch Wheel "; break;
        default: return "Unknown";
        }
        strText += " Ch ";
        strText += ucChannel == 255 ? CStdStr<char>(" Any ") : Formatted("%d ", ucChannel + 1);
        if (nBoxID == -1)
            strText += "IO Any";
        else if (nBoxID == 17)
            strText += "FOH MIDI PORT";
        else
            strText += " IO ID " + Formatted("%d ", nBoxID + 1);
        return strText;
    }

    // A storage's data bytes as a described row sees them: the first two, 0 where it holds fewer.
    unsigned char DataByte(CMidiEventStorage const& roStorage, unsigned long ulIndex)
    {
        return roStorage.m_pMidiData != nullptr && ulIndex < roStorage.m_ulMidiDataLength ? roStorage.m_pMidiData[ulIndex] : 0;
    }

    void Log(char const* pszText)
    {
        if (CDeferredLogger* poLogger = GetLogger())
            poLogger->LogMessage(1, CDeferredLogger::enGeneral, "%s", pszText);
    }
}

// -------------------------------------------------------------------------------------------------
// CGenericAutoListEvent

timeval CGenericAutoListEvent::Now()
{
    timeval tvNow{};
    gettimeofday(&tvNow, nullptr);
    return tvNow;
}

CGenericAutoListEvent::CGenericAutoListEvent()
    : m_nEventType(0),
      m_unDelay(0),
      m_FiredTimestamp(Now()),
      m_bFired(false),
      m_strSceneNumber(),
      m_strSceneName(),
      m_nArrayndxID(-1),
      m_nGlobalEventID(0),
      m_nSceneClockStamp(0)
{
}

CGenericAutoListEvent::CGenericAutoListEvent(CGenericAutoListEvent const& roOther) = default;

CGenericAutoListEvent::~CGenericAutoListEvent() = default;

bool CGenericAutoListEvent::operator==(CGenericAutoListEvent const& roOther) const
{
    return m_unDelay == roOther.m_unDelay;
}

bool CGenericAutoListEvent::operator<(CGenericAutoListEvent const& roOther) const
{
    return m_unDelay < roOther.m_unDelay;
}

CGenericAutoListEvent& CGenericAutoListEvent::operator=(CGenericAutoListEvent const& roOther)
{
    if (this != &roOther)
    {
        m_nEventType = roOther.m_nEventType;
        m_unDelay = roOther.m_unDelay;
        m_FiredTimestamp = roOther.m_FiredTimestamp;
        m_bFired = roOther.m_bFired;
        m_strSceneNumber = roOther.m_strSceneNumber;
        m_strSceneName = roOther.m_strSceneName;
        m_nArrayndxID = roOther.m_nArrayndxID;
        m_nGlobalEventID = roOther.m_nGlobalEventID;
        m_nSceneClockStamp = roOther.m_nSceneClockStamp;
    }
    return *this;
}

CStdStr<char> CGenericAutoListEvent::GetEventDescription() const
{
    return "should be pv really";
}

void CGenericAutoListEvent::SetFiredTimeStamp(int nSceneClock) const
{
    m_bFired = true;
    m_FiredTimestamp = Now();
    m_nSceneClockStamp = nSceneClock;
    if (CDeferredLogger* poLogger = GetLogger())
        poLogger->LogMessage(1, CDeferredLogger::enGeneral, "Timestamp %d ", nSceneClock);
}

void CGenericAutoListEvent::ResetFired() const
{
    timeval const tvNow = Now();
    double const dElapsed =
        (static_cast<double>(tvNow.tv_sec - m_FiredTimestamp.tv_sec) * 1000000.0 + static_cast<double>(tvNow.tv_usec - m_FiredTimestamp.tv_usec)) /
        1000.0;
    if (CDeferredLogger* poLogger = GetLogger())
        poLogger->LogMessage(1, CDeferredLogger::enGeneral, "RESET EVENT CALLED %f ", dElapsed);
    m_bFired = false;
    m_nSceneClockStamp = 0;
}

// -------------------------------------------------------------------------------------------------
// CMidiEvent

CMidiEvent::CMidiEvent()
    : m_nMessageID(-1),
      m_nBoxID(-1),
      m_ucCommand(0),
      m_ucData1(0),
      m_ucData2(0),
      m_ucMidiChannel(0),
      m_bDataBytesValid(false),
      m_nDataByteCount(0)
{
    m_nEventType = 1;
}

CMidiEvent::CMidiEvent(CMidiEvent const& roOther)
    : CGenericAutoListEvent(),
      m_nMessageID(roOther.m_nMessageID),
      m_nBoxID(roOther.m_nBoxID),
      m_ucCommand(roOther.m_ucCommand),
      m_ucData1(roOther.m_ucData1),
      m_ucData2(roOther.m_ucData2),
      m_ucMidiChannel(roOther.m_ucMidiChannel),
      m_bDataBytesValid(roOther.m_bDataBytesValid),
      m_nDataByteCount(roOther.m_nDataByteCount)
{
    m_nEventType = 1;
    m_unDelay = roOther.m_unDelay;
    m_strSceneNumber = roOther.m_strSceneNumber;
    m_strSceneName = roOther.m_strSceneName;
    m_nArrayndxID = roOther.m_nArrayndxID;
}

CMidiEvent::~CMidiEvent() = default;

CMidiEvent& CMidiEvent::operator=(CMidiEvent const& roOther)
{
    if (this != &roOther)
    {
        int32_t const nGlobalEventID = m_nGlobalEventID;
        int32_t const nSceneClockStamp = m_nSceneClockStamp;
        CGenericAutoListEvent::operator=(roOther);
        m_nGlobalEventID = nGlobalEventID;
        m_nSceneClockStamp = nSceneClockStamp;
        m_nMessageID = roOther.m_nMessageID;
        m_nBoxID = roOther.m_nBoxID;
        m_ucCommand = roOther.m_ucCommand;
        m_ucData1 = roOther.m_ucData1;
        m_ucData2 = roOther.m_ucData2;
        m_ucMidiChannel = roOther.m_ucMidiChannel;
        m_bDataBytesValid = roOther.m_bDataBytesValid;
        m_nDataByteCount = roOther.m_nDataByteCount;
    }
    return *this;
}

void CMidiEvent::SetEvent(int nMessageID, int nBoxID, unsigned char ucCommand, unsigned char ucData1, unsigned char ucData2,
                          unsigned char ucChannel, CStdStr<char> const& roSceneNumber, CStdStr<char> const& roSceneName, unsigned unDelay)
{
    m_nMessageID = nMessageID;
    m_nBoxID = nBoxID;
    m_ucCommand = ucCommand;
    m_ucData1 = ucData1;
    m_ucData2 = ucData2;
    m_ucMidiChannel = ucChannel;
    m_strSceneNumber = roSceneNumber;
    m_strSceneName = roSceneName;
    m_unDelay = unDelay;
}

CStdStr<char> CMidiEvent::GetNoteName(unsigned char ucNote)
{
    static char const* const s_apszNames[12] = {"A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"};
    unsigned char const ucShifted = static_cast<unsigned char>(ucNote + 3);
    return CStdStr<char>(s_apszNames[ucShifted % 12]) + Formatted("%d", ucShifted / 12 - 2);
}

CStdStr<char> CMidiEvent::GetEventDescription() const
{
    return DescribeMidi(m_nBoxID, m_ucCommand, m_ucData1, m_ucData2, m_ucMidiChannel, m_bDataBytesValid, m_nDataByteCount);
}

// -------------------------------------------------------------------------------------------------
// Storages

CMidiEventStorage::CMidiEventStorage()
    : m_ulLineIOBox(0), m_ulLineIOPort(0), m_ulMidiChannel(0), m_ulMidiStatusByte(0), m_pMidiData(nullptr), m_ulMidiDataLength(0)
{
}

CMidiEventStorage::CMidiEventStorage(CMidiEventStorage const& roOther) : CMidiEventStorage()
{
    *this = roOther;
}

CMidiEventStorage& CMidiEventStorage::operator=(CMidiEventStorage const& roOther)
{
    if (this != &roOther)
    {
        m_ulLineIOBox = roOther.m_ulLineIOBox;
        m_ulLineIOPort = roOther.m_ulLineIOPort;
        m_ulMidiChannel = roOther.m_ulMidiChannel;
        m_ulMidiStatusByte = roOther.m_ulMidiStatusByte;
        SetMidiData(reinterpret_cast<char const*>(roOther.m_pMidiData), roOther.m_pMidiData != nullptr ? roOther.m_ulMidiDataLength : 0);
    }
    return *this;
}

CMidiEventStorage::~CMidiEventStorage()
{
    delete[] m_pMidiData;
}

void CMidiEventStorage::SetMidiData(char const* pcBytes, unsigned long ulCount)
{
    unsigned char* pucCopy = nullptr;
    if (pcBytes != nullptr && ulCount != 0)
    {
        pucCopy = new unsigned char[ulCount];
        std::memcpy(pucCopy, pcBytes, ulCount);
    }
    delete[] m_pMidiData;
    m_pMidiData = pucCopy;
    m_ulMidiDataLength = pucCopy != nullptr ? static_cast<uint32_t>(ulCount) : 0;
}

bool CMidiEventStorage::operator==(CMidiEventStorage const& roOther) const
{
    bool const bEqual = m_ulLineIOBox == roOther.m_ulLineIOBox && m_ulLineIOPort == roOther.m_ulLineIOPort &&
                        m_ulMidiChannel == roOther.m_ulMidiChannel && m_ulMidiStatusByte == roOther.m_ulMidiStatusByte &&
                        m_ulMidiDataLength == roOther.m_ulMidiDataLength &&
                        (m_ulMidiDataLength == 0 || std::memcmp(m_pMidiData, roOther.m_pMidiData, m_ulMidiDataLength) == 0);
    if (!bEqual)
        Log("midi cmp failed");
    return bEqual;
}

bool CGPIOEventStorage::operator==(CGPIOEventStorage const& roOther) const
{
    bool const bEqual = m_ulLineIOBox == roOther.m_ulLineIOBox && m_ulLineIOPort == roOther.m_ulLineIOPort &&
                        m_ulGpioContact == roOther.m_ulGpioContact && m_ulGpioEventType == roOther.m_ulGpioEventType;
    if (!bEqual)
        Log("gpio cmp failed");
    return bEqual;
}

// -------------------------------------------------------------------------------------------------
// CGlobalEvent

CGlobalEvent::CGlobalEvent()
    : m_bEnabled(false),
      m_ulTriggerEventType(0),
      m_ulInternalEventType(0),
      m_ulTriggeredEventType(0),
      m_ulControlAreaGroup(0),
      m_ulControlType(0),
      m_ulDownFadeTime(0),
      m_ulUpFadeTime(0),
      m_dDownFadeCurveTimePercent(0),
      m_dDownFadeCurveTravelPercent(0),
      m_dUpFadeCurveTimePercent(0),
      m_dUpFadeCurveTravelPercent(0)
{
    m_nEventType = 4;
}

CGlobalEvent::CGlobalEvent(CGlobalEvent const& roOther) : CGenericAutoListEvent(roOther)
{
    CopyFrom(roOther);
}

CGlobalEvent::~CGlobalEvent() = default;

CGlobalEvent& CGlobalEvent::operator=(CGlobalEvent const& roOther)
{
    if (this != &roOther)
    {
        CGenericAutoListEvent::operator=(roOther);
        CopyFrom(roOther);
    }
    return *this;
}

void CGlobalEvent::CopyFrom(CGlobalEvent const& roOther)
{
    m_bEnabled = roOther.m_bEnabled;
    m_strEventName = roOther.m_strEventName;
    m_midiTriggerEventParams = roOther.m_midiTriggerEventParams;
    m_midiTriggeredEventParams = roOther.m_midiTriggeredEventParams;
    m_GPIOTriggerEventParams = roOther.m_GPIOTriggerEventParams;
    m_GPIOTriggeredEventParams = roOther.m_GPIOTriggeredEventParams;
    m_ulTriggerEventType = roOther.m_ulTriggerEventType;
    m_ulInternalEventType = roOther.m_ulInternalEventType;
    m_ulTriggeredEventType = roOther.m_ulTriggeredEventType;
    m_strSceneJump = roOther.m_strSceneJump;
    m_strNotesEventNotes = roOther.m_strNotesEventNotes;
    m_ulControlAreaGroup = roOther.m_ulControlAreaGroup;
    m_ulControlType = roOther.m_ulControlType;
    m_ulDownFadeTime = roOther.m_ulDownFadeTime;
    m_ulUpFadeTime = roOther.m_ulUpFadeTime;
    m_dDownFadeCurveTimePercent = roOther.m_dDownFadeCurveTimePercent;
    m_dDownFadeCurveTravelPercent = roOther.m_dDownFadeCurveTravelPercent;
    m_dUpFadeCurveTimePercent = roOther.m_dUpFadeCurveTimePercent;
    m_dUpFadeCurveTravelPercent = roOther.m_dUpFadeCurveTravelPercent;
}

bool CGlobalEvent::operator==(CGlobalEvent const& roOther) const
{
    bool bEqual = true;
    auto Check = [&bEqual](bool bSame, char const* pszMember) {
        if (!bSame)
        {
            Log(pszMember);
            bEqual = false;
        }
    };
    Check(m_nEventType == roOther.m_nEventType, "m_nEventType");
    Check(m_strEventName == roOther.m_strEventName, "m_strEventName");
    Check(m_midiTriggerEventParams == roOther.m_midiTriggerEventParams, "m_midiTriggerEventParams");
    Check(m_midiTriggeredEventParams == roOther.m_midiTriggeredEventParams, "m_midiTriggeredEventParams");
    Check(m_GPIOTriggerEventParams == roOther.m_GPIOTriggerEventParams, "m_GPIOTriggerEventParams");
    Check(m_GPIOTriggeredEventParams == roOther.m_GPIOTriggeredEventParams, "m_GPIOTriggeredEventParams");
    Check(m_ulTriggerEventType == roOther.m_ulTriggerEventType, "m_ulTriggerEventType");
    Check(m_ulInternalEventType == roOther.m_ulInternalEventType, "m_ulInternalEventType");
    Check(m_ulTriggeredEventType == roOther.m_ulTriggeredEventType, "m_ulTriggeredEventType");
    Check(m_strSceneJump == roOther.m_strSceneJump, "m_strSceneJump");
    Check(m_strNotesEventNotes == roOther.m_strNotesEventNotes, "m_strNotesEventNotes");
    Check(m_bEnabled == roOther.m_bEnabled, "m_bEnabled");
    Check(m_unDelay == roOther.m_unDelay, "m_unDelay");
    Check(m_strSceneNumber == roOther.m_strSceneNumber, "m_strSceneNumber");
    Check(m_strSceneName == roOther.m_strSceneName, "m_strSceneName");
    Check(m_nArrayndxID == roOther.m_nArrayndxID, "m_nArrayndxID");
    Check(m_nGlobalEventID == roOther.m_nGlobalEventID, "m_nGlobalEventID");
    Check(m_FiredTimestamp.tv_sec == roOther.m_FiredTimestamp.tv_sec && m_FiredTimestamp.tv_usec == roOther.m_FiredTimestamp.tv_usec,
          "m_FiredTimestamp");
    Check(m_bFired == roOther.m_bFired, "m_bFired");
    Check(m_nSceneClockStamp == roOther.m_nSceneClockStamp, "m_nSceneClockStamp");
    Check(m_ulControlAreaGroup == roOther.m_ulControlAreaGroup, "m_ulControlAreaGroup");
    Check(m_ulControlType == roOther.m_ulControlType, "m_ulControlType");
    Check(m_ulDownFadeTime == roOther.m_ulDownFadeTime, "m_ulDownFadeTime");
    Check(m_ulUpFadeTime == roOther.m_ulUpFadeTime, "m_ulUpFadeTime");
    Check(m_dDownFadeCurveTimePercent == roOther.m_dDownFadeCurveTimePercent, "m_dDownFadeCurveTimePercent");
    Check(m_dDownFadeCurveTravelPercent == roOther.m_dDownFadeCurveTravelPercent, "m_dDownFadeCurveTravelPercent");
    Check(m_dUpFadeCurveTimePercent == roOther.m_dUpFadeCurveTimePercent, "m_dUpFadeCurveTimePercent");
    Check(m_dUpFadeCurveTravelPercent == roOther.m_dUpFadeCurveTravelPercent, "m_dUpFadeCurveTravelPercent");
    if (!bEqual)
        Log("changed param cmp failed");
    return bEqual;
}

int CGlobalEvent::MaskToInt(int nBitCount, unsigned long ulMask)
{
    for (int nBit = 0; nBit < nBitCount && nBit < 32; ++nBit)
        if ((ulMask >> nBit) & 1UL)
            return nBit;
    return -1;
}

CStdStr<char> CGlobalEvent::GetEventDescription() const
{
    uint32_t const ulAll = 0xFFFFFFFFu;
    CStdStr<char> strText;

    switch (m_ulTriggerEventType)
    {
    case 1:
    {
        CMidiEventStorage const& roIn = m_midiTriggerEventParams;
        int const nBox = roIn.m_ulLineIOBox == ulAll ? -1 : MaskToInt(18, roIn.m_ulLineIOBox);
        int const nChannel = roIn.m_ulMidiChannel == ulAll ? -1 : MaskToInt(16, roIn.m_ulMidiChannel);
        strText = "On Receive MIDI, " + DescribeMidi(nBox, static_cast<unsigned char>(roIn.m_ulMidiStatusByte & 0xFFu), DataByte(roIn, 0),
                                                     DataByte(roIn, 1), nChannel == -1 ? 255 : static_cast<unsigned char>(nChannel), true,
                                                     static_cast<int>(roIn.m_ulMidiDataLength));
        break;
    }
    case 2:
    {
        CGPIOEventStorage const& roIn = m_GPIOTriggerEventParams;
        char const* pszLabel = roIn.m_ulLineIOBox == 17 ? "FOH MIDI PORT" : "IO ID";
        bool const bAnyContact = roIn.m_ulGpioContact == ulAll;
        bool const bAnyBox = roIn.m_ulLineIOBox == ulAll;
        int const nContact = MaskToInt(8, roIn.m_ulGpioContact) + 1;
        int const nBox = MaskToInt(18, roIn.m_ulLineIOBox) + 1;
        strText = "On Receive GPIO, ";
        if (roIn.m_ulGpioEventType == 1 || roIn.m_ulGpioEventType == 2)
        {
            char const* pszLevel = roIn.m_ulGpioEventType == 1 ? "High" : "Low";
            if (bAnyContact && bAnyBox)
                strText += Formatted("Contact Any, %s ,%s Any ", pszLevel, pszLabel);
            else if (bAnyBox)
                strText += Formatted("Contact %d , %s ,%s Any ", nContact, pszLevel, pszLabel);
            else if (bAnyContact)
                strText += Formatted("Contact Any , %s ,%s %d ", pszLevel, pszLabel, nBox);
            else
                strText += Formatted("Contact %d , %s ,%s %d ", nContact, pszLevel, pszLabel, nBox);
        }
        break;
    }
    case 3:
        strText = "On Scene ";
        if (m_ulInternalEventType & 1u)
            strText += "Entry, ";
        if (m_ulInternalEventType & 2u)
            strText += "Exit, ";
        if (m_ulInternalEventType & 4u)
            strText += "Recall, ";
        break;
    default: strText = "unk"; break;
    }
    strText += " ";

    switch (m_ulTriggeredEventType)
    {
    case 1:
    {
        CMidiEventStorage const& roOut = m_midiTriggeredEventParams;
        strText += "Send Midi, " + DescribeMidi(static_cast<int32_t>(roOut.m_ulLineIOBox), static_cast<unsigned char>(roOut.m_ulMidiStatusByte & 0xFFu),
                                                DataByte(roOut, 0), DataByte(roOut, 1), static_cast<unsigned char>(roOut.m_ulMidiChannel & 0xFFu),
                                                true, static_cast<int>(roOut.m_ulMidiDataLength));
        break;
    }
    case 2:
    {
        CGPIOEventStorage const& roOut = m_GPIOTriggeredEventParams;
        char const* pszLabel = roOut.m_ulLineIOBox == 17 ? "FOH MIDI PORT" : "IO ID";
        strText += "GPO Send";
        if (roOut.m_ulGpioEventType == 2)
            strText += Formatted("Contact %d , Low ,%s %x ", roOut.m_ulGpioContact + 1, pszLabel, roOut.m_ulLineIOBox + 1);
        else if (roOut.m_ulGpioEventType == 1)
            strText += Formatted("Contact %d , High, %s %d ", roOut.m_ulGpioContact + 1, pszLabel, roOut.m_ulLineIOBox + 1);
        break;
    }
    case 3: strText += "Last"; break;
    case 4: strText += "Next"; break;
    case 5: strText += "Recall"; break;
    case 6: strText += "Jump To Scene " + m_strSceneJump; break;
    case 7:
    {
        std::string::size_type const uiReturn = m_strNotesEventNotes.find('\r');
        strText += "Notes - " + CStdStr<char>(m_strNotesEventNotes.substr(0, uiReturn));
        if (uiReturn != std::string::npos)
            strText += "...";
        break;
    }
    case 8:
    {
        static char const* const s_apszControls[] = {"Fader", "Pan", "Image", "Front Div", "Rear Div", "F-R div", "Centre", "Sub", "Mute"};
        char const* pszControl = m_ulControlType <= 8 ? s_apszControls[m_ulControlType] : "Unknown";
        strText += "Crossfade" + Formatted("  %s %.3fS -> %.3fS", pszControl, m_ulDownFadeTime / 1000.0, m_ulUpFadeTime / 1000.0);
        break;
    }
    default: strText += " N/A"; break;
    }
    return strText;
}

// -------------------------------------------------------------------------------------------------
// The editors' rows

CGPIOEvent::CGPIOEvent()
{
    m_nEventType = 2;
}

CGPIOEvent::CGPIOEvent(CGPIOEvent const& roOther) : CGenericAutoListEvent()
{
    *this = roOther;
}

CGPIOEvent& CGPIOEvent::operator=(CGPIOEvent const& roOther)
{
    if (this != &roOther)
    {
        int32_t const nGlobalEventID = m_nGlobalEventID;
        CGenericAutoListEvent::operator=(roOther);
        m_nGlobalEventID = nGlobalEventID;
        m_nOutputMode = roOther.m_nOutputMode;
        m_nClosure = roOther.m_nClosure;
        m_nPulseLength = roOther.m_nPulseLength;
        m_nLineIO = roOther.m_nLineIO;
    }
    return *this;
}

CGPIOEvent::~CGPIOEvent() = default;

CStdStr<char> CGPIOEvent::GetEventDescription() const
{
    static char const* const s_apszModes[] = {"Static High ", "Static Low ", "Pulse HLH ", "Pulse LHL "};
    static char const* const s_apszLengths[] = {"1 ms", "10 ms", "100 ms", "1 s"};
    CStdStr<char> strText = m_nOutputMode >= 0 && m_nOutputMode <= 3 ? s_apszModes[m_nOutputMode] : "unk ";
    strText += Formatted("Closure %d ", m_nClosure + 1);
    strText += m_nPulseLength >= 0 && m_nPulseLength <= 3 ? s_apszLengths[m_nPulseLength] : "10 s";
    strText += " LineIO ";
    strText += Formatted("%d ", m_nLineIO + 1);
    return strText;
}

CInternalEvent::CInternalEvent()
{
    m_nEventType = 3;
}

CInternalEvent::CInternalEvent(CInternalEvent const& roOther) : CGenericAutoListEvent()
{
    *this = roOther;
}

CInternalEvent& CInternalEvent::operator=(CInternalEvent const& roOther)
{
    if (this != &roOther)
    {
        int32_t const nGlobalEventID = m_nGlobalEventID;
        CGenericAutoListEvent::operator=(roOther);
        m_nGlobalEventID = nGlobalEventID;
        m_strNotes = roOther.m_strNotes;
        m_nInternalKind = roOther.m_nInternalKind;
        m_strJumpScene = roOther.m_strJumpScene;
    }
    return *this;
}

CInternalEvent::~CInternalEvent() = default;

CPPCEvent::CPPCEvent()
{
    m_nEventType = 5;
}

CPPCEvent::~CPPCEvent() = default;
