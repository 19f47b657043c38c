// The commands of open-items mode: opening and closing the open-items
// window (4, 204), capture (201), payment (210), cancelling (205), the sum
// (208), search and repeated search (206, 207) and the printout (200, which
// sends the print command).
#pragma once

namespace ldg {

class FrameHost;

void openItemsCommand(FrameHost& host);
void closeOpenItemsCommand(FrameHost& host);
void captureOpenItemCommand(FrameHost& host);
void paymentCommand(FrameHost& host);
void cancelOpenItemCommand(FrameHost& host);
void openItemsSumCommand(FrameHost& host);
void searchOpenItemCommand(FrameHost& host);
void repeatOpenItemSearchCommand(FrameHost& host);
void printOpenItemsCommand(FrameHost& host);

// Writes the list to ldg.op under busy notice 39 with the wait cursor, as
// the window's closing and the close check do; the status.
int saveOpenItems(FrameHost& host);

// The close check saved the list, which frees it, and the program may still
// go on running (a later question was cancelled): while the window is open
// the list is read back, so that it shows, and later saves keep, what the
// file holds.
void reloadOpenItemsAfterSave(FrameHost& host);

} // namespace ldg
