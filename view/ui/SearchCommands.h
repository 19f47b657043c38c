// The search commands of the voucher menu: a new search (105) through the
// search dialog from the first voucher, and its repetition after the last
// hit (106, F3). A hit becomes the top row of the cash book list, selected.
#pragma once

namespace ldg {

class FrameHost;

void searchCommand(FrameHost& host);
void repeatSearchCommand(FrameHost& host);

} // namespace ldg
