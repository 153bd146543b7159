// The front-panel serial port.
#include "SerialPort.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace
{
void SleepSeconds(unsigned seconds)
{
    sleep(seconds);
}
}  // namespace

void (*CSerialPort::st_pfnSleepSeconds)(unsigned) = SleepSeconds;

CSerialPort::CSerialPort() : m_bOpen(false), m_iDescriptor(-1) {}

CSerialPort::~CSerialPort()
{
    if (m_bOpen && m_iDescriptor >= 0)
        close(m_iDescriptor);
}

bool CSerialPort::InitialisePort(const char*, bool)
{
    return false;
}

void CSerialPort::Attach(int descriptor)
{
    ClosePort();
    m_iDescriptor = descriptor;
    m_bOpen = descriptor >= 0;
}

bool CSerialPort::ClosePort()
{
    if (m_iDescriptor >= 0)
        close(m_iDescriptor);
    // Forgotten once closed, so that neither a second close nor the destructor closes a descriptor
    // the process has since given to something else.
    m_iDescriptor = -1;
    m_bOpen = false;
    return true;
}

int CSerialPort::GetChar()
{
    uint8_t byte = 0;
    return read(m_iDescriptor, &byte, 1) == 1 ? byte : -1;
}

int CSerialPort::PutChar(uint8_t byte)
{
    return static_cast<int>(write(m_iDescriptor, &byte, 1));
}

bool CSerialPort::PutChar(const uint8_t* bytes, size_t length)
{
    return write(m_iDescriptor, bytes, length) == static_cast<ssize_t>(length);
}

void CSerialPort::BuildAdjusterFrame(uint8_t id, uint32_t value, uint8_t frame[kAdjusterFrameBytes])
{
    frame[0] = 0xBB;
    frame[1] = 0x00;
    frame[2] = 0x0B;
    frame[3] = 0x03;
    frame[4] = id;
    frame[5] = static_cast<uint8_t>((value >> 8) & 0xFF);
    frame[6] = static_cast<uint8_t>(value & 0xFF);
    unsigned sum = 0;
    for (size_t i = 1; i <= 6; ++i)
        sum += frame[i];
    frame[7] = static_cast<uint8_t>(sum & 0xFF);
}

bool CSerialPort::SetAdjuster(uint8_t id, uint32_t value)
{
    uint8_t frame[kAdjusterFrameBytes];
    BuildAdjusterFrame(id, value, frame);
    return PutChar(frame, sizeof frame);
}

int CSerialPort::CheckCard()
{
    uint8_t* buffer = static_cast<uint8_t*>(calloc(128, 1));
    if (!buffer)
        return -1;
    if (PutChar(kCardQuery) != 1)
    {
        free(buffer);
        return -1;
    }
    ssize_t got = -1;
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        got = read(m_iDescriptor, buffer, 128);
        error = errno;
        if (got > 0)
        {
            free(buffer);
            return 1;
        }
        st_pfnSleepSeconds(1);
    }
    if (got == -1)
    {
        errno = error;
        perror("[CheckCard] error reading RS232");
    }
    free(buffer);
    return 0;
}
