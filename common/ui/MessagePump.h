// pumpMessages: what long loops call between records so that the window
// stays alive.
#pragma once

namespace ldg {

// Dispatches whatever waits (keys translated) and returns.
void pumpMessages();

} // namespace ldg
