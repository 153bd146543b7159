#pragma once

// The small binary settings file that must be known before any window exists: the GUI's bay and
// path type, the string table's three language words and four address octets. 28 bytes, every word
// a little-endian 32-bit integer:
//
//   0 version (3)   4 bay (0 or 1)   8 GUI path type (29)
//   12 display language   16 text-entry language   20 keyboard language   24 four address octets
//
// A missing or invalid file is regenerated with the defaults (English everywhere). The reader takes
// the language words as they stand; the string table answers any number outside its languages in
// English.

#include <cstdint>
#include <string>

class CFastIniFileReader
{
public:
    static constexpr int32_t kVersion = 3;
    static constexpr int32_t kGUIPathType = 29;  // enVX4InputBayDetailArea
    static constexpr size_t kFileSize = 28;

    // Reads the console's settings file ("/opt/tavik/var/system/peltoset.ini" under the OS layer's
    // prefix), or regenerates it.
    CFastIniFileReader();
    // Reads, or regenerates, the settings file at the given path.
    explicit CFastIniFileReader(std::string strPath);
    ~CFastIniFileReader() = default;
    CFastIniFileReader(const CFastIniFileReader&) = delete;
    CFastIniFileReader& operator=(const CFastIniFileReader&) = delete;

    void SetBayID(int nBayID) { m_nBayID = nBayID; }
    void SetPathType(int nPathType) { m_nPathType = nPathType; }

    // Copies the string table's three language words into the reader and rewrites the whole file
    // with the reader's bay, path type and address octets.
    void UpdateIniFile();

    const std::string& Path() const { return m_strPath; }

    int32_t m_nVersion = kVersion;
    int32_t m_nBayID = 0;
    int32_t m_nPathType = kGUIPathType;
    int32_t m_nLanguage = 0;
    int32_t m_nTextEntryLanguage = 0;
    int32_t m_nKeyboardLanguage = 0;
    uint8_t m_abyAddress[4] = {0, 0, 0, 12};

private:
    void ReadOrRegenerate();
    bool WriteFile();

    std::string m_strPath;
};
