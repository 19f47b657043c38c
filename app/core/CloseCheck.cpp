/*
 * Decides whether the program may end by asking about unsaved open items and then about an unsaved
 * year, with dialogs and saving left to the host. The clean-up runs only once both are settled.
 */
#include "app/core/CloseCheck.h"

#include "openitems/core/OpenItemData.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

namespace ldg {

int runCloseCheck(CloseCheckHost& host, YearData& year, OpenItemData& openItems)
{
    ProcessState& state = processState();
    if (openItems.isModified()) {
        int answer = host.askSaveOpenItems();
        if (answer == ctl::savePrompt::Cancel)
            return 0;
        if (answer == ctl::savePrompt::No) {
            openItems.setModified(false);
        } else {
            state.lastStatus = static_cast<int16_t>(host.saveOpenItems());
            // Only status 1 counts as saved; another value is shown and ends the check before the
            // year is asked about.
            if (state.lastStatus != 1) {
                host.showError(state.lastStatus);
                return 0;
            }
        }
    }
    if (year.isModified()) {
        int answer = host.askSaveYear();
        if (answer == ctl::savePrompt::Cancel)
            return 0;
        if (answer == ctl::savePrompt::No) {
            year.setModified(false);
        } else {
            state.lastStatus = static_cast<int16_t>(host.saveYear());
            if (state.lastStatus != 1) {
                host.showError(state.lastStatus);
                return 0;
            }
        }
    }
    // A cancel or failed save has returned by now, so the year, placement and help viewer are
    // touched only when the program really ends.
    host.clearYear();
    host.writePlacement();
    host.quitHelp();
    return 1;
}

} // namespace ldg
