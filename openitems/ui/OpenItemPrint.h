// The open-items printout on the default printer: the print command's
// branch for the open-items window, and one copy of the list.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

class FrameHost;

// Command 3 with the open-items window active: every copy on the default
// printer (message 45 without one), the busy flag set meanwhile.
void openItemsPrintCommand(FrameHost& host);

// One copy of the host's open-item list on `dc`, each page its own print
// job. False when the copy ended early: the print font is missing (nothing
// printed, nothing said) or the printer refused a job or a page (message 40
// shown). An empty list prints nothing.
bool printOpenItems(FrameHost& host, plat::Hdc dc);

} // namespace ldg
