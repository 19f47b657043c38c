// The Qt frame of an MDI child (caption, icon, system menu, minimise and
// maximise); closing it asks the window (WM_SYSCOMMAND SC_CLOSE) instead.
#pragma once

#include "platform/qt/WinTypes.h"

#include <QMdiSubWindow>

namespace ldg::plat {

class MdiChildFrame : public QMdiSubWindow {
public:
    explicit MdiChildFrame(Hwnd hwnd);
    Hwnd hwnd() const { return m_hwnd; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Minimising hides the client widget: the window hears of it by WM_SIZE.
    void changeEvent(QEvent* event) override;

private:
    Hwnd m_hwnd;
};

} // namespace ldg::plat
