// The year commands of the file menu: open an existing year (107), create a
// new one (112) and close the open one (108). Opening and creating end with
// the year's cash book window in the frame; creating asks for the opening
// balance through the frame's command for it.
#pragma once

namespace ldg {

class FrameHost;

void openYearCommand(FrameHost& host);
void newYearCommand(FrameHost& host);
// The answer of the save prompt: 6 saved, 7 discarded, 2 cancelled or the
// save failed (the year stays open); 7 when nothing was modified.
int closeYearCommand(FrameHost& host);

} // namespace ldg
