// ProcessState: the process-wide flags that many commands set and test.
// One thread owns them; long loops pump messages, so a command may run in the
// middle of another one, which is what `busy` guards against. Whether the
// year or the open items differ from their files belongs to their data.
#pragma once

#include <cstdint>

namespace ldg {

struct ProcessState {
    int16_t busy = 0;              // a voucher dialog, export or printout runs: no year save
    int16_t openItemsMode = 0;     // the open-items window is open
    int16_t lastStatus = 1;        // status of the last year or open-item load or save
    int16_t printRequest = 0;      // the active list or chart window paints onto the printer
};

ProcessState& processState();

} // namespace ldg
