// DiskFaults: faults a test can switch on for this process, to reach what
// real disks do seldom: a disk without hard links (a FAT floppy, some
// network shares) and a close that fails (a network disk that could not
// write the data out). Off in the program.
#pragma once

namespace ldg::dos {

struct DiskFaults {
    bool noHardLinks = false;
    // Closes that still succeed before every further one fails; -1: none fails.
    int closesBeforeFailure = -1;
};

DiskFaults& diskFaults();

} // namespace ldg::dos
