// The socket library's debug trace. Nothing is traced until a destination is set: bit 0 prints each
// line on standard output; bits 0 and 1 together keep the line in a cyclic log of 200 entries instead.
#pragma once

#include <atomic>
#include <ctime>
#include <string>

namespace ZevSocketIO {

class CUtility {
public:
    static constexpr int kLogEntries = 200;
    static constexpr int kLogEntrySize = 512;
    static constexpr int kNameSize = 64;

    // Prints "CUtility::Initialise - called, log dest %d"; the first call clears the file name,
    // subsystem and filter, sets the destination and restarts the cyclic log.
    static void Initialise(int destination);
    static void Destruct();
    static void SetLoggingDestination(int destination);
    static int GetLoggingDestination() { return m_nLogDest.load(std::memory_order_relaxed); }

    static void Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The text followed by " - succeeded" or " - failed".
    static void ConditionalDebug(const char* text, bool ok);
    static void DebugLocal(const char* subsystem, const char* key, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void ConditionalDebugLocal(const char* subsystem, const char* key, const char* text, bool ok);

    static void SetSubsystem(const char* subsystem);
    static void ClearSubsystem();
    static void SetFilter(const char* filter);
    static void ClearFilter();
    // Refuses (returns false) a name of more than 64 characters.
    static bool SetFileDebug(const char* filename);
    static void ClearFileDebug();

    // Entry i (0-199) of the cyclic log; null outside that range.
    static const char* GetCyclicLogEntries(int i);

    // "%02d/%02d/%04d - %02d:%02d:%02d - " in local time (day, month, year, hour, minute, second),
    // then the text.
    static std::string PrefixTimestamp(const char* text);
    static std::string PrefixTimestamp(const char* text, std::time_t when);

private:
    static void Emit(const char* line);
    static bool SubsystemMatches(const char* subsystem, const char* key);

    // Read without a lock on every trace call: one relaxed load and a comparison.
    static std::atomic<int> m_nLogDest;
    static bool m_bInitialised;
    static char m_szFilename[kNameSize + 1];
    static char m_strSubsystem[kNameSize + 1];
    static char m_strFilter[kNameSize + 1];
    static bool m_bHaveSubsystem;
    static bool m_bHaveFilter;
    static char m_szLogEntry[kLogEntries][kLogEntrySize];
    static int m_nLogEntryIter;
};

}  // namespace ZevSocketIO
