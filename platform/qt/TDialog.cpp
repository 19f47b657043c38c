// ObjectWindows-like dialogs over the layer's dialog procedure.
#include "platform/qt/TDialog.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"

namespace ldg::plat {

// Ties a dialog object to a dialog window made from a template. Both execute and create pass a
// callback that stores the window handle and hands the message to dispatch, which tries bound
// message handlers, then bound commands, then the built-in OK and Cancel. Closing goes through
// closeWindow, which records the result and ends the dialog. The object must outlive its window,
// because the callback captures it.
TDialog::TDialog(TWindow* parent, int resourceId, Hinstance module)
    : TDialog(parent != nullptr ? parent->hWindow : 0, resourceId, module)
{
}

TDialog::TDialog(Hwnd owner, int resourceId, Hinstance module)
    : m_owner(owner), m_resourceId(resourceId), m_module(module)
{
}

TDialog::~TDialog()
{
    // Destroys a modeless window that still exists; a modal one is left to dialogBox, which made
    // it.
    if (hWindow != 0 && isWindow(hWindow) && !m_modal)
        destroyWindow(hWindow);
}

int TDialog::execute()
{
    m_modal = true;
    m_result = dialogBox(m_module, m_resourceId, m_owner,
                         [this](Hwnd dlg, MsgId m, WParam w, LParam l, MsgResult& r) {
                             // Set with each message, because setupWindow and the handlers need
                             // the handle while dialogBox has not yet returned.
                             hWindow = dlg;
                             return dispatch(m, w, l, r);
                         });
    hWindow = 0;
    return m_result;
}

bool TDialog::create()
{
    m_modal = false;
    const Hwnd dlg = createDialog(m_module, m_resourceId, m_owner,
                                  [this](Hwnd h, MsgId m, WParam w, LParam l, MsgResult& r) {
                                      hWindow = h;
                                      return dispatch(m, w, l, r);
                                  });
    hWindow = dlg;
    return dlg != 0;
}

bool TDialog::dispatch(MsgId message, WParam wParam, LParam lParam, MsgResult& result)
{
    if (auto it = m_messages.find(message); it != m_messages.end()) {
        TMessage msg{message, wParam, lParam, 0};
        // A handler that returns false lets the message go on to the built-in handling. One bound
        // to WM_INITDIALOG that returns true therefore keeps setupWindow from running.
        if (it->second(msg)) {
            result = msg.result;
            return true;
        }
    }
    switch (message) {
    case WM_INITDIALOG:
        setupWindow();
        result = 1;
        return true;
    case WM_COMMAND: {
        const int id = loWord(wParam);
        // The control id is the low word of wParam and the notification code the high word of
        // lParam: 0x00020000 there means code 2.
        const unsigned code = hiWord(static_cast<std::uintptr_t>(lParam));
        // Bound commands come before the built-in ids, so a handler bound to IDOK replaces ok()
        // and its close check, and has to close the dialog itself.
        if (auto it = m_commands.find(id); it != m_commands.end()) {
            it->second(code);
            return true;
        }
        if (id == IDOK) {
            ok();
            return true;
        }
        if (id == IDCANCEL) {
            cancel();
            return true;
        }
        return false;
    }
    case WM_NCDESTROY:
        // Clearing the handle keeps the destructor from destroying the window again; returning
        // false leaves the message to default processing.
        hWindow = 0;
        return false;
    default:
        return false;
    }
}

void TDialog::ok()
{
    if (canClose())
        closeWindow(IDOK);
}

void TDialog::cancel()
{
    closeWindow(IDCANCEL);
}

void TDialog::closeWindow(int result)
{
    m_result = result;
    if (hWindow != 0)
        endDialog(hWindow, result);
}

MsgResult TDialog::sendItemMessage(int id, MsgId message, WParam wParam, LParam lParam) const
{
    return sendDlgItemMessage(hWindow, id, message, wParam, lParam);
}

std::string TDialog::itemText(int id) const
{
    return getDlgItemText(hWindow, id);
}

void TDialog::setItemText(int id, const std::string& text) const
{
    setDlgItemText(hWindow, id, text);
}

} // namespace ldg::plat
