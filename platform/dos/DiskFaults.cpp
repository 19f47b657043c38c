/*
 * Keeps one set of fault switches for the whole process, created at the first call and handed out
 * by reference, so that a change is seen by every caller.
 */
#include "platform/dos/DiskFaults.h"

namespace ldg::dos {

DiskFaults& diskFaults()
{
    static DiskFaults faults;
    return faults;
}

} // namespace ldg::dos
