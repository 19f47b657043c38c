// LDG, the cash book program. "--write-demo-installation" writes the demo
// settings and accounts into the data directory and ends (no window);
// "--printer-setup" shows only the emulated PC's printer setup.
#include "app/program/DemoInstallation.h"
#include "app/program/LdgProgram.h"

#include <cstring>
#include <string_view>

namespace ldg::res {
std::string_view ldgResourceScript();
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--write-demo-installation") == 0)
        return ldg::writeDemoInstallation();
    if (argc > 1 && std::strcmp(argv[1], "--printer-setup") == 0)
        return ldg::runPrinterSetup(ldg::res::ldgResourceScript());
    return ldg::runLdg(ldg::res::ldgResourceScript());
}
