// The message queue and its pump.
#include "platform/qt/MessageLoop.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace ldg::plat {

MessageLoop& MessageLoop::instance()
{
    static MessageLoop loop;
    return loop;
}

MsgResult MessageLoop::send(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr || rec->proc == nullptr)
        return 0;
    return rec->proc(hwnd, message, wParam, lParam);
}

bool MessageLoop::post(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    if (hwnd != 0 && WindowTable::instance().find(hwnd) == nullptr)
        return false;
    m_queue.push_back(Entry{Msg{hwnd, message, wParam, lParam}, 0, 0});
    schedule();
    return true;
}

bool MessageLoop::postKey(Hwnd hwnd, unsigned virtualKey, unsigned character, unsigned modifiers)
{
    if (WindowTable::instance().find(hwnd) == nullptr)
        return false;
    if (virtualKey == 0) {
        // A character without a key code of ours (an umlaut): only WM_CHAR.
        m_queue.push_back(Entry{Msg{hwnd, WM_CHAR, character, 1}, 0, modifiers});
        schedule();
        return true;
    }
    const MsgId id = (modifiers & ACC_ALT) != 0 ? WM_SYSKEYDOWN : WM_KEYDOWN;
    m_queue.push_back(Entry{Msg{hwnd, id, virtualKey, 1}, character, modifiers});
    schedule();
    return true;
}

void MessageLoop::postQuit(int exitCode)
{
    m_exitCode = exitCode;
    m_queue.push_back(Entry{Msg{0, WM_QUIT, static_cast<WParam>(exitCode), 0}, 0, 0});
    schedule();
}

void MessageLoop::ensureTimers()
{
    if (m_pumper != nullptr)
        return;
    ensureApplication();
    m_pumper = new QObject(QCoreApplication::instance());
    // The idle hook also runs while nothing at all happens.
    auto* idle = new QTimer(m_pumper);
    idle->setInterval(250);
    QObject::connect(idle, &QTimer::timeout, m_pumper, [this] {
        if (m_queue.empty() && !m_draining)
            runIdle();
    });
    idle->start();
}

void MessageLoop::schedule()
{
    ensureTimers();
    m_paintsPending = true;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, m_pumper, [this] {
        m_scheduled = false;
        if (!m_draining)
            drain();
    });
}

void MessageLoop::setAccelerators(Haccel table, Hwnd target)
{
    m_accel = table;
    m_accelTarget = target;
}

bool MessageLoop::translateAccelerator(const Msg& msg, unsigned modifiers)
{
    if (m_accel == nullptr || (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN))
        return false;
    unsigned command = 0;
    if (!m_accel->lookup(static_cast<unsigned>(msg.wParam), modifiers, command))
        return false;
    const Hwnd target = m_accelTarget != 0 ? m_accelTarget : msg.hwnd;
    // A disabled window (the owner of a modal dialog) takes no keys.
    if (!isWindowEnabled(target))
        return false;
    send(target, WM_COMMAND, command, makeLong(0, 1));
    return true;
}

void MessageLoop::dispatch(const Entry& entry)
{
    const Msg& msg = entry.msg;
    const bool key = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN || msg.message == WM_CHAR;
    if (key)
        m_keyModifiers = entry.modifiers;
    if (key && m_keyFilter != nullptr && m_keyFilter(msg, entry.character, entry.modifiers)) {
        m_keyModifiers = 0;
        return;
    }
    if (translateAccelerator(msg, entry.modifiers)) {
        m_keyModifiers = 0;
        return;
    }
    send(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    if (entry.character != 0)
        send(msg.hwnd, WM_CHAR, entry.character, msg.lParam);
    m_keyModifiers = 0;
}

bool MessageLoop::drain()
{
    // A nested loop (a modal dialog's) drains inside an outer drain.
    const bool outer = m_draining;
    m_draining = true;
    bool alive = true;
    while (!m_queue.empty()) {
        Entry e = m_queue.front();
        m_queue.pop_front();
        if (e.msg.message == WM_QUIT) {
            m_quit = true;
            alive = false;
            break;
        }
        dispatch(e);
    }
    if (alive)
        deliverPaints();
    m_draining = outer;
    if (!m_queue.empty())
        schedule();
    else if (alive && !outer)
        runIdle();
    return alive;
}

bool MessageLoop::pump(bool longLoop)
{
    ensureTimers();
    // A long loop pumps after every record; asking the system for input and
    // expose events each time would cost more than the record, so there it
    // is done every few milliseconds, as alive as a person can tell. The
    // clock itself is read every 16th call only.
    bool qtEvents = true;
    if (longLoop) {
        qtEvents = false;
        if ((++m_pumpCalls & 15) == 1) {
            const auto now = std::chrono::steady_clock::now();
            qtEvents = now - m_lastQtEvents >= std::chrono::milliseconds(5);
        }
    }
    if (qtEvents) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_lastQtEvents = std::chrono::steady_clock::now();
    }
    if (m_draining || longLoop) {
        // From inside a handler, or a long loop: dispatch what waits, in
        // order; the idle hook is for the main loop only.
        while (!m_queue.empty()) {
            Entry e = m_queue.front();
            m_queue.pop_front();
            if (e.msg.message == WM_QUIT) {
                m_quit = true;
                return false;
            }
            dispatch(e);
        }
        deliverPaints();
        return true;
    }
    return drain();
}

int MessageLoop::run()
{
    ensureTimers();
    while (!m_quit) {
        if (m_queue.empty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        drain();
    }
    m_quit = false;
    return m_exitCode;
}

void MessageLoop::runIdle()
{
    if (m_idle)
        m_idle();
}

void MessageLoop::deliverPaints()
{
    if (!m_paintsPending)
        return;
    m_paintsPending = false;
    WindowTable& table = WindowTable::instance();
    for (Hwnd h : table.all()) {
        WindowRecord* rec = table.find(h);
        if (rec == nullptr || rec->destroying || rec->updateRegion.isEmpty()
            || (rec->style & WS_VISIBLE) == 0)
            continue;
        send(h, WM_PAINT, 0, 0);
        // A procedure that does not validate is not asked again and again.
        if ((rec = table.find(h)) != nullptr)
            rec->updateRegion = QRegion();
    }
}

MsgResult sendMessage(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    return MessageLoop::instance().send(hwnd, message, wParam, lParam);
}

bool postMessage(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    return MessageLoop::instance().post(hwnd, message, wParam, lParam);
}

void postQuitMessage(int exitCode)
{
    MessageLoop::instance().postQuit(exitCode);
}

bool pumpMessages()
{
    return MessageLoop::instance().pump(false);
}

bool pumpLongLoop()
{
    return MessageLoop::instance().pump(true);
}

std::uint32_t tickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace ldg::plat
