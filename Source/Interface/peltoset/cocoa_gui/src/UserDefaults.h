#pragma once
// The editor's user defaults: a small key file in the Preferences folder,
// "<Preferences>/tavik/Peltoset.defaults", one "key = value" a line, "#" starting a comment line.
// The file is outside input: it is read with bounds, and a line that is not a plain key and value
// is dropped with a message naming its line number. Nothing in the system writes the file.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class CUserDefaults
{
public:
    static constexpr size_t kMaxFileBytes = 65536;
    static constexpr size_t kMaxKeyLength = 128;
    static constexpr size_t kMaxValueLength = 1024;

    static std::string DefaultPath();

    // Reads the file; an absent file is an empty set of defaults. False when it exists but cannot
    // be read. Problems are kept, and printed to standard error when `report` is set.
    bool Load(const std::string& path, bool report = true);
    // Parses the text of a defaults file (at most kMaxFileBytes of it).
    void Parse(const char* text, size_t length);

    // A string that reads "YES", "Y" or "true" in any case, or a whole number other than 0.
    // False for a key that is not set.
    bool BoolForKey(const std::string& key) const;
    const std::string* StringForKey(const std::string& key) const;

    const std::vector<std::string>& Problems() const { return m_aProblems; }
    size_t Count() const { return m_mapValues.size(); }

private:
    void ParseLine(const std::string& line, int number);

    std::map<std::string, std::string> m_mapValues;
    std::vector<std::string> m_aProblems;
};
