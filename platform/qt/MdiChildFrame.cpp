// Qt frame of MDI children.
#include "platform/qt/MdiChildFrame.h"

#include "platform/qt/MessageLoop.h"
#include "platform/qt/WindowTable.h"

#include <QCloseEvent>

namespace ldg::plat {

// Passes closing and minimising of the Qt frame on to its window as messages, unless the window is
// gone or being destroyed. Qt must not delete the frame on closing.
MdiChildFrame::MdiChildFrame(Hwnd hwnd) : m_hwnd(hwnd)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void MdiChildFrame::closeEvent(QCloseEvent* event)
{
    // Refused in Qt, so the frame stays until the window acts on SC_CLOSE.
    event->ignore();
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    if (rec != nullptr && !rec->destroying)
        sendMessage(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

} // namespace ldg::plat

namespace ldg::plat {

void MdiChildFrame::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    if (rec != nullptr && !rec->destroying && rec->created)
        sendMessage(m_hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
}

} // namespace ldg::plat
