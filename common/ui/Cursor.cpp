/*
 * Forwards the two cursor calls to the platform layer and keeps no state.
 */
#include "common/ui/Cursor.h"

#include "platform/qt/System.h"

namespace ldg {

void showWaitCursor()
{
    plat::showWaitCursor();
}

void showArrowCursor()
{
    plat::showArrowCursor();
}

} // namespace ldg
