// The dialog and message-box script of tests.
#include "platform/testing/DialogScript.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace ldg::plat {

DialogScript& DialogScript::instance()
{
    static DialogScript script;
    return script;
}

void DialogScript::reset()
{
    m_enabled = false;
    // Unhooks only while this script is still the installed hook, so a hook set by someone else in
    // the meantime stays in place.
    if (modalHook() == this)
        setModalHook(nullptr);
    m_batches.clear();
    m_answers.clear();
    m_opened.clear();
    m_boxes.clear();
    m_unanswered = nullptr;
}

void DialogScript::onDialog(int templateId, std::vector<Action> actions)
{
    // Batches of one template queue up: the first onDialog() call serves its first opening, the
    // second call the next one.
    m_batches[templateId].push_back(std::move(actions));
}

bool DialogScript::allUsed() const
{
    // dialogOpened() leaves an emptied queue in the map, so each queue has to be looked at; the
    // map's own size says nothing about unused batches.
    for (const auto& [id, batches] : m_batches)
        if (!batches.empty())
            return false;
    return m_answers.empty();
}

DialogScript::Action DialogScript::setText(int id, const std::string& text)
{
    // Captures by value, because the action runs only when the dialog opens, by which time the
    // caller's string may be gone.
    return [id, text](Hwnd dlg) { setDlgItemText(dlg, id, text); };
}

DialogScript::Action DialogScript::check(int id, bool on)
{
    return [id, on](Hwnd dlg) {
        const Hwnd h = getDlgItem(dlg, id);
        if (on)
            sendMessage(h, BM_CLICK, 0, 0);   // radio buttons uncheck their group
        // Reads the state back after the click, since a click on a button that was already on may
        // have turned it off. A toggling check box at 1 with `on` true goes to 0, differs from 1,
        // and the second click restores it. With `on` false the only click is this one, made when
        // the button is set.
        if (sendMessage(h, BM_GETCHECK, 0, 0) != (on ? 1 : 0))
            sendMessage(h, BM_CLICK, 0, 0);
    };
}

namespace {

// Windows sends no selection notification when a program sets the selection by message, so the
// dialog is told here. A list box without LBS_NOTIFY stays silent, as it would for a user.
void notifySelection(Hwnd dlg, int id)
{
    const Hwnd h = getDlgItem(dlg, id);
    const std::string cls = getClassName(h);
    const auto style = static_cast<std::uint32_t>(getWindowLong(h, GWL_STYLE));
    if (cls == "COMBOBOX" || cls == "ComboBox")
        sendMessage(dlg, WM_COMMAND, static_cast<WParam>(id), makeLong(h, CBN_SELCHANGE));
    else if ((style & LBS_NOTIFY) != 0)
        sendMessage(dlg, WM_COMMAND, static_cast<WParam>(id), makeLong(h, LBN_SELCHANGE));
}

bool isCombo(Hwnd h)
{
    std::string cls = getClassName(h);
    // Compares in upper case so that any spelling of the class name matches; the unsigned char
    // cast keeps characters above 127 from reaching toupper() as negative values.
    for (char& c : cls)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return cls == "COMBOBOX";
}

} // namespace

DialogScript::Action DialogScript::selectIndex(int id, int index)
{
    return [id, index](Hwnd dlg) {
        const Hwnd h = getDlgItem(dlg, id);
        const auto style = static_cast<std::uint32_t>(getWindowLong(h, GWL_STYLE));
        // The three kinds of list take different messages. LB_SETSEL adds the item to a multiple
        // selection without clearing the others, so two selectIndex() actions leave both items
        // selected.
        if (isCombo(h))
            sendMessage(h, CB_SETCURSEL, static_cast<WParam>(index), 0);
        else if ((style & LBS_MULTIPLESEL) != 0)
            sendMessage(h, LB_SETSEL, 1, index);
        else
            sendMessage(h, LB_SETCURSEL, static_cast<WParam>(index), 0);
        notifySelection(dlg, id);
    };
}

DialogScript::Action DialogScript::selectString(int id, const std::string& prefix)
{
    return [id, prefix](Hwnd dlg) {
        const Hwnd h = getDlgItem(dlg, id);
        const MsgId msg = isCombo(h) ? CB_SELECTSTRING : LB_SELECTSTRING;
        // Starting at -1 searches from the first item. The pointer stays valid because the lambda
        // holds its own copy of the prefix.
        sendMessage(h, msg, static_cast<WParam>(-1), reinterpret_cast<LParam>(prefix.c_str()));
        notifySelection(dlg, id);
    };
}

DialogScript::Action DialogScript::press(int id)
{
    return [id](Hwnd dlg) {
        const Hwnd h = getDlgItem(dlg, id);
        // An id with no control behind it, such as a menu command, goes to the dialog directly as
        // WM_COMMAND.
        if (h != 0)
            sendMessage(h, BM_CLICK, 0, 0);
        else
            sendMessage(dlg, WM_COMMAND, static_cast<WParam>(id), 0);
    };
}

bool DialogScript::dialogOpened(Hwnd dlg, int templateId)
{
    // Recorded before the queue is checked, so openedDialogs() also lists dialogs that had no
    // answer.
    m_opened.push_back(templateId);
    auto it = m_batches.find(templateId);
    if (it == m_batches.end() || it->second.empty()) {
        unanswered("dialog " + std::to_string(templateId) + " opened without a queued answer");
        return false;
    }
    // Takes the batch off the queue before running it: an action may open the same template again,
    // and that nested call must find the next batch, not this one.
    std::vector<Action> batch = std::move(it->second.front());
    it->second.pop_front();
    for (const Action& a : batch) {
        // An action such as press() can destroy the dialog; the rest of the batch is then dropped.
        if (!isWindow(dlg))
            break;
        a(dlg);
    }
    return true;
}

bool DialogScript::boxOpened(Hwnd box, const std::string& caption, const std::string& text, unsigned flags)
{
    // The record starts with `pressed` at 0 and boxClosed() fills it in later.
    m_boxes.push_back(BoxRecord{caption, text, flags, 0});
    if (m_answers.empty()) {
        unanswered("message box \"" + caption + "\": \"" + text + "\" without a queued answer");
        return false;
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    const Hwnd button = getDlgItem(box, answer);
    if (button == 0) {
        unanswered("message box \"" + caption + "\" has no button " + std::to_string(answer));
        return false;
    }
    sendMessage(button, BM_CLICK, 0, 0);
    return true;
}

void DialogScript::boxClosed(int pressed)
{
    if (!m_boxes.empty())
        m_boxes.back().pressed = pressed;
}

void DialogScript::unanswered(const std::string& what)
{
    // With a handler set, control returns to the caller, which then reports false; without one the
    // program ends here.
    if (m_unanswered) {
        m_unanswered(what);
        return;
    }
    std::fprintf(stderr, "DialogScript: %s\n", what.c_str());
    std::abort();
}

} // namespace ldg::plat
