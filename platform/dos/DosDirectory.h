// DosDirectory: making a directory the way DOS does it, one level at a time,
// with DOS's answers.
#pragma once

#include <string>

namespace ldg::dos {

enum class DosError {
    None = 0,
    PathNotFound = 3, // the parent is missing, or the path names nothing
    AccessDenied = 5, // something of that name exists already
};

// Creates the last component of the path; its parent must exist.
DosError makeDirectory(const std::string& dosPath);

} // namespace ldg::dos
