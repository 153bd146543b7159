// Fuzz target of the readers of /proc stat files: a thread's task stat line (the statistics of the
// thread library) and a process's stat line (the start time by which the shared parameter memory
// tells a live reader from a reused process id). The command name inside the parentheses is chosen
// by the process itself and may hold blanks and parentheses. The input is the file's text, cut to
// the 1023 bytes the readers take.
#include "SharedMemoryComms.h"
#include "Thread.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size < 1023 ? size : 1023);
    CThreadStatLine fields;
    volatile unsigned long long sink = 0;
    if (CThread::ParseStatLine(text.c_str(), fields))
        sink = sink + fields.utime + fields.stime + static_cast<unsigned long long>(fields.cutime) +
               static_cast<unsigned long long>(fields.processor);
    sink = sink + SharedMemoryComms::StartTimeFromStat(text.c_str());
    (void)sink;
    return 0;
}
