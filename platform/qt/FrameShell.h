// The Qt top-level of an overlapped window: its menu bar above the client
// widget; closing it asks the window (WM_SYSCOMMAND SC_CLOSE) instead.
#pragma once

#include "platform/qt/WinTypes.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace ldg::plat {

class FrameShell : public QWidget {
public:
    FrameShell(Hwnd hwnd, QWidget* client);
    // Replaces the menu bar; nullptr removes it.
    void setMenuBar(QMenuBar* bar);
    QMenuBar* menuBar() const { return m_bar; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keys while no window of ours has the focus go to the focus window or
    // to this one, so the accelerators work in an empty frame too.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Hwnd m_hwnd;
    QVBoxLayout* m_layout;
    QPointer<QMenuBar> m_bar;
};

} // namespace ldg::plat
