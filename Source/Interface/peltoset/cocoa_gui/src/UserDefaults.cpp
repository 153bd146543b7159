#include "UserDefaults.h"

#include "PathPrefix.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace
{
bool IsKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    return text.substr(first, last - first);
}
}  // namespace

std::string CUserDefaults::DefaultPath() { return std::string(GetOptPrefix()) + "/Peltoset.defaults"; }

bool CUserDefaults::Load(const std::string& path, bool report)
{
    m_mapValues.clear();
    m_aProblems.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        if (errno == ENOENT)
            return true;
        m_aProblems.push_back("cannot read " + path + ": " + std::strerror(errno));
    }
    else
    {
        std::string text(kMaxFileBytes + 1, '\0');
        const size_t read = std::fread(&text[0], 1, text.size(), file);
        const bool failed = std::ferror(file) != 0;
        std::fclose(file);
        if (failed)
            m_aProblems.push_back("cannot read " + path);
        else
            Parse(text.data(), read);
    }
    if (report)
        for (const std::string& problem : m_aProblems)
            std::fprintf(stderr, "Peltoset: user defaults: %s\n", problem.c_str());
    return file != nullptr;
}

void CUserDefaults::Parse(const char* text, size_t length)
{
    if (length > kMaxFileBytes)
    {
        m_aProblems.push_back("the file is larger than " + std::to_string(kMaxFileBytes) +
                              " bytes; the rest is ignored");
        length = kMaxFileBytes;
    }
    int number = 1;
    size_t start = 0;
    while (start < length)
    {
        const void* found = std::memchr(text + start, '\n', length - start);
        const size_t end = found ? size_t(static_cast<const char*>(found) - text) : length;
        ParseLine(std::string(text + start, end - start), number++);
        start = end + 1;
    }
}

void CUserDefaults::ParseLine(const std::string& raw, int number)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const std::string content = Trimmed(line);
    if (content.empty() || content[0] == '#')
        return;
    const std::string where = "line " + std::to_string(number) + " ignored: ";
    const size_t equals = content.find('=');
    if (equals == std::string::npos)
    {
        m_aProblems.push_back(where + "no \"=\"");
        return;
    }
    const std::string key = Trimmed(content.substr(0, equals));
    const std::string value = Trimmed(content.substr(equals + 1));
    if (key.empty() || key.size() > kMaxKeyLength)
    {
        m_aProblems.push_back(where + "the key is empty or longer than " + std::to_string(kMaxKeyLength));
        return;
    }
    for (char c : key)
        if (!IsKeyCharacter(c))
        {
            m_aProblems.push_back(where + "the key holds a character other than letters, digits, '_', '.', '-'");
            return;
        }
    if (value.size() > kMaxValueLength)
    {
        m_aProblems.push_back(where + "the value is longer than " + std::to_string(kMaxValueLength));
        return;
    }
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
        {
            m_aProblems.push_back(where + "the value holds a control character");
            return;
        }
    m_mapValues[key] = value;
}

const std::string* CUserDefaults::StringForKey(const std::string& key) const
{
    auto found = m_mapValues.find(key);
    return found == m_mapValues.end() ? nullptr : &found->second;
}

bool CUserDefaults::BoolForKey(const std::string& key) const
{
    const std::string* value = StringForKey(key);
    if (!value || value->empty())
        return false;
    const char* text = value->c_str();
    if (strcasecmp(text, "yes") == 0 || strcasecmp(text, "y") == 0 || strcasecmp(text, "true") == 0)
        return true;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && (number != 0 || errno == ERANGE);
}
