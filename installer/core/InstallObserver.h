// InstallObserver: what the installation tells its window while it runs.
#pragma once

#include <string>

namespace ldg::inst {

class InstallObserver {
public:
    virtual ~InstallObserver() = default;
    // The directory exists and is recorded; the copying begins.
    virtual void copyStarts() = 0;
    // The file that is copied (or checked) now, by its name on the disk.
    virtual void copying(const std::string& fileName) = 0;
};

} // namespace ldg::inst
