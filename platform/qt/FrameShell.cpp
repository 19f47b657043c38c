// Top-level shell of overlapped windows.
#include "platform/qt/FrameShell.h"

#include "platform/qt/HostWidget.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowTable.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace ldg::plat {

// Stacks an optional menu bar over the client widget, which takes all the remaining height, and
// hands closing and stray keys on to the emulated window as messages.
FrameShell::FrameShell(Hwnd hwnd, QWidget* client) : m_hwnd(hwnd), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    client->setParent(this);
    m_layout->addWidget(client, 1);
}

void FrameShell::setMenuBar(QMenuBar* bar)
{
    if (m_bar == bar)
        return;
    if (m_bar != nullptr) {
        m_layout->removeWidget(m_bar.data());
        m_bar->hide();
        // Without a parent the old bar is no longer destroyed along with this shell.
        m_bar->setParent(nullptr);
    }
    m_bar = bar;
    if (m_bar != nullptr) {
        m_bar->setParent(this);
        m_layout->insertWidget(0, m_bar.data());
        m_bar->show();
    }
}

void FrameShell::closeEvent(QCloseEvent* event)
{
    // Refused first, so that Qt does not hide the widget; the window decides. One already being
    // destroyed is not asked again.
    event->ignore();
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    if (rec != nullptr && !rec->destroying)
        sendMessage(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

} // namespace ldg::plat

namespace ldg::plat {

void FrameShell::keyPressEvent(QKeyEvent* event)
{
    const Hwnd focus = getFocus();
    postKeyEvent(focus != 0 ? focus : m_hwnd, event);
}

bool FrameShell::focusNextPrevChild(bool)
{
    // Keeps Qt from using Tab to move the focus, so the key arrives in keyPressEvent.
    return false;
}

} // namespace ldg::plat
