// The year commands of the file menu: open an existing year (107), create a
// new one (112) and close the open one (108). Opening and creating end with
// the year's cash book window in the frame.
#pragma once

namespace ldg {

class TCashBookFrame;

void openYearCommand(TCashBookFrame& frame);
void newYearCommand(TCashBookFrame& frame);
// The answer of the save prompt: 6 saved, 7 discarded, 2 cancelled or the
// save failed (the year stays open); 7 when nothing was modified.
int closeYearCommand(TCashBookFrame& frame);

} // namespace ldg
