// Draws the cash book pages of the pure page flow through the page frame.
// The whole flow is built before the first page goes out, so nothing of the
// year is read while the printer works, and messages are pumped between
// lines and pages.
#include "printing/ui/CashBookPrint.h"

#include "common/core/IntlSettings.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/MessagePump.h"
#include "common/ui/MonthNames.h"
#include "common/ui/PageFrame.h"
#include "platform/print/Printer.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "printing/core/CashBookPrintout.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include <memory>
#include <string>
#include <vector>

namespace ldg {

namespace {

std::string text(int id) { return plat::loadString(plat::programInstance(), id).value_or(""); }

CashBookPrintTexts printTexts(int month)
{
    CashBookPrintTexts t;
    if (month >= 1 && month <= 12)
        t.monthName = monthNames()[static_cast<std::size_t>(month)];
    t.titleWord = text(str::CashBookTitle);
    t.pageWord = text(str::PageWord);
    t.carryForward = text(str::CarryForward);
    t.nextPage = text(str::NextPage);
    t.cancelled = text(str::Cancelled);
    t.date = text(str::ColumnDate);
    t.number = text(str::ColumnNumber);
    t.bookingText = text(str::ColumnText);
    t.vat = text(str::ColumnVat);
    t.income = text(str::ColumnIncome);
    t.expense = text(str::ColumnExpense);
    t.balance = text(str::Balance);
    t.account = text(str::ColumnAccount);
    return t;
}

CashBookPrintSettings printSettings()
{
    const ProgramSettings& settings = programSettings();
    CashBookPrintSettings s;
    s.printAccount = printOptions().printAccount == 1;
    s.showZeroAmounts = settings.showZeroAmounts != 0;
    s.expensesInRed = settings.expensesInRed != 0;
    s.decimal = IntlDecimalChar();
    return s;
}

bool refused()
{
    errorBox(0, plat::programInstance(), str::PrinterProblem, "Ledgora");
    return false;
}

} // namespace

void drawPrintedPage(PageFrame& frame, const PrintedPage& page, FrameHost& host)
{
    drawPrintedPage(frame, page, [&host](const std::string& text) {
        host.showStatusText(text);
        // The page is long work for the printer's writer: the window
        // stays alive meanwhile.
        pumpMessages();
    });
}

bool printCashBookMonth(FrameHost& host, plat::Hdc dc, int month)
{
    std::vector<PrintedPage> pages;
    for (std::size_t index = 0;; ++index) {
        // Fonts are made for each job and released with it.
        std::unique_ptr<PageFrame> frame = printPageFrame(dc, printOptions());
        if (frame == nullptr)
            return false;
        if (pages.empty()) {
            const YearData& data = host.year();
            const int year = data.header().year;
            pages = cashBookPages(data.vouchers(), data.header().openingBalance, month, year, frame->geometry(),
                                  printSettings(), printTexts(month));
        }
        const PrintedPage& page = pages[index];
        if (!plat::startDoc(dc, page.title))
            return refused();
        drawPrintedPage(*frame, page, host);
        // A job left running would refuse the next copy's job.
        if (!plat::endPage(dc)) {
            plat::abortDoc(dc);
            return refused();
        }
        if (!plat::endDoc(dc))
            return refused();
        frame->release();
        if (index + 1 == pages.size())
            return true;
        // Ending a job is the printer's longest step.
        pumpMessages();
    }
}

} // namespace ldg
