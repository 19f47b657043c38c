// The message queue and its pump.
#include "platform/qt/MessageLoop.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/WinStyles.h"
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

bool MessageLoop::pump()
{
    ensureTimers();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (m_draining) {
        // Called from inside a handler: dispatch what waits, in order.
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
    return MessageLoop::instance().pump();
}

std::uint32_t tickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace ldg::plat
