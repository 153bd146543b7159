#pragma once
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A temporary folder removed with everything in it.
class CTempFolder
{
public:
    CTempFolder()
    {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/peltoset-log-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            m_path = buffer.data();
    }
    ~CTempFolder()
    {
        if (!m_path.empty())
        {
            std::string cmd = "rm -rf '" + m_path + "'";
            if (system(cmd.c_str()) != 0)
                return;
        }
    }
    const std::string& Path() const { return m_path; }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_path.c_str()))
        {
            while (struct dirent* e = readdir(dir))
            {
                std::string n = e->d_name;
                if (n != "." && n != "..")
                    names.push_back(n);
            }
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

inline std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline void WriteSizedFile(const std::string& path, long size)
{
    std::ofstream out(path);
    out.close();
    if (truncate(path.c_str(), size) != 0)
        return;
}
