// File names as the console and a removable medium list them, through what the file manager does
// with them: the name of a copy among a device's files, the comparison of two controllers' lists
// and the lines of an error text. Lines of the input: the name to copy, its extension, then one
// listed file per line (its first byte picks the file type). Nothing may read outside a name, and
// a copy's name always begins with the name's base and holds the copy suffix.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "DeferredLogger.h"
#include "FileSystemReplicationDlg.h"
#include "PerformancesView.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        GetLogger()->m_bDisableAllLogging = true;
        return true;
    }();
    (void)quiet;
    if (size > 1u << 16)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const CStdStr<char> name(lines.size() > 0 ? lines[0] : std::string());
    const CStdStr<char> extension(lines.size() > 1 ? lines[1] : std::string());
    std::vector<CFileInfo> files, other;
    for (size_t i = 2; i < lines.size(); ++i) {
        CFileInfo file;
        file.m_ucFileType = lines[i].empty() ? 0 : static_cast<unsigned char>(lines[i][0]) % 4;
        file.m_strName = lines[i];
        file.m_ulSize = static_cast<uint32_t>(lines[i].size());
        (i % 2 ? files : other).push_back(file);
    }
    const CStdStr<char> copy = CPerformancesView::CopyName(files, name, extension);
    if (copy.find("_copy") == std::string::npos)
        std::abort();

    CFileSystemReplicationDlg::TSyncMap first, second;
    CFileSystemReplicationDlg::TFileList firstPairs, secondPairs;
    const bool same = CFileSystemReplicationDlg::CompareFileLists(files, other, first, second, firstPairs, secondPairs, false);
    if (same != (first.empty() && second.empty()) || firstPairs.GetSize() != secondPairs.GetSize())
        std::abort();

    CStdStr<char> errorLines[4];
    CPerformancesView::SplitErrorText(text, errorLines);
    for (const CStdStr<char>& line : errorLines)
        if (line.size() > 99 || line.find('\n') != std::string::npos)
            std::abort();
    return 0;
}
