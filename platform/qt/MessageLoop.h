// The message loop: synchronous send, the queue of posted messages (our own,
// delivered in order, pumped from the Qt event loop), paint messages made
// from invalid regions when nothing else waits, the idle hook, accelerator
// translation and the quit message.
#pragma once

#include "platform/qt/WinMessages.h"
#include "platform/qt/WinTypes.h"

#include <chrono>
#include <deque>
#include <functional>

class QObject;

namespace ldg::plat {

class MessageLoop {
public:
    static MessageLoop& instance();

    MsgResult send(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);
    bool post(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);
    void postQuit(int exitCode);

    // Fetches and dispatches what waits (posted messages, then paints), then
    // returns. Returns false once the quit message was fetched.
    // `longLoop`: called after every record of a long operation.
    bool pump(bool longLoop);
    // Runs until the quit message; returns its exit code.
    int run();
    bool quitPosted() const { return m_quit; }
    void resetQuit() { m_quit = false; }
    bool hasPending() const { return !m_queue.empty(); }

    // Called when the queue has run empty; return true to be called again soon.
    void setIdleHook(std::function<bool()> hook) { m_idle = std::move(hook); }
    void runIdle();

    // Key-down messages are checked against the table first and become
    // WM_COMMAND to the target window. Either may be swapped at any time.
    void setAccelerators(Haccel table, Hwnd target);
    Haccel accelerators() const { return m_accel; }
    bool translateAccelerator(const Msg& msg, unsigned modifiers);

    // Paint messages for every window with an invalid region.
    void deliverPaints();
    // Makes sure the queue gets pumped from the Qt event loop.
    void schedule();

    // A key-down posted together with the character it types: the character
    // follows as WM_CHAR unless an accelerator took the key.
    // modifiers: the ACC_SHIFT / ACC_CONTROL / ACC_ALT bits held with the key.
    bool postKey(Hwnd hwnd, unsigned virtualKey, unsigned character, unsigned modifiers);
    // The ACC_* modifiers of the key message being dispatched.
    unsigned keyModifiers() const { return m_keyModifiers; }

    // Sees every key message (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR) before the
    // accelerators; returns true when it took the key (dialog navigation).
    using KeyFilter = bool (*)(const Msg& msg, unsigned character, unsigned modifiers);
    void setKeyFilter(KeyFilter filter) { m_keyFilter = filter; }

private:
    MessageLoop() = default;
    struct Entry {
        Msg msg;
        unsigned character = 0;
        unsigned modifiers = 0;
    };
    void dispatch(const Entry& entry);
    bool drain();
    void ensureTimers();
    std::deque<Entry> m_queue;
    std::function<bool()> m_idle;
    Haccel m_accel = nullptr;
    Hwnd m_accelTarget = 0;
    bool m_quit = false;
    int m_exitCode = 0;
    bool m_scheduled = false;
    // Set by every schedule (each invalidation schedules), so the walk over
    // all windows for paints is skipped when nothing can be waiting.
    bool m_paintsPending = false;
    // When Qt's own events were last fetched by the pump.
    std::chrono::steady_clock::time_point m_lastQtEvents{};
    unsigned m_pumpCalls = 0;
    QObject* m_pumper = nullptr;
    bool m_draining = false;
    unsigned m_keyModifiers = 0;
    KeyFilter m_keyFilter = nullptr;
};

MsgResult sendMessage(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);
bool postMessage(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);
void postQuitMessage(int exitCode);
// Dispatch what waits and return.
bool pumpMessages();
// The same after each record of a long loop: the program's own messages
// every time, the system's input every few milliseconds.
bool pumpLongLoop();
// Milliseconds since an arbitrary start, as a 32-bit count.
std::uint32_t tickCount();

} // namespace ldg::plat
