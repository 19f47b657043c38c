// InstallerIds: the names of the ids that installer.rc gives the installer's
// strings, dialogs and controls. Buttons 1 and 2 are the window layer's IDOK
// and IDCANCEL.
#pragma once

namespace ldg::inst::str {
enum : int {
    CopyFailed = 1,
    BwccMissing = 3,
    Installing = 6,
    NoCopyMemory = 7,
    InvalidDirectory = 9,
};
} // namespace ldg::inst::str

namespace ldg::inst::dlg {
enum : int {
    Install = 1,
    Installed = 2,
};
} // namespace ldg::inst::dlg

namespace ldg::inst::ctl {
enum : int {
    Start = 8,
    DriveGroup = 9,
    DriveA = 10,
    DriveB = 11,
    Directory = 111,
    Status = 144,
};
} // namespace ldg::inst::ctl
