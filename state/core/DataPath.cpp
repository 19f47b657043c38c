/*
 * Builds data file paths by putting the directory that the profile gives before a file name.
 */
#include "state/core/DataPath.h"

#include "platform/dos/ProfileFile.h"

namespace ldg {

std::string dataDirectory()
{
    return dos::getPrivateProfileString("Ledgora", "PATH", "\\", kDataDirectoryLength, "ldg.ini");
}

std::string dataFilePath(const std::string& fileName) { return dataDirectory() + "\\" + fileName; }

} // namespace ldg
