// printCashBookMonth: one copy of a month of the open year on a printer,
// page by page, each page its own print job.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

class FrameHost;
class PageFrame;
struct PrintedPage;

// Prints month 1-12 of the host's open year on `dc`; the host's status
// field shows the progress. False when the copy ended early: the print font
// is missing (nothing printed, nothing said) or the printer refused a job or
// a page (message 40 shown).
bool printCashBookMonth(FrameHost& host, plat::Hdc dc, int month);

// Draws the items of one page through the frame; progress texts go to the
// host's status field.
void drawPrintedPage(PageFrame& frame, const PrintedPage& page, FrameHost& host);

} // namespace ldg
