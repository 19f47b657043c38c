// Command 3: prints what the active child window of the frame shows.
#pragma once

namespace ldg {

class TCashBookFrame;

void printCommand(TCashBookFrame& frame);

} // namespace ldg
