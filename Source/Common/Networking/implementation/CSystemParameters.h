#ifndef NETWORKING_CSYSTEMPARAMETERS_H
#define NETWORKING_CSYSTEMPARAMETERS_H

#include <string>
#include <vector>

namespace Networking
{
    // Host-wide parameters addressed by a numeric system-control name (network, family, protocol,
    // parameter). Linux has no such call: the few names it has are read and written as the text files
    // under /proc/sys; every other name fails with ENOENT, as a missing parameter does.
    class CSystemParameters
    {
    public:
        // Both return 0, or -1 with errno set. Values are arrays of int; the length is in bytes.
        static int Get(int const* piName, unsigned int uiNameLength, void* pvValue, unsigned long& rulLength);
        static int Set(int const* piName, unsigned int uiNameLength, void const* pvValue, unsigned long ulLength);

        // Where the parameter files are looked for; tests point it at a folder of their own.
        static void SetRoot(std::string const& roRoot);
        static std::string GetRoot();

        // The file of a name relative to the root, or empty when the host has no such parameter.
        static std::string PathOf(int const* piName, unsigned int uiNameLength);

        // The values of a parameter file's text: the integers separated by white space, as
        // /proc/sys writes them, at most `ulMaxValues` of them; reading stops at the first word that
        // is not an integer.
        static std::vector<int> ParseValues(std::string const& roText, unsigned long ulMaxValues);
        // The text Set writes: the values separated by tabs and ended by a newline.
        static std::string FormatValues(int const* piValues, unsigned long ulCount);
    };
}

#endif
