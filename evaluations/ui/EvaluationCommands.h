// The evaluation commands of the "Auswerten" menu that show a dialog over the
// open year: the profit and loss statement (11) and the VAT preview (12).
#pragma once

namespace ldg {

class TCashBookFrame;

void profitLossCommand(TCashBookFrame& frame);
void vatPreviewCommand(TCashBookFrame& frame);

} // namespace ldg
