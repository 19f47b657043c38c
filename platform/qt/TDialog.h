// The ObjectWindows-like dialog: an object behind a dialog made from a
// template of a module, run modally (execute) or modeless (create), with
// set-up once the controls exist, OK / Cancel with a close check, and
// handlers bound by control id (with the notification code) or message.
#pragma once

#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace ldg::plat {

class TDialog {
public:
    // Called with the notification code (BN_CLICKED, LBN_DBLCLK, EN_CHANGE, ...).
    using CommandHandler = std::function<void(unsigned notifyCode)>;
    using MessageHandler = std::function<bool(TMessage&)>;

    TDialog(TWindow* parent, int resourceId, Hinstance module = programInstance());
    TDialog(Hwnd owner, int resourceId, Hinstance module = programInstance());
    virtual ~TDialog();
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;

    // Modal: the result (IDOK, IDCANCEL, a button id), -1 when it could not be made.
    int execute();
    // Modeless: false when it could not be made.
    bool create();

    // After the controls exist, before the dialog shows.
    virtual void setupWindow() {}
    virtual bool canClose() { return true; }
    // IDOK: the close check, then the end with IDOK. IDCANCEL: the end with IDCANCEL.
    virtual void ok();
    virtual void cancel();
    void closeWindow(int result);

    Hwnd hWindow = 0;
    int resourceId() const { return m_resourceId; }
    int result() const { return m_result; }
    Hwnd item(int id) const { return getDlgItem(hWindow, id); }
    MsgResult sendItemMessage(int id, MsgId message, WParam wParam = 0, LParam lParam = 0) const;
    std::string itemText(int id) const;
    void setItemText(int id, const std::string& text) const;

protected:
    void bindCommand(int id, CommandHandler handler) { m_commands[id] = std::move(handler); }
    // Returns true when it handled the message (with the answer in result).
    void bindMessage(MsgId message, MessageHandler handler) { m_messages[message] = std::move(handler); }

private:
    bool dispatch(MsgId message, WParam wParam, LParam lParam, MsgResult& result);

    Hwnd m_owner;
    int m_resourceId;
    Hinstance m_module;
    int m_result = 0;
    bool m_modal = false;
    std::unordered_map<int, CommandHandler> m_commands;
    std::unordered_map<MsgId, MessageHandler> m_messages;
};

} // namespace ldg::plat
