/*
 * Shows the income/expense list of a period in a scrolling window and prints it on request. The
 * command asks for the period and opens the window, which keeps just the month range and reads the
 * accounts and vouchers again at each paint. The scroller's position decides which file records
 * are read. Printing takes the same way in: when the shared print request is set, paint() prints
 * the list instead of drawing it, clears the request and asks for a fresh paint.
 */
#include "printing/ui/IncomeExpenseWindow.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FontTable.h"
#include "common/ui/FrameHost.h"
#include "common/ui/PrinterContext.h"
#include "common/ui/VoucherCommandsOff.h"
#include "platform/dos/DosFile.h"
#include "platform/print/Printer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "printing/core/IncomeExpenseList.h"
#include "printing/ui/IncomeExpensePeriodDialog.h"
#include "printing/ui/IncomeExpensePrint.h"
#include "printing/ui/IncomeExpenseTexts.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/AccountFile.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace ldg {

using namespace plat;

namespace {

constexpr int kHorizontalRange = 64;
// In pixels, unlike the two column ends below, which are multiplied by the character width.
constexpr int kNameX = 4;
constexpr int kAmountEnd = 42;  // character widths
constexpr int kCountEnd = 52;
constexpr std::size_t kTitleMax = 63;
constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kBlack = rgb(0, 0, 0);

// A missing or empty file counts as 0 records, and a broken record at the end is not counted.
long accountRecordCount()
{
    const long size = dos::DosFile::size(accountFilePath());
    return size > 0 ? size / static_cast<long>(kAccountRecordSize) : 0;
}

} // namespace

TIncomeExpenseWindow::TIncomeExpenseWindow(FrameHost& host, const std::string& caption, int fromMonth, int toMonth)
    : TWindow(&host.window(), caption), m_host(host), m_fromMonth(fromMonth), m_toMonth(toMonth)
{
    attr.style |= WS_VSCROLL | WS_HSCROLL;
    // Measured in the screen's default font, not in the window's own.
    const Hdc screen = getDC(0);
    m_charWidth = getTextExtent(screen, "a").cx;
    const TextMetrics metrics = getTextMetrics(screen);
    m_lineHeight = metrics.height + metrics.externalLeading;
    releaseDC(0, screen);
    m_font = createFont("Helv", 3, 400);

    // One vertical step is one account. The range ends at the last record's index, so 10 accounts
    // scroll from 0 to 9 and the last one can stand at the top; an empty file is held at 0 instead
    // of -1.
    scroller = std::make_unique<TScroller>(this, m_charWidth, m_lineHeight, kHorizontalRange,
                                           std::max(accountRecordCount() - 1, 0L));
    // The scroller moves the drawing origin itself, so paintList() draws each row at its place in
    // the whole list and not relative to the window's top.
    scroller->autoOrg = true;
    scroller->trackMode = false;

    // The default handling runs first, since this binding takes the place of the normal treatment
    // of the message.
    bindMessage(WM_SETFOCUS, [this](TMessage& m) {
        m.result = defaultProcessing(m.message, m.wParam, m.lParam);
        switchVoucherCommandsOff(m_host.window().hWindow, true);
    });
    bindMessage(WM_KEYDOWN, [this](TMessage& m) { keyDown(static_cast<unsigned>(m.wParam)); });
}

TIncomeExpenseWindow::~TIncomeExpenseWindow()
{
    // The window made this font in its constructor and frees it here; painting merely selects it.
    deleteObject(m_font);
}

void TIncomeExpenseWindow::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    cls.style |= CS_BYTEALIGNWINDOW;
    cls.iconId = icon::IncomeExpenseList;
    cls.instance = programInstance();
}

void TIncomeExpenseWindow::keyDown(unsigned key)
{
    // Keys are turned into scroll bar messages, so keyboard and mouse move the list through the
    // same scroller code. Home and End are sent as thumb positions 0 and yRange.
    switch (key) {
    case VK_PRIOR: sendMessage(hWindow, WM_VSCROLL, SB_PAGEUP, 0); break;
    case VK_NEXT: sendMessage(hWindow, WM_VSCROLL, SB_PAGEDOWN, 0); break;
    case VK_END:
        sendMessage(hWindow, WM_VSCROLL, SB_THUMBPOSITION, static_cast<LParam>(scroller->yRange));
        break;
    case VK_HOME: sendMessage(hWindow, WM_VSCROLL, SB_THUMBPOSITION, 0); break;
    case VK_UP: sendMessage(hWindow, WM_VSCROLL, SB_LINEUP, 0); break;
    case VK_DOWN: sendMessage(hWindow, WM_VSCROLL, SB_LINEDOWN, 0); break;
    default: break;
    }
}

void TIncomeExpenseWindow::paint(Hdc dc, PaintStruct&)
{
    // During a print request the paint context stays unused. printList() invalidates the window
    // after printing, and that next paint draws the rows.
    if (processState().printRequest != 0)
        printList();
    else
        paintList(dc);
}

void TIncomeExpenseWindow::paintList(Hdc dc)
{
    selectObject(dc, m_font);
    setBkMode(dc, TRANSPARENT);
    const Rect client = getClientRect(hWindow);

    dos::DosFile file = dos::DosFile::open(accountFilePath());
    const long size = file.isOpen() ? file.size() : -1;
    const long top = scroller->yPos;
    // With records of 74 bytes, a list scrolled to account 3 starts reading at byte 222, and its
    // first row is drawn at three line heights. Any other position returned by the seek is treated
    // as a read error.
    const long start = top * static_cast<long>(kAccountRecordSize);
    if (size < 0 || file.seek(start) != start) {
        if (!m_readFailed)
            errorBox(hWindow, programInstance(), str::ReadError, "Ledgora");
        m_readFailed = true;
        return;
    }
    showWaitCursor();
    const IncomeExpenseTexts texts = incomeExpenseTexts();
    const IncomeExpenseSettings settings = incomeExpenseSettings();
    const VoucherList& vouchers = m_host.year().vouchers();
    // The visible records first, then the year summed once for all of them.
    long y = top * m_lineHeight;
    // The limit is the lower edge of the window in list coordinates. A row that starts above it is
    // still read, so a partly visible last row gets drawn.
    const long limit = y + (client.bottom - client.top);
    long position = start;
    bool shortRecord = false;
    std::vector<std::string> names;
    char record[kAccountRecordSize];
    // Reaching the file size ends the loop normally. A rest smaller than a record still enters it
    // and comes back as a short read.
    for (long row = y; row < limit && position < size; row += m_lineHeight) {
        const long got = file.read(record, sizeof record);
        if (got != static_cast<long>(sizeof record)) {
            shortRecord = true;
            break;
        }
        position += got;
        names.emplace_back(record, strnlen(record, sizeof record));
    }
    file.close();
    // The results are used by index: results[i] belongs to names[i]. One call for all visible
    // names saves going through the year once per row.
    const std::vector<AccountResult> results = accountResults(vouchers, names, m_fromMonth, m_toMonth);
    for (std::size_t i = 0; i < names.size(); ++i, y += m_lineHeight) {
        const int row = static_cast<int>(y);
        setTextColor(dc, kBlack);
        textOut(dc, kNameX, row, names[i]);
        const IncomeExpenseLine line = incomeExpenseLine(results[i], settings, texts);
        if (!line.amount.empty()) {
            if (line.red)
                setTextColor(dc, kRed);
            // Amounts are right-aligned by subtracting their width from the column end: with
            // characters 8 pixels wide the column ends at 336, and an amount 50 pixels wide starts
            // at 286.
            textOut(dc, kAmountEnd * m_charWidth - getTextExtent(dc, line.amount).cx, row, line.amount);
            setTextColor(dc, kBlack);
        }
        const std::string count = line.number + " " + line.word;
        textOut(dc, kCountEnd * m_charWidth - getTextExtent(dc, count).cx, row, count);
    }
    showArrowCursor();
    // The accounts before the broken record are already on the screen when the message comes.
    if (shortRecord) {
        if (!m_readFailed)
            errorBox(hWindow, programInstance(), str::ReadError, "Ledgora");
        m_readFailed = true;
        return;
    }
    // A complete paint ends the run of failures, so a later read error is shown again.
    m_readFailed = false;
}

void TIncomeExpenseWindow::printList()
{
    showWaitCursor();
    const Hdc printer = ldg::defaultPrinterDC();
    if (printer == nullptr) {
        showArrowCursor();
        errorBox(hWindow, programInstance(), str::NoDefaultPrinter, "Ledgora");
        // The request is cleared here as well; otherwise the next paint would try to print again.
        processState().printRequest = 0;
        return;
    }
    // The window's caption, cut to 63 characters, becomes the title of the printout.
    const std::string title = getWindowText(hWindow).substr(0, kTitleMax);
    printIncomeExpenseList(printer, m_host, title, m_fromMonth, m_toMonth);
    deletePrinterDC(printer);
    showArrowCursor();
    // Cleared before the window is invalidated, so that the coming paint draws the list and does
    // not print it a second time.
    processState().printRequest = 0;
    invalidateRect(hWindow, nullptr, true);
    m_host.showStatusText("");
}

// Leaving the dialog without OK opens nothing. The caption built here from the period text and the
// year also serves later as the print title.
void incomeExpenseListCommand(FrameHost& host)
{
    TIncomeExpensePeriodDialog dialog(host.window().hWindow, programInstance());
    if (dialog.execute() != IDOK)
        return;
    const IncomeExpenseTexts texts = incomeExpenseTexts();
    const std::string caption = incomeExpenseCaption(texts, dialog.periodText(), host.year().header().year);
    const MonthRange period = dialog.period();
    host.openChild(new TIncomeExpenseWindow(host, caption, period.from, period.to));
}

} // namespace ldg
