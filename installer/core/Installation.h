// Installation: the installer's work from the typed directory to the last
// library: make the directory, record it as "PATH" in LDG.INI, copy the
// program's files from the floppy drive and the libraries into the Windows
// directory.
#pragma once

#include <string>

namespace ldg::inst {

class InstallObserver;

// The files of the disk that go into the target directory, in this order.
struct CopyListEntry {
    const char* name;
    bool keepExisting; // a data file the user may have worked on
};
inline constexpr CopyListEntry kCopyList[] = {
    {"ldg.exe", false},
    {"ldg.gr", true},
    {"ldg.hlp", false},
    {"ldg.op", true},
    {"ldg.93", true},
    {"ldg.in", true},
};

enum class InstallResult {
    Done,
    InvalidDirectory, // not made, nothing written
    CopyError,        // the files copied so far and the profile entry stay
    NoMemory,         // no copy buffer for a file of the list
};

// The Windows directory + "\LDG", in capitals.
std::string defaultTargetDirectory();
// The directory as the installer takes it from its field: at most 79
// characters, in capitals.
std::string targetDirectoryFromField(const std::string& fieldText);

// Runs the installation into `directory` (as typed) from drive `floppy`.
InstallResult install(const std::string& directory, char floppy, InstallObserver& observer);

} // namespace ldg::inst
