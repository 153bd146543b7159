// The texts that reach the show automation page from outside: an error text of the automation
// service (split for the error box), a scene number text (packed and named again) and a typed show
// name (".show" appended). The first byte chooses the text's use, the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DeferredLogger.h"
#include "GeneralAutomationEventView.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        GetLogger()->m_bDisableAllLogging = true;
        return true;
    }();
    (void)quiet;
    if (size == 0 || size > 1u << 16)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3)
    {
    case 0:
    {
        CStdStr<char> lines[4];
        CGeneralAutomationEventView::SplitErrorText(text, lines);
        for (const CStdStr<char>& line : lines)
            if (line.size() > 99 || line.find('\n') != std::string::npos)
                std::abort();
        break;
    }
    case 1:
    {
        const int packed = CGeneralAutomationEventView::SceneNumberTextToSceneNumber(CStdStr<char>(text));
        const CStdStr<char> named = CGeneralAutomationEventView::SceneNumberToText(static_cast<uint32_t>(packed));
        // A scene number named by the page packs to itself. The minor is in hundredths: a typed
        // minor of 100 or more (such as "3.100") is named with one trailing zero dropped ("3.10")
        // and reads back as another minor; only its major is kept.
        const int again = CGeneralAutomationEventView::SceneNumberTextToSceneNumber(named);
        const bool hundredths = (static_cast<uint32_t>(packed) & 0xFFFFu) < 100u;
        if (hundredths ? again != packed : (again >> 16) != (packed >> 16))
            std::abort();
        break;
    }
    default:
    {
        const CStdStr<char> name = CGeneralAutomationEventView::ShowFileName(CStdStr<char>(text));
        if (name.find(".show") == std::string::npos)
            std::abort();
        break;
    }
    }
    return 0;
}
