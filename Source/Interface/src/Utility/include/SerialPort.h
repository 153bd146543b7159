#pragma once
// The serial line from the console's GUI computer to the front-panel controller (screen brightness
// and contrast, the keyboard-video-mouse input). The callers open it for each command, send single
// command bytes or an 8-byte adjuster frame, and close it again.
//
// On the desktop the port is not opened: a desktop's /dev/ttyS0 may be a real UART with something
// else on it, so InitialisePort returns false and every command is skipped.
#include <cstddef>
#include <cstdint>

class CSerialPort
{
public:
    // The adjuster frame: BB 00 0B 03, the id, the value's high and low byte, and the sum of bytes
    // 1 to 6 modulo 256.
    static constexpr size_t kAdjusterFrameBytes = 8;
    static constexpr uint8_t kCardQuery = 'b';

    CSerialPort();
    virtual ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens and configures the device for adjuster frames or single command bytes; false on the
    // desktop, where nothing is opened.
    bool InitialisePort(const char* device, bool adjusterMode);
    bool ClosePort();
    // One byte read (0-255), or -1 when the read does not return exactly one byte.
    int GetChar();
    // The write's result.
    int PutChar(uint8_t byte);
    // True when all bytes went out in one write.
    bool PutChar(const uint8_t* bytes, size_t length);
    bool SetAdjuster(uint8_t id, uint32_t value);
    // 1 when the front-panel card answers the query, 0 when two reads a second apart got nothing,
    // -1 when the query could not be sent.
    int CheckCard();

    static void BuildAdjusterFrame(uint8_t id, uint32_t value, uint8_t frame[kAdjusterFrameBytes]);
    bool IsOpen() const { return m_bOpen; }

    // Test seam: the pause between the card query's reads (one second).
    static void (*st_pfnSleepSeconds)(unsigned seconds);

protected:
    // Takes over an open descriptor as the port's line (for a platform that opens the line itself).
    void Attach(int descriptor);

private:
    bool m_bOpen;
    int m_iDescriptor;
};
