// The console simulator: plays the console control process on this machine. It owns the shared
// parameter memory in the writer role, receives PPC packets on a loopback UDP port, applies each
// change to its parameter arrays and publishes the next buffer, signalling registered readers.
#pragma once

#include "BMAContainer.h"
#include "RawPPCMsg.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Writes one line about bad input from a peer to standard error ("consolesim: " and the text): at
// most ten such lines a second for the whole program, the rest counted and reported with the next
// line written, so that a peer sending garbage cannot flood the output.
void ReportBadInput(const char* format, ...) __attribute__((format(printf, 1, 2)));

class CConsoleSimulator {
public:
    struct Options {
        std::string address = "127.0.0.1";
        // A multicast group to receive on instead (joined on the loopback interface only, for runs
        // inside a private network namespace); empty: unicast on `address`.
        std::string group;
        unsigned int port = 7050;
        int receiveBufferBytes = 4 * 1024 * 1024;
    };

    CConsoleSimulator();
    ~CConsoleSimulator();

    // Opens the receiving socket (loopback only) and the shared memory; false with a message on error.
    bool Start(const Options& options);
    void Stop();
    unsigned int BoundPort() const { return m_uBoundPort; }

    // Applies one change and publishes. Values are given as text: a number, or a string for strings.
    bool Set(int type, int pt, int path, int param, const std::string& value, std::string& error);
    // Reads one parameter as text.
    bool Get(int type, int pt, int path, int param, std::string& value, std::string& error);
    // One entry of the system device table (0-27) as a line: "DEVICE e word 0x........ port p name "..."",
    // non-printable name bytes shown as '?'.
    bool DescribeDevice(int entry, std::string& line, std::string& error);
    // Publishes the current state into the next buffer; false when no buffer could be locked.
    bool Publish();
    // Fills every rotary and integer cell with `generation` and publishes, `count` times with rising
    // generations: a reader that finds mixed values in one buffer has seen a torn copy.
    int PublishGenerations(int first, int count);

    uint64_t Datagrams() const { return m_nDatagrams.load(); }
    uint64_t Records() const { return m_nRecords.load(); }
    uint64_t Rejected() const { return m_nRejected.load(); }
    uint64_t Publishes() const { return m_nPublishes.load(); }

private:
    // The fuzz target of the simulator's input hands datagrams to HandleDatagram without the socket.
    friend struct ConsoleSimulatorFuzzAccess;

    class Receiver : public CMsgHandlerBase {
    public:
        using CMsgHandlerBase::OnReceivedData;
        void OnReceivedData(char*, long, const ZevSocketIO::CIPString&) override {}
        using CMsgHandlerBase::ValidatePacketSequence;
    };

    void ReceiveLoop();
    void HandleDatagram(const unsigned char* data, long length);
    // Switches the console toggles on a press (a written 1) instead of storing the value.
    static bool IsToggledSwitch(int pathType, int path, int parameter);
    bool ApplyRecord(const PPCRecordView& record);
    bool PublishLocked();

    Options m_Options;
    CBMAContainer* m_pStore = nullptr;  // local mode: the simulator's own state
    SharedMemoryComms* m_pShared = nullptr;
    Receiver m_Receiver;
    unsigned char* m_pMessage = nullptr;  // reassembled message
    int m_nSocket = -1;
    unsigned int m_uBoundPort = 0;
    std::thread m_Thread;
    std::atomic<bool> m_bRunning{false};
    std::mutex m_StateLock;  // guards the store and publication
    std::atomic<uint64_t> m_nDatagrams{0};
    std::atomic<uint64_t> m_nRecords{0};
    std::atomic<uint64_t> m_nRejected{0};
    std::atomic<uint64_t> m_nPublishes{0};
};
