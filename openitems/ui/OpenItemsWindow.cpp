// TOpenItemsWindow: children, layout, keys, focus and the closing sequence.
#include "openitems/ui/OpenItemsWindow.h"

#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/MessagePump.h"
#include "common/ui/YesNoDialog.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/ui/OpenItemCommands.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"

namespace ldg {

using namespace plat;

TOpenItemsWindow::TOpenItemsWindow(FrameHost& host, const std::string& title)
    : TWindow(&host.window(), title), m_host(host)
{
    // Rows count from 0, so the list takes the last index and not the number of records: five
    // items give 4, an empty list gives -1.
    const long count = host.openItems().items().countOpenItems();
    caption = new TOpCap(this, "", host.captionBitmaps());
    list = new TOpenItemsList(this, host.openItems().items(), count - 1);
    list->setPositionCallback(host.positionReadout());
    list->UpdateRange(count - 1, false);

    bindMessage(WM_SIZE, [this](TMessage& m) { sized(m); });
    bindMessage(WM_KEYDOWN, [this](TMessage& m) { list->HandleKey(static_cast<int>(m.wParam)); });
    bindMessage(WM_SETFOCUS, [](TMessage&) { toolbarForOpenItems(TListWindow::mainWindowHandle()); });
    bindMessage(WM_CLOSE, [this](TMessage&) { closing(); });
}

void TOpenItemsWindow::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    cls.style |= CS_BYTEALIGNWINDOW;
    cls.iconId = icon::RecordWindow;
    cls.instance = programInstance();
}

void TOpenItemsWindow::toolbarForOpenItems(Hwnd main)
{
    // Without a main window there are no buttons to switch.
    if (main == 0)
        return;
    for (int id : {toolbar::Statistics, toolbar::OpenYear, toolbar::CloseYear, toolbar::ChangeVoucher})
        enableWindow(getDlgItem(main, id), false);
    for (int id : {toolbar::NewVoucher, toolbar::CancelVoucher, toolbar::SearchVoucher})
        enableWindow(getDlgItem(main, id), true);
}

// Default processing comes first, since an MDI child depends on it to keep track of being
// maximized or restored. Then the caption takes its fixed height across the full width and the
// rows get what is left below it.
void TOpenItemsWindow::sized(TMessage& m)
{
    m.result = defaultProcessing(m.message, m.wParam, m.lParam);
    const Rect client = getClientRect(hWindow);
    moveWindow(caption->hWindow, 0, 0, client.right, TOpCap::kHeight, true);
    moveWindow(list->hWindow, 0, TOpCap::kHeight, client.right, client.bottom - TOpCap::kHeight, true);
}

// Up to the clearing of the list every return leaves the window open and the mode unchanged; after
// that the sequence runs through to the end.
void TOpenItemsWindow::closing()
{
    OpenItemData& data = m_host.openItems();
    if (data.isModified()) {
        TYesNoDialog question(&m_host.window(), dlg::SaveOpenItems);
        const int answer = question.execute();
        // Anything but a clear Yes or No counts as cancel.
        if (answer != ctl::savePrompt::Yes && answer != ctl::savePrompt::No)
            return;
        if (answer == ctl::savePrompt::Yes) {
            const int status = saveOpenItems(m_host);
            processState().lastStatus = static_cast<int16_t>(status);
            // Here 1 means success, and other values are the number of the message to show. The
            // modified flag stays set after a failure, so the next attempt to close asks again.
            if (status != 1) {
                errorBox(m_host.window().hWindow, programInstance(), status, "Ledgora");
                return;
            }
            ldg::pumpMessages();
        }
        // Reached after a successful save and after No; in the second case the changes are dropped
        // with the list below.
        data.setModified(false);
    }
    // List and mode are reset before the menu and the command states are updated, so that the
    // update finds open-items mode already ended.
    data.items().clear();
    processState().openItemsMode = 0;
    m_host.useOpenItemsMenu(false);
    m_host.commandStatesChanged();
    // The cash book window may have been destroyed while this one was open, so the stored handle
    // is checked before use. It has to be visible and enabled before it can take the focus.
    if (cashBookHandle != 0 && isWindow(cashBookHandle)) {
        showWindow(cashBookHandle, SW_SHOW);
        moveWindow(cashBookHandle, 0, 0, 1, 1, true);
        enableWindow(cashBookHandle, true);
        setFocus(cashBookHandle);
    }
    // Fetched before destroyWindow, so that the last line needs no member of this object. The
    // cascade command comes after the destruction, when this window is no longer among those to
    // arrange.
    const Hwnd main = m_host.window().hWindow;
    destroyWindow(hWindow);
    sendMessage(main, WM_COMMAND, cmd::Cascade, 0);
}

} // namespace ldg
