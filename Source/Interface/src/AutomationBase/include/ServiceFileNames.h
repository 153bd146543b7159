#pragma once
// File names that the service clients send to the console's file-system and preset library
// services: one plain name inside the folder its file type names, never a path.
#include <string>

// True when the name can be sent: not empty, no "/" or "\", no "..", no control characters.
inline bool IsPlainServiceFileName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}
