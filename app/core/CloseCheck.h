// CloseCheck: whether the program may end, asked in a fixed order: a changed
// open-item list first, then a changed year; Cancel or a failed save keeps
// the program running with everything in memory. The host does the talking
// and the saving.
#pragma once

namespace ldg {

class OpenItemData;
class YearData;

class CloseCheckHost {
public:
    virtual ~CloseCheckHost() = default;
    // Dialogs 38 and 1: 6 yes, 7 no, 2 cancel.
    virtual int askSaveOpenItems() = 0;
    virtual int askSaveYear() = 0;
    // Shows busy notice 39 or 40 with the wait cursor, saves, removes the
    // notice again; returns the status.
    virtual int saveOpenItems() = 0;
    virtual int saveYear() = 0;
    virtual void showError(int status) = 0;
    // Frees the year (header, vouchers, flags).
    virtual void clearYear() = 0;
    // Writes X, Y, W, H unless the main window is minimised.
    virtual void writePlacement() = 0;
    // Tells the help viewer to close the help file.
    virtual void quitHelp() = 0;
};

// 1 when the program may end, 0 when it stays.
int runCloseCheck(CloseCheckHost& host, YearData& year, OpenItemData& openItems);

} // namespace ldg
