// The whole page flow is built from the file before the first page goes
// out; a short record at its end stops the printout after the accounts
// before it, as reading record by record would.
#include "printing/ui/IncomeExpensePrint.h"

#include "common/core/IntlSettings.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/PageFrame.h"
#include "platform/dos/DosFile.h"
#include "platform/print/Printer.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "platform/qt/Window.h"
#include "printing/core/IncomeExpenseList.h"
#include "printing/ui/CashBookPrint.h"
#include "printing/ui/IncomeExpenseTexts.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/AccountFile.h"
#include "state/core/PrintOptions.h"
#include "year/core/YearData.h"

#include <cstring>
#include <memory>
#include <vector>

namespace ldg {
namespace {

// The account names in file order, with what the page builder needs to know about the end of the
// file. After a short read `names` holds fewer entries than `count`.
struct AccountRecords {
    std::vector<std::string> names;
    bool shortRecord = false;
    long count = 0; // file size / 74
};

// False means that the file could not be opened or measured at all. A file that breaks off still
// gives true with `shortRecord` set, so that the accounts before the break can be printed.
bool readRecords(AccountRecords& out)
{
    dos::DosFile file = dos::DosFile::open(accountFilePath());
    if (!file.isOpen())
        return false;
    const long size = file.size();
    if (size < 0)
        return false;
    out.count = size / static_cast<long>(kAccountRecordSize);
    char record[kAccountRecordSize];
    for (long i = 0; i < out.count; ++i) {
        if (file.read(record, sizeof record) != static_cast<long>(sizeof record)) {
            out.shortRecord = true;
            return true;
        }
        // The name runs to the first zero byte; a record without one is taken in its full length,
        // which is why the length is bounded here.
        out.names.emplace_back(record, strnlen(record, sizeof record));
    }
    // Bytes left over after the last whole record count as a short record too: 150 bytes give 2
    // records of 74 and a rest of 2, so the flag is set.
    out.shortRecord = size % static_cast<long>(kAccountRecordSize) != 0;
    return true;
}

void message(plat::Hwnd owner, int id)
{
    errorBox(owner, plat::programInstance(), id, "Ledgora");
}

} // namespace

bool printIncomeExpenseList(plat::Hdc dc, FrameHost& host, const std::string& title, int fromMonth, int toMonth)
{
    // The file is read to its end before any job is started, so an unreadable file costs no paper.
    AccountRecords records;
    if (!readRecords(records)) {
        message(plat::getFocus(), str::ReadError);
        return false;
    }
    IncomeExpensePrintout printout;
    for (std::size_t index = 0;; ++index) {
        // Fonts are made for each job and released with it.
        std::unique_ptr<PageFrame> frame = printPageFrame(dc, printOptions());
        if (frame == nullptr)
            return false;
        // The page breaks depend on the frame's geometry, so the list can be built only once the
        // first frame exists. Later rounds find it filled and just take their page from it, which
        // relies on the builder giving at least one page.
        if (printout.pages.empty())
            printout = incomeExpensePages(records.names, records.shortRecord, records.count, host.year().vouchers(),
                                          fromMonth, toMonth, title, frame->geometry(), incomeExpenseSettings(),
                                          incomeExpenseTexts());
        const PrintedPage& page = printout.pages[index];
        if (!plat::startDoc(dc, page.title)) {
            message(plat::getFocus(), str::PrinterProblem);
            return false;
        }
        drawPrintedPage(*frame, page, host);
        // The job is still open when a page fails, so it is aborted before the message is shown;
        // after a failed startDoc there is no job to abort.
        if (!plat::endPage(dc)) {
            plat::abortDoc(dc);
            message(plat::getFocus(), str::PrinterProblem);
            return false;
        }
        if (!plat::endDoc(dc)) {
            message(plat::getFocus(), str::PrinterProblem);
            return false;
        }
        frame->release();
        if (index + 1 == printout.pages.size())
            break;
    }
    // A broken end of the file is reported only now, after the pages with the accounts before it
    // have gone out. The result is false although paper was printed.
    if (printout.readError) {
        message(host.window().hWindow, str::ReadError);
        return false;
    }
    return true;
}

} // namespace ldg
