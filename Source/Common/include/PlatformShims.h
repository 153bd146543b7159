#pragma once
// What the code base expects of its platform beyond what Linux offers itself. Linux has
// clock_gettime, clock_nanosleep, sysinfo, gettid and the mount-table calls, so those are the
// platform's own; this layer adds the semaphore-name conversion, the guard-band allocation, the
// page-protection helper and the desktop stand-ins for the console's hardware utilities.
#include <cstddef>
#include <string>
#include <vector>

// In place: names of 29 characters or more are cut to 28, the last six becoming a unique
// generated suffix; then every character that is not a letter or digit becomes "_". The buffer
// must hold at least 29 bytes when the name is that long.
void convertSemaName(char* name);

// Room for a page-aligned block with a guard page on each side; no page is protected.
void* GBMalloc(long size);
void GBFree(void* block);
// Changes page protection; on failure prints "mprotect failed : ..." to standard output.
void LogMprotect(void* address, unsigned long length, int protection);

// The console hardware on the desktop: nothing to talk to.
class CHardwareUtilities
{
public:
    static int GetBayID();
    // Takes and releases the global clock lock, changes nothing, returns -3.
    static int SetClock(long seconds);
    static bool SetTimeZone(bool);
    static int GetPhysicalChannelBayFaders();
};

// The command that would copy the system clock to the console's hardware clock (not run on the
// desktop); formed on first use under the bin prefix.
const char* GetCMOSClockSyncCommand();

// Whether a disk device ("/dev/sdb", "/dev/sdb1") is attached over USB, from the device's place
// in the kernel's device tree; false when the device cannot be found.
bool PhysicalDeviceIsUSB(const char* devicePath);

// A process-wide list of mounted volumes: a key (compared first) and a second value per entry.
struct CMountedVolInfo
{
    std::string key;
    std::string value;
    bool operator==(const std::string& other) const { return key == other; }
};

class CMountedVols
{
public:
    typedef std::vector<CMountedVolInfo>::iterator iterator;

    static CMountedVols* GetInstance();
    // Appends unless an entry with that key exists.
    void Add(const std::string& key, const std::string& value);
    // Removes the first entry with that key.
    void Delete(const std::string& key);
    iterator Begin() { return mVolList.begin(); }
    iterator End() { return mVolList.end(); }

    std::vector<CMountedVolInfo> mVolList;
};
