// The front-panel serial port: its frames byte for byte through a pseudo-terminal standing in for the
// line, the card query, and the desktop's refusal to open the port.
#include "SerialPort.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// A port on the follower side of a pseudo-terminal in raw mode; the test is the front panel on the
// leader side.
class PtyPort : public CSerialPort
{
public:
    PtyPort()
    {
        m_iLeader = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_iLeader < 0 || grantpt(m_iLeader) != 0 || unlockpt(m_iLeader) != 0)
            return;
        const int follower = open(ptsname(m_iLeader), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios mode;
        if (follower < 0 || tcgetattr(follower, &mode) != 0)
            return;
        cfmakeraw(&mode);
        tcsetattr(follower, TCSANOW, &mode);
        Attach(follower);
    }
    ~PtyPort() override
    {
        if (m_iLeader >= 0)
            close(m_iLeader);
    }
    // What reached the panel (waits a little for the first byte).
    std::vector<uint8_t> Received()
    {
        std::vector<uint8_t> bytes;
        pollfd p = {m_iLeader, POLLIN, 0};
        while (poll(&p, 1, bytes.empty() ? 500 : 20) == 1)
        {
            uint8_t chunk[256];
            const ssize_t n = read(m_iLeader, chunk, sizeof chunk);
            if (n <= 0)
                break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }
    void Answer(const std::string& text) { (void)!write(m_iLeader, text.data(), text.size()); }
    bool Ready() const { return IsOpen(); }

private:
    int m_iLeader = -1;
};

int g_sleeps = 0;
void CountSleep(unsigned seconds)
{
    g_sleeps += static_cast<int>(seconds);
}
}  // namespace

TEST(SerialPort, AdjusterFramesByteForByte)
{
    struct Case
    {
        uint8_t id;
        uint32_t value;
        std::vector<uint8_t> frame;
    } cases[] = {
        {5, 100, {0xBB, 0x00, 0x0B, 0x03, 0x05, 0x00, 0x64, 0x77}},    // brightness
        {6, 0, {0xBB, 0x00, 0x0B, 0x03, 0x06, 0x00, 0x00, 0x14}},      // contrast
        {0xB2, 0x0102, {0xBB, 0x00, 0x0B, 0x03, 0xB2, 0x01, 0x02, 0xC3}},  // the checksum wraps
        {0x1C, 0xFFFFFF, {0xBB, 0x00, 0x0B, 0x03, 0x1C, 0xFF, 0xFF, 0x28}},  // bits above 16 are not sent
    };
    PtyPort port;
    ASSERT_TRUE(port.Ready());
    for (const Case& c : cases)
    {
        EXPECT_TRUE(port.SetAdjuster(c.id, c.value));
        EXPECT_EQ(port.Received(), c.frame) << int(c.id);
    }
    // Single command bytes, one and several in one write.
    EXPECT_EQ(port.PutChar(uint8_t('1')), 1);
    const uint8_t two[] = {'d', 'v'};
    EXPECT_TRUE(port.PutChar(two, sizeof two));
    EXPECT_EQ(port.Received(), (std::vector<uint8_t>{'1', 'd', 'v'}));
    // Reading: a byte the panel sent, then nothing left.
    port.Answer("\xfe");
    usleep(20000);
    EXPECT_EQ(port.GetChar(), 0xFE);
    EXPECT_EQ(port.GetChar(), -1);
    EXPECT_TRUE(port.ClosePort());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.SetAdjuster(5, 1));  // nothing goes out once closed
}

TEST(SerialPort, CardQueryWaitsForTwoReadsAtMost)
{
    auto saved = CSerialPort::st_pfnSleepSeconds;
    CSerialPort::st_pfnSleepSeconds = CountSleep;
    {
        // No answer: the query, two reads a second apart, then 0.
        PtyPort port;
        ASSERT_TRUE(port.Ready());
        g_sleeps = 0;
        EXPECT_EQ(port.CheckCard(), 0);
        EXPECT_EQ(g_sleeps, 2);
        EXPECT_EQ(port.Received(), std::vector<uint8_t>{'b'});
    }
    {
        // An answer waiting: 1 at the first read, without a pause.
        PtyPort port;
        ASSERT_TRUE(port.Ready());
        port.Answer("ok");
        usleep(20000);
        g_sleeps = 0;
        EXPECT_EQ(port.CheckCard(), 1);
        EXPECT_EQ(g_sleeps, 0);
    }
    {
        // A port that is not open cannot even send the query.
        CSerialPort closed;
        EXPECT_EQ(closed.CheckCard(), -1);
    }
    CSerialPort::st_pfnSleepSeconds = saved;
}

TEST(SerialPort, TheDesktopNeverOpensThePort)
{
    CSerialPort port;
    EXPECT_FALSE(port.InitialisePort("/dev/ttyS0", true));
    EXPECT_FALSE(port.InitialisePort("/dev/ttyS0", false));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.GetChar(), -1);
    EXPECT_TRUE(port.ClosePort());
}
