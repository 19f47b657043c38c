// The evaluation commands of the "Auswerten" menu that show a dialog over the
// open year: the profit and loss statement (11) and the VAT preview (12);
// the statistics (6), which open a chart window.
#pragma once

namespace ldg {

class FrameHost;

void profitLossCommand(FrameHost& host);
void vatPreviewCommand(FrameHost& host);
void statisticsCommand(FrameHost& host);

} // namespace ldg
