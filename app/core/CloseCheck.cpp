#include "app/core/CloseCheck.h"

#include "app/core/ProcessState.h"

namespace ldg {

int runCloseCheck(CloseCheckHost& host)
{
    ProcessState& state = processState();
    if (state.openItemsModified) {
        int answer = host.askSaveOpenItems();
        if (answer == 2)
            return 0;
        if (answer == 7) {
            state.openItemsModified = 0;
        } else {
            state.lastStatus = static_cast<int16_t>(host.saveOpenItems());
            if (state.lastStatus != 1) {
                host.showError(state.lastStatus);
                return 0;
            }
        }
    }
    if (state.yearModified) {
        int answer = host.askSaveYear();
        if (answer == 2)
            return 0;
        if (answer == 7) {
            state.yearModified = 0;
        } else {
            state.lastStatus = static_cast<int16_t>(host.saveYear());
            if (state.lastStatus != 1) {
                host.showError(state.lastStatus);
                return 0;
            }
        }
    }
    host.clearYear();
    host.writePlacement();
    host.quitHelp();
    return 1;
}

} // namespace ldg
