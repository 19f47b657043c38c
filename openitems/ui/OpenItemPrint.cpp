// Draws the pages of the pure page flow through the page frame; the whole
// flow is built before the first page goes out.
#include "openitems/ui/OpenItemPrint.h"

#include "common/core/IntlSettings.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/PageFrame.h"
#include "common/ui/PrinterContext.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemPrintout.h"
#include "platform/print/Printer.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ldg {

namespace {

// A string missing from the resources becomes an empty text, so the printout goes on without that
// word.
std::string text(int id) { return plat::loadString(plat::programInstance(), id).value_or(""); }

OpenItemPrintTexts printTexts()
{
    OpenItemPrintTexts t;
    t.title = text(str::OpenItemsListTitle);
    t.pageWord = text(str::PageWord);
    t.nextPage = text(str::NextPage);
    t.total = text(str::OpenClaimsTotal);
    t.date = text(str::ColumnDate);
    t.bookingText = text(str::ColumnText);
    t.amount = text(str::ColumnAmount);
    t.paid = text(str::ColumnPaid);
    t.open = text(str::ColumnOpen);
    t.account = text(str::ColumnAccount);
    return t;
}

// The common exit for a failed startDoc, endPage or endDoc: it shows the message and returns
// false, so that the caller can pass the result straight on.
bool refused()
{
    errorBox(0, plat::programInstance(), str::PrinterProblem, "Ledgora");
    return false;
}

} // namespace

bool printOpenItems(FrameHost& host, plat::Hdc dc)
{
    if (host.openItems().items().isEmpty())
        return true;
    // Filled in the first pass of the loop, because the page breaks need the geometry of a frame,
    // and a frame is first made there.
    std::vector<PrintedPage> pages;
    for (std::size_t index = 0;; ++index) {
        // Fonts are made for each job and released with it.
        std::unique_ptr<PageFrame> frame = printPageFrame(dc, printOptions());
        if (frame == nullptr)
            return false;
        // True in the first pass only: the later pages are drawn through new frames but keep the
        // layout worked out with the first one. pages[index] below relies on a list with items
        // giving at least one page.
        if (pages.empty())
            pages = openItemPages(host.openItems().items(), frame->geometry(), printOptions().printAccount == 1,
                                  IntlDecimalChar(), printTexts());
        const PrintedPage& page = pages[index];
        if (!plat::startDoc(dc, page.title))
            return refused();
        drawPrintedPage(*frame, page, [&host](const std::string& progress) { host.showStatusText(progress); });
        // Here a job is open, so it has to be aborted; after a failed startDoc above there is none
        // to abort.
        if (!plat::endPage(dc)) {
            plat::abortDoc(dc);
            return refused();
        }
        if (!plat::endDoc(dc))
            return refused();
        frame->release();
        // The loop's regular way out. With three pages the passes run with index 0, 1 and 2, and 2
        // + 1 == 3 ends the copy after three print jobs.
        if (index + 1 == pages.size())
            return true;
    }
}

void openItemsPrintCommand(FrameHost& host)
{
    // Set before the first call that can take time; both ways out of the function set it back to 0
    // and restore the arrow cursor.
    processState().busy = 1;
    showWaitCursor();
    plat::Hdc dc = defaultPrinterDC();
    if (dc == nullptr) {
        showArrowCursor();
        errorBox(host.window().hWindow, plat::programInstance(), str::NoDefaultPrinter, "Ledgora");
        processState().busy = 0;
        return;
    }
    // A settings file from elsewhere may hold no copies at all.
    const int copies = std::max<int>(printOptions().copies, 1);
    // One printer context serves all copies, and each copy lays out its pages anew. The first copy
    // that fails ends the run, so the user isn't shown the same printer message once per copy.
    for (int copy = 0; copy < copies; ++copy)
        if (!printOpenItems(host, dc))
            break;
    plat::deletePrinterDC(dc);
    showArrowCursor();
    processState().busy = 0;
}

} // namespace ldg
