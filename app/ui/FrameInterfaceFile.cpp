// FrameInterfaceFile: the interface file's name from Invoria's own profile.
#include "app/ui/FrameInterfaceFile.h"

#include "platform/dos/DosFile.h"
#include "platform/dos/ProfileFile.h"

namespace ldg {

std::string invoriaInterfacePath()
{
    // The profile's buffer holds 80 bytes, 79 characters.
    return dos::getPrivateProfileString("Invoria", "PATH", "", 79, "IVR.INI") + "\\ivr.itf";
}

bool invoriaInterfaceFileExists()
{
    return dos::fileExists(invoriaInterfacePath()) == 1;
}

} // namespace ldg
