// One-level make-directory on the emulated PC.
#include "platform/dos/DosDirectory.h"

#include "platform/dos/DosMachine.h"

#include <cerrno>
#include <sys/stat.h>

namespace ldg::dos {

// Creates the last part of the path only; a missing parent directory ends as PathNotFound.
DosError makeDirectory(const std::string& dosPath)
{
    auto host = DosMachine::instance().hostPath(dosPath);
    if (!host)
        return DosError::PathNotFound;
    // lstat doesn't follow symbolic links, so even a link that leads nowhere counts as an existing
    // entry and is refused.
    struct stat st {};
    if (::lstat(host->c_str(), &st) == 0)
        return DosError::AccessDenied;
    if (::mkdir(host->c_str(), 0755) == 0)
        return DosError::None;
    // EEXIST can still come up here when the entry appeared after the check above.
    return errno == EEXIST || errno == EACCES || errno == EPERM || errno == EROFS
               ? DosError::AccessDenied
               : DosError::PathNotFound;
}

} // namespace ldg::dos
