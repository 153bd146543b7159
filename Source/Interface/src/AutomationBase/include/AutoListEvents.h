#pragma once
// The automation event model: one list row per scene MIDI message (CMidiEvent) or trigger
// (CGlobalEvent), with their ordering, copying, equality and one-line descriptions, and the GPIO,
// internal and parameter rows that the automation editors add. Rows are plain values without
// locks; the automation client copies them in and out of its caches under its own locks.
#include <sys/time.h>

#include <cstdint>

#include "StdStr.h"

class CGenericAutoListEvent
{
public:
    CGenericAutoListEvent();
    CGenericAutoListEvent(CGenericAutoListEvent const& roOther);
    virtual ~CGenericAutoListEvent();

    // Rows are equal when their delays are; nothing else is compared.
    virtual bool operator==(CGenericAutoListEvent const& roOther) const;
    // Delay ascending: every sorted list of rows orders by delay.
    virtual bool operator<(CGenericAutoListEvent const& roOther) const;
    // Copies every base member, the time stamp and the fired state included.
    virtual CGenericAutoListEvent& operator=(CGenericAutoListEvent const& roOther);
    virtual CStdStr<char> GetEventDescription() const;

    unsigned GetDelay() const { return m_unDelay; }
    void SetDelay(unsigned unDelay) { m_unDelay = unDelay; }
    CStdStr<char> const& GetSceneNumber() const { return m_strSceneNumber; }
    void SetSceneNumber(CStdStr<char> const& roNumber) { m_strSceneNumber = roNumber; }
    CStdStr<char> const& GetSceneName() const { return m_strSceneName; }
    void SetSceneName(CStdStr<char> const& roName) { m_strSceneName = roName; }

    // The trigger fired: stamps the wall-clock time and the console's scene clock.
    void SetFiredTimeStamp(int nSceneClock) const;
    // The fired display is cleared.
    void ResetFired() const;

    int32_t m_nEventType;
    uint32_t m_unDelay;
    mutable timeval m_FiredTimestamp;
    mutable bool m_bFired;
    CStdStr<char> m_strSceneNumber;
    CStdStr<char> m_strSceneName;
    int32_t m_nArrayndxID;
    int32_t m_nGlobalEventID;
    mutable int32_t m_nSceneClockStamp;

protected:
    static timeval Now();
};

// One MIDI message stored with a scene (event type 1).
class CMidiEvent : public CGenericAutoListEvent
{
public:
    CMidiEvent();
    // A fresh, unfired row with the message, the scene texts and the list index of the source.
    CMidiEvent(CMidiEvent const& roOther);
    ~CMidiEvent() override;
    // Every member, time stamp and fired state included, except the trigger id and the clock stamp.
    CMidiEvent& operator=(CMidiEvent const& roOther);
    using CGenericAutoListEvent::operator=;

    CStdStr<char> GetEventDescription() const override;
    static CStdStr<char> GetNoteName(unsigned char ucNote);

    void SetEvent(int nMessageID, int nBoxID, unsigned char ucCommand, unsigned char ucData1, unsigned char ucData2,
                  unsigned char ucChannel, CStdStr<char> const& roSceneNumber, CStdStr<char> const& roSceneName, unsigned unDelay);

    void SetMessageID(int nID) { m_nMessageID = nID; }
    int GetMessageID() const { return m_nMessageID; }
    void SetBoxID(int nBox) { m_nBoxID = nBox; }
    int GetBoxID() const { return m_nBoxID; }
    void SetCommand(unsigned char ucCommand) { m_ucCommand = ucCommand; }
    unsigned char GetCommand() const { return m_ucCommand; }
    void SetData1(unsigned char ucData) { m_ucData1 = ucData; }
    unsigned char GetData1() const { return m_ucData1; }
    void SetData2(unsigned char ucData) { m_ucData2 = ucData; }
    unsigned char GetData2() const { return m_ucData2; }
    void SetMidiChannel(unsigned char ucChannel) { m_ucMidiChannel = ucChannel; }
    unsigned char GetMidiChannel() const { return m_ucMidiChannel; }

    int32_t m_nMessageID;
    int32_t m_nBoxID;  // 0-based; -1 any box; 17 the front-of-house MIDI port
    unsigned char m_ucCommand;
    unsigned char m_ucData1;
    unsigned char m_ucData2;
    unsigned char m_ucMidiChannel;  // 0..15; 255 any channel
    bool m_bDataBytesValid;
    int32_t m_nDataByteCount;
};

// The MIDI parameters of a trigger (masks, to receive) or of its action (indexes, to send).
class CMidiEventStorage
{
public:
    CMidiEventStorage();
    CMidiEventStorage(CMidiEventStorage const& roOther);
    CMidiEventStorage& operator=(CMidiEventStorage const& roOther);
    ~CMidiEventStorage();

    // Replaces the data bytes by a copy of ulCount bytes; 0 leaves none.
    void SetMidiData(char const* pcBytes, unsigned long ulCount);
    bool operator==(CMidiEventStorage const& roOther) const;

    uint32_t m_ulLineIOBox;
    uint32_t m_ulLineIOPort;
    uint32_t m_ulMidiChannel;
    uint32_t m_ulMidiStatusByte;
    unsigned char* m_pMidiData;
    uint32_t m_ulMidiDataLength;
};

// The GPIO parameters of a trigger (masks) or of its action (indexes); event type 1 high, 2 low.
class CGPIOEventStorage
{
public:
    bool operator==(CGPIOEventStorage const& roOther) const;

    uint32_t m_ulLineIOBox = 0;
    uint32_t m_ulLineIOPort = 0;
    uint32_t m_ulGpioContact = 0;
    uint32_t m_ulGpioEventType = 0;
};

// One trigger with its action (event type 4), global or carried by a scene.
class CGlobalEvent : public CGenericAutoListEvent
{
public:
    CGlobalEvent();
    CGlobalEvent(CGlobalEvent const& roOther);
    ~CGlobalEvent() override;
    CGlobalEvent& operator=(CGlobalEvent const& roOther);
    using CGenericAutoListEvent::operator=;
    // Every member equal; else each differing member is named in the log.
    bool operator==(CGlobalEvent const& roOther) const;
    using CGenericAutoListEvent::operator==;

    CStdStr<char> GetEventDescription() const override;
    // The lowest set bit among bits 0..nBitCount-1 of the mask, or -1.
    static int MaskToInt(int nBitCount, unsigned long ulMask);

    bool m_bEnabled;
    CStdStr<char> m_strEventName;
    CMidiEventStorage m_midiTriggerEventParams;
    CMidiEventStorage m_midiTriggeredEventParams;
    CGPIOEventStorage m_GPIOTriggerEventParams;
    CGPIOEventStorage m_GPIOTriggeredEventParams;
    uint32_t m_ulTriggerEventType;    // 1 MIDI received, 2 GPIO received, 3 scene event
    uint32_t m_ulInternalEventType;   // bit 0 scene entry, 1 exit, 2 recall
    uint32_t m_ulTriggeredEventType;  // 1 MIDI, 2 GPIO, 3 last, 4 next, 5 reload, 6 recall, 7 note, 8 crossfade
    CStdStr<char> m_strSceneJump;
    CStdStr<char> m_strNotesEventNotes;
    uint32_t m_ulControlAreaGroup;
    uint32_t m_ulControlType;
    uint32_t m_ulDownFadeTime;
    uint32_t m_ulUpFadeTime;
    double m_dDownFadeCurveTimePercent;
    double m_dDownFadeCurveTravelPercent;
    double m_dUpFadeCurveTimePercent;
    double m_dUpFadeCurveTravelPercent;

private:
    void CopyFrom(CGlobalEvent const& roOther);
};

// The scene GPIO, internal and parameter rows of the automation editors: carried in the scene
// record's lists, never filled by the automation client. Copies carry every member except the
// trigger id.
class CGPIOEvent : public CGenericAutoListEvent
{
public:
    CGPIOEvent();
    CGPIOEvent(CGPIOEvent const& roOther);
    CGPIOEvent& operator=(CGPIOEvent const& roOther);
    using CGenericAutoListEvent::operator=;
    ~CGPIOEvent() override;
    CStdStr<char> GetEventDescription() const override;

    int32_t m_nOutputMode = 0;    // 0 static high, 1 static low, 2 pulse HLH, 3 pulse LHL
    int32_t m_nClosure = 0;       // 0..7
    int32_t m_nPulseLength = 0;   // 0..4: 1 ms, 10 ms, 100 ms, 1 s, 10 s
    int32_t m_nLineIO = 0;        // 0..17
};

class CInternalEvent : public CGenericAutoListEvent
{
public:
    CInternalEvent();
    CInternalEvent(CInternalEvent const& roOther);
    CInternalEvent& operator=(CInternalEvent const& roOther);
    using CGenericAutoListEvent::operator=;
    ~CInternalEvent() override;

    CStdStr<char> m_strNotes;
    int32_t m_nInternalKind = 0;  // 0 autonext, 1 jump to scene, 2 notes
    CStdStr<char> m_strJumpScene;
};

class CPPCEvent : public CGenericAutoListEvent
{
public:
    CPPCEvent();
    CPPCEvent(CPPCEvent const& roOther) = default;
    CPPCEvent& operator=(CPPCEvent const& roOther) = default;
    using CGenericAutoListEvent::operator=;
    ~CPPCEvent() override;

    CStdStr<char> m_strText1;
    CStdStr<char> m_strText2;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
};
