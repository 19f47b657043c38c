// The commands of the data exchange: export (76), dBase import (77) and
// the transfer from the invoicing program Invoria (17).
#pragma once

namespace ldg {

class FrameHost;

// Dialog 22 over the open year; nothing without one.
void exportCommand(FrameHost& host);
// Dialog 7 over the open year; the cash book shows what it added.
void importCommand(FrameHost& host);
// Offers every record of Invoria's interface file in dialog 48; once all
// are offered the file is deleted and the command grays.
void invoriaTransferCommand(FrameHost& host);

} // namespace ldg
