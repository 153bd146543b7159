// layoutdump: prints every record of a generated layout table, one line each, with all its fields.
//
//   layoutdump <table>               every record, and the console lines in their places
//   layoutdump <table> --parent N    the records of parent id N
//   layoutdump <table> --output F    the same into the file F (standard output also carries the
//                                    lines that the program's libraries print when it starts)
//   layoutdump --list                the tables it knows
//
// A new table joins by a line in kTables.

#include "AutomationEditorLayouts.h"
#include "AuxReturnDetailLayout.h"
#include "ConsoleEditorLayout.h"
#include "DialogLayoutTable.h"
#include "InputChannelDetailLayout.h"
#include "InputOverviewLayout.h"
#include "InputRoutingPageLayout.h"
#include "LNZSafeViewLayout.h"
#include "LayoutRecordDump.h"
#include "MastersDetailLayout.h"
#include "MatrixDetailLayout.h"
#include "OutputOverviewLayout.h"
#include "PatchingPageLayout.h"
#include "SubMixDetailLayout.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace
{

struct STable
{
    const char* name;
    const char* routine;  // the start-up routine or window method that appends it
    Layout::LayoutTableFunction build;
};

const STable kTables[] = {
    {"dialogs", "CGlobalResourcePool::InitialiseDynamicResourcesDialogs", &BuildDialogLayoutTable},
    {"submix", "CGlobalResourcePool::InitialiseDynamicResourcesLNZSubMixDetail", &BuildSubMixDetailLayoutTable},
    {"auxreturn", "CGlobalResourcePool::InitialiseDynamicResourcesLNZAuxReturnDetail", &BuildAuxReturnDetailLayoutTable},
    {"matrix", "CGlobalResourcePool::InitialiseDynamicResourcesLNZMatrixDetail", &BuildMatrixDetailLayoutTable},
    {"masters", "CGlobalResourcePool::InitialiseDynamicResourcesLNZMastersDetail", &BuildMastersDetailLayoutTable},
    {"inputchannel", "CGlobalResourcePool::InitialiseDynamicResourcesLNZInputChannelDetail",
     &BuildInputChannelDetailLayoutTable},
    {"inputrouting", "CInputRoutingPageView::OnInitDynamicResources", &BuildInputRoutingPageLayout},
    {"lnzsafe", "CLNZSafeView::OnInitDynamicResources", &BuildLNZSafeLayout},
    {"automationeditors", "OnInitDynamicResources of the automation editors (371, 360, 266, 526)",
     &BuildAutomationEditorLayouts},
    {"patching", "CPatchingPageView::OnInitDynamicResourcesLNZ", &BuildPatchingPageLayout},
    {"outputoverview", "CGlobalResourcePool::InitialiseDynamicResourcesLNZOutputOverview",
     &BuildOutputOverviewLayoutTable},
    {"inputoverview", "CVX4InputOverview::OnInitDynamicResources", &BuildInputOverviewLayout},
    {"consoleeditor", "CLNZConsoleEditorView::OnInitDynamicResources", &BuildConsoleEditorLayout},
};

int Usage()
{
    std::fprintf(stderr, "usage: layoutdump <table> [--parent N] [--output FILE] | layoutdump --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0)
    {
        for (const STable& t : kTables)
            std::cout << t.name << "\t" << t.routine << "\n";
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-')
        return Usage();
    int parent = Layout::kAllParents;
    const char* output = nullptr;
    for (int i = 2; i < argc; i += 2)
    {
        if (i + 1 >= argc)
            return Usage();
        if (std::strcmp(argv[i], "--parent") == 0)
        {
            char* end = nullptr;
            const long value = std::strtol(argv[i + 1], &end, 10);
            if (end == argv[i + 1] || *end != '\0')
                return Usage();
            parent = static_cast<int>(value);
        }
        else if (std::strcmp(argv[i], "--output") == 0)
            output = argv[i + 1];
        else
            return Usage();
    }
    for (const STable& t : kTables)
    {
        if (argv[1] != std::string(t.name) && argv[1] != std::string(t.routine))
            continue;
        std::ofstream file;
        if (output)
        {
            file.open(output, std::ios::out | std::ios::trunc);
            if (!file)
            {
                std::fprintf(stderr, "layoutdump: cannot write %s\n", output);
                return 1;
            }
        }
        std::ostream& out = output ? static_cast<std::ostream&>(file) : std::cout;
        const int written = Layout::DumpLayoutTable(t.build, out, parent);
        out.flush();
        if (!out.good())
            return 1;
        if (written == 0 && parent != Layout::kAllParents)
        {
            std::fprintf(stderr, "layoutdump: table %s has no record of parent %d\n", t.name, parent);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "layoutdump: no table named %s (see layoutdump --list)\n", argv[1]);
    return 2;
}
