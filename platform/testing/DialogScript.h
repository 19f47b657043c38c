// Test support: answers modal dialogs and message boxes without a person.
// While enabled, each modal dialog that opens runs the batch of actions
// queued for its template number (set a text, check a button, select list
// items, press a button, or any function), and each message box presses the
// next queued answer. A dialog or box left unanswered calls the unanswered
// handler (by default: print and abort) and then ends with Cancel (or No,
// or OK), so a test never hangs.
#pragma once

#include "platform/qt/ModalHook.h"
#include "platform/qt/WinTypes.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ldg::plat {

class DialogScript : public ModalHook {
public:
    using Action = std::function<void(Hwnd dlg)>;

    struct BoxRecord {
        std::string caption;
        std::string text;
        unsigned flags = 0;
        int pressed = 0;
    };

    static DialogScript& instance();

    void enable()
    {
        m_enabled = true;
        setModalHook(this);
    }
    // Disables and forgets everything queued and recorded.
    void reset();
    bool enabled() const { return m_enabled; }

    // One batch per opening of the dialog, in order.
    void onDialog(int templateId, std::vector<Action> actions);
    void answerMessageBox(int button) { m_answers.push_back(button); }
    void setUnansweredHandler(std::function<void(const std::string&)> handler) { m_unanswered = std::move(handler); }

    const std::vector<int>& openedDialogs() const { return m_opened; }
    const std::vector<BoxRecord>& messageBoxes() const { return m_boxes; }
    bool allUsed() const;

    // Actions.
    static Action setText(int id, const std::string& text);
    static Action check(int id, bool on);
    // Selects the item (single selection: makes it the current one) and
    // notifies the dialog as a user's choice would.
    static Action selectIndex(int id, int index);
    static Action selectString(int id, const std::string& prefix);
    static Action press(int id);

    // Called by the layer: the modal dialog is up and shown; false when
    // nothing was queued for it.
    bool dialogOpened(Hwnd dlg, int templateId) override;
    // Called by the layer for a message box; returns true when answered.
    bool boxOpened(Hwnd box, const std::string& caption, const std::string& text, unsigned flags) override;
    void boxClosed(int pressed) override;
    void unanswered(const std::string& what) override;

private:
    bool m_enabled = false;
    std::map<int, std::deque<std::vector<Action>>> m_batches;
    std::deque<int> m_answers;
    std::vector<int> m_opened;
    std::vector<BoxRecord> m_boxes;
    std::function<void(const std::string&)> m_unanswered;
};

} // namespace ldg::plat
