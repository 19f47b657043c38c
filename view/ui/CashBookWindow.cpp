// TCashBookWindow: children, layout, keys, focus and close of the year's
// window.
#include "view/ui/CashBookWindow.h"

#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

namespace {
// Toolbar and menu are switched separately and their sets differ: Print is only in the button
// list, while import, export, renumber and sort are only in the menu list.
constexpr int kVoucherButtons[] = {toolbar::NewVoucher, toolbar::Print, toolbar::SearchVoucher,
                                   toolbar::CancelVoucher, toolbar::ChangeVoucher};
constexpr unsigned kVoucherCommands[] = {cmd::NewVoucher, cmd::SearchVoucher, cmd::RepeatSearch,
                                         cmd::Import, cmd::Export, cmd::Renumber, cmd::Sort,
                                         cmd::CancelVoucher, cmd::ChangeVoucher};
} // namespace

TCashBookWindow::TCashBookWindow(TWindow* frame, const std::string& title, YearData& year, CaptionBitmaps bitmaps,
                                 TListWindow::PositionCallback positionCallback)
    : TWindow(frame, title), m_year(year)
{
    // The list works with the index of the last row, so count - 1 is passed on; an empty year
    // gives -1.
    const long count = m_year.vouchers().voucherCount();
    caption = new TCap(this, "", bitmaps);
    list = new TCashBookList(this, m_year, count - 1);
    list->setPositionCallback(positionCallback);
    list->UpdateRange(count - 1, false);

    bindMessage(WM_SIZE, [this](TMessage& m) { sized(m); });
    // The keyboard focus is on this window and not on the list, so keys have to be handed on.
    bindMessage(WM_KEYDOWN, [this](TMessage& m) { list->HandleKey(static_cast<int>(m.wParam)); });
    bindMessage(WM_SETFOCUS, [this](TMessage& m) { focused(m); });
    // Closing skips the default processing, so the window stays until the frame carries out the
    // command. If the application's check refuses, nothing happens. The command is posted, which
    // lets this handler return before the year is closed.
    bindMessage(WM_CLOSE, [](TMessage&) {
        TApplication* app = TApplication::current();
        if (app == nullptr || app->canClose())
            postMessage(TListWindow::mainWindowHandle(), WM_COMMAND, cmd::CloseYear, 0);
    });
    // A view of the year while its window exists: the object itself may
    // outlive the year by a moment (it goes after its handle).
    bindMessage(WM_DESTROY, [this](TMessage& m) {
        // Counterpart of addView in setupWindow; after it the year no longer calls yearChanged on
        // this window.
        m_year.removeView(this);
        m.result = defaultProcessing(m.message, m.wParam, m.lParam);
    });
}

void TCashBookWindow::setupWindow()
{
    TWindow::setupWindow();
    // Registered only after the base setup, because yearChanged uses the window handles.
    m_year.addView(this);
}

void TCashBookWindow::yearChanged(YearChange change)
{
    if (list == nullptr)
        return;
    switch (change) {
    case YearChange::VoucherCount:
        // The last index follows the new count: 12 vouchers give 11, and none gives -1.
        list->UpdateRange(m_year.vouchers().voucherCount() - 1L, true);
        break;
    case YearChange::VoucherRows:
        // A voucher may have moved: every row is painted again.
        invalidateRect(hWindow, nullptr, true);
        // The rows are painted by the child window, which has a handle and an update region of its
        // own, so it is invalidated as well.
        invalidateRect(list->hWindow, nullptr, true);
        break;
    }
}

void TCashBookWindow::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    // The flag is added to the style the base class has filled in; a plain assignment would lose
    // its bits.
    cls.style |= CS_BYTEALIGNWINDOW;
    cls.iconId = icon::RecordWindow;
    cls.instance = programInstance();
}

void TCashBookWindow::sized(TMessage& m)
{
    // An MDI child has to pass WM_SIZE on to the default procedure, which handles maximizing and
    // restoring. The client area is read after that, and the list gets what the caption strip
    // leaves of its height.
    m.result = defaultProcessing(m.message, m.wParam, m.lParam);
    const Rect client = getClientRect(hWindow);
    moveWindow(caption->hWindow, 0, 0, client.right, TCap::kHeight, true);
    moveWindow(list->hWindow, 0, TCap::kHeight, client.right, client.bottom - TCap::kHeight, true);
}

void TCashBookWindow::focused(TMessage& m)
{
    m.result = defaultProcessing(m.message, m.wParam, m.lParam);
    const Hwnd main = TListWindow::mainWindowHandle();
    // Without a main window there is nothing to switch. This handler only enables; losing the
    // focus is not handled in this class.
    if (main == 0)
        return;
    for (int id : kVoucherButtons)
        enableWindow(getDlgItem(main, id), true);
    if (Hmenu menu = getMenu(main); menu != nullptr)
        for (unsigned id : kVoucherCommands)
            enableMenuItem(menu, id, MF_ENABLED);
}

} // namespace ldg
