// The voucher commands of the frame: enter vouchers (1) and change the
// voucher selected in the cash book (101). Both keep the busy flag set while
// their dialog is open, so no year save starts in the middle.
#pragma once

namespace ldg {

class FrameHost;

void newVoucherCommand(FrameHost& host);
// Does nothing while the open year has no voucher.
void changeVoucherCommand(FrameHost& host);

} // namespace ldg
