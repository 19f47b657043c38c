/*
 * Hands the call to the platform layer's pump for long loops.
 */
#include "common/ui/MessagePump.h"

#include "platform/qt/MessageLoop.h"

namespace ldg {

void pumpMessages()
{
    plat::pumpLongLoop();
}

} // namespace ldg
