// Presets and preset libraries: named sets of console parameter values taken from one place of the
// console and applied again later, and the library document that names every parameter by text
// (its message type, path type and parameter names) instead of by number, with its compressed form
// (a 24-byte header followed by zlib data) in which the console's preset library service keeps it.
//
// The classes hold no lock: whoever shares a library between threads locks around its use.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Array.h"
#include "PPCArray.h"
#include "PPCPacket.h"
#include "StdStr.h"

// A parameter address without its path: bits 0-7 message type, bits 8-15 path type, bits 16-31
// parameter index.
struct stXXXParamHashKey
{
    uint32_t m_ulKey = 0;

    stXXXParamHashKey() = default;
    stXXXParamHashKey(int messageType, int pathType, int parameter)
        : m_ulKey((static_cast<uint32_t>(parameter) << 16) | ((static_cast<uint32_t>(pathType) & 0xFFu) << 8) |
                  (static_cast<uint32_t>(messageType) & 0xFFu))
    {
    }
    int MessageType() const { return static_cast<int>(m_ulKey & 0xFFu); }
    int PathType() const { return static_cast<int>((m_ulKey >> 8) & 0xFFu); }
    int Parameter() const { return static_cast<int>(m_ulKey >> 16); }
    bool operator==(const stXXXParamHashKey& other) const { return m_ulKey == other.m_ulKey; }
};

class CPPCPreset
{
public:
    CPPCPreset();
    CPPCPreset(const CPPCPreset& other);
    CPPCPreset& operator=(const CPPCPreset& other);
    virtual ~CPPCPreset();

    bool IsValid() const { return m_oPPCArray.IsValid(); }
    int GetSize() const { return m_oPPCArray.GetSize(); }
    tPPCPacket& GetPPCAt(int index) { return m_oPPCArray[index]; }
    tPPCPacket& operator[](int index) { return m_oPPCArray[index]; }
    const tPPCPacket& operator[](int index) const { return m_oPPCArray[index]; }

    void SetPresetDescriptions(const CStdStr<char>& type, const CStdStr<char>& context, const CStdStr<char>& presetID,
                               const CStdStr<char>& name, const CStdStr<char>& notes, const CStdStr<char>& author,
                               const CStdStr<char>& other);
    // The seven texts as SetPresetDescriptions, and an empty parameter array; the timed arrays and
    // the timed flag stay as they were.
    void InitialisePreset(const CStdStr<char>& type, const CStdStr<char>& context, const CStdStr<char>& presetID,
                          const CStdStr<char>& name, const CStdStr<char>& notes, const CStdStr<char>& author,
                          const CStdStr<char>& other);
    void SetDateAndTime(const CStdStr<char>& day, const CStdStr<char>& month, const CStdStr<char>& year,
                        const CStdStr<char>& hour, const CStdStr<char>& minute, const CStdStr<char>& second);
    // The six time-stamp texts from the console clock (global integer enGlobalSystemClock of the
    // live store, seconds since 1970) in local time: day, month, year - 2000, hour, minute, second.
    void TimeStamp();
    // "day/month/year hour:minute:second " with one trailing blank.
    CStdStr<char> GetDateAndTime() const;

    CStdStr<char> GetPresetType() const { return m_strType; }
    CStdStr<char> GetPresetContext() const { return m_strContext; }
    CStdStr<char> GetPresetID() const { return m_strPresetID; }
    CStdStr<char> GetPresetName() const { return m_strName; }
    CStdStr<char> GetPresetNotes() const { return m_strNotes; }
    CStdStr<char> GetAuthor() const { return m_strAuthor; }
    CStdStr<char> GetOther() const { return m_strOther; }
    void SetPresetName(const CStdStr<char>& name) { m_strName = name; }

    bool IsTimed() const { return m_bTimed; }
    void SetTimed(bool timed) { m_bTimed = timed; }
    const CArray<CPPCArray, CPPCArray>& GetTimedArrays() const { return m_aTimedArrays; }
    CArray<CPPCArray, CPPCArray>& GetTimedArrays() { return m_aTimedArrays; }
    const CPPCArray& GetPPCArray() const { return m_oPPCArray; }
    CPPCArray& GetPPCArray() { return m_oPPCArray; }

    // The five texts that a document's "PPC" element carries for the record (no time). For a
    // message type outside 0-6 the value text is left as it was.
    static void PPCToText(const tPPCPacket& record, CStdStr<char>& message, CStdStr<char>& pathType,
                          CStdStr<char>& parameter, CStdStr<char>& path, CStdStr<char>& value);

    void InitialiseWithTemplateArray(const CPPCArray& templates, int path, bool refresh);
    void AddTemplatePPCArray(const CPPCArray& templates, int path, bool refresh);
    void RefreshAll(int path);
    void AddTemplate(tagenVirtualPathType pathType, int path, tagenPPCMessageType type, int parameter);
    // Completes a gate preset, then applies every record whose address lies within the console's
    // parameters (path -1 keeps each record's own path); the others are dropped with one log line.
    void ApplyAll(int path);
    // Adds one record read from a document: the key's address, the path and value texts; a timed
    // preset starts a new timed array stamped with time when newArray is set.
    void AddPPC(stXXXParamHashKey key, const CStdStr<char>& path, const CStdStr<char>& value, bool newArray, long time);

private:
    friend class CPPCPresetLibrary;
    void _ConvertData();

    CPPCArray m_oPPCArray;
    CArray<CPPCArray, CPPCArray> m_aTimedArrays;
    bool m_bTimed;
    CStdStr<char> m_strType;
    CStdStr<char> m_strContext;
    CStdStr<char> m_strPresetID;
    CStdStr<char> m_strName;
    CStdStr<char> m_strNotes;
    CStdStr<char> m_strAuthor;
    CStdStr<char> m_strOther;
    CStdStr<char> m_strDay;
    CStdStr<char> m_strMonth;
    CStdStr<char> m_strYear;
    CStdStr<char> m_strHour;
    CStdStr<char> m_strMinute;
    CStdStr<char> m_strSecond;
};

class CPPCPresetLibrary
{
public:
    // Message type name -> path type name -> parameter name -> key.
    typedef std::map<std::string, std::map<std::string, std::map<std::string, stXXXParamHashKey> > > TKeyTable;

    // The header of the compressed form: six little-endian 32-bit words.
    static constexpr int canCompressedHeaderBytes = 24;
    static constexpr uint32_t caulFormatVersion = 1;
    static constexpr uint32_t caulCompressionZlib = 1;
    static constexpr uint32_t caulMagic = 0x5A5A5A5A;
    // The longest document text a received form may claim to hold.
    static constexpr uint32_t caulMaxPlainBytes = 64u * 1024u * 1024u;

    CPPCPresetLibrary();
    CPPCPresetLibrary(const CPPCPresetLibrary& other);
    CPPCPresetLibrary& operator=(const CPPCPresetLibrary& other);
    CPPCPresetLibrary& operator+=(const CPPCPresetLibrary& other);

    void CreateLibrary(const CStdStr<char>& name, const CStdStr<char>& owner, bool keepPresets);
    CStdStr<char> GetLibraryName() const { return m_strLibraryName; }
    CStdStr<char> GetLibraryOwner() const { return m_strOwner; }
    int GetSize() const { return m_aPresets.GetSize(); }
    CPPCPreset& GetPresetAt(int index) { return m_aPresets[index]; }
    CPPCPreset& operator[](int index) { return m_aPresets[index]; }
    const CPPCPreset& operator[](int index) const { return m_aPresets[index]; }
    void AddPreset(const CPPCPreset& preset);
    void AddPreset();
    void RemovePreset(int index);
    int FindPreset(const CStdStr<char>& name) const;
    bool SuggestName(CPPCArrayHelper::tagPresetType type, CStdStr<char>& out) const;

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    void GenerateKeys();
    bool QueryGlobalKeys(const CStdStr<char>& message, const CStdStr<char>& pathType, const CStdStr<char>& parameter,
                         stXXXParamHashKey& key) const;

    // The library's XML text in a buffer from malloc (free it with free) and its length without the
    // terminating zero. The form is always written to memory; the name, toMemory and write have no
    // effect. Clears the modified flag.
    void StoreLibrariesToXMLLib(CStdStr<char> name, bool toMemory, char** out, int& size, bool write);
    // The compressed form in a buffer from malloc and its length; a null buffer and size 0 when the
    // document is empty or cannot be compressed.
    void CompressedStoreLibrariesToXMLLib(int unused, CStdStr<char> name, bool toMemory, char** out, int& size,
                                          bool write);
    // Reads a received compressed form of size bytes. True when an intact form held a document of
    // this library schema; the library then holds its presets (appended to its own when append is
    // set). A form holding plain document text instead loads as such and the call returns false.
    // Any other form (too short, lying lengths, broken zlib data, no document, another schema) is
    // refused whole: the call returns false and the library is left as it was.
    bool LoadLibraryFromXML(CStdStr<char> name, const char* data, bool compressed, int size, bool append);

private:
    bool ReadDocument(const char* text, size_t length, bool append, CStdStr<char>& reason);
    void StorePresetToXMLLib(void* node, int position) const;

    bool m_bModified;
    std::shared_ptr<const TKeyTable> m_spKeys;
    CStdStr<char> m_strLibraryName;
    CStdStr<char> m_strOwner;
    CArray<CPPCPreset, CPPCPreset> m_aPresets;
};
