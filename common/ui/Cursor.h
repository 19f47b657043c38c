// The wait cursor around long work, and the arrow after it.
#pragma once

namespace ldg {

void showWaitCursor();
void showArrowCursor();

} // namespace ldg
