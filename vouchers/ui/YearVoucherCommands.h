// The commands on the open year's vouchers beyond entering and changing one:
// cancel the selected voucher (102), renumber a range (14), set the opening
// balance (9, also right after a new year) and show the cash balance (8).
#pragma once

namespace ldg {

class FrameHost;

void cancelVoucherCommand(FrameHost& host);
void renumberCommand(FrameHost& host);
void openingBalanceCommand(FrameHost& host);
void cashBalanceCommand(FrameHost& host);

} // namespace ldg
