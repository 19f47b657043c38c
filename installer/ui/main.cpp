// LDG_Installation, the installer of the cash book.
#include "installer/ui/InstallerProgram.h"

#include <string_view>

namespace ldg::res {
std::string_view installerResourceScript();
}

int main()
{
    return ldg::inst::runInstaller(ldg::res::installerResourceScript());
}
