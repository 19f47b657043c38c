// The Qt widget of one window's client area: shows the window's surface,
// owns its scroll bars, and turns Qt input into posted messages.
#pragma once

#include "platform/qt/WinTypes.h"

#include <QWidget>

class QKeyEvent;
class QScrollBar;

namespace ldg::plat {

// Posts a key press as WM_KEYDOWN (and its character) to the window.
void postKeyEvent(Hwnd hwnd, const QKeyEvent* event);

class HostWidget : public QWidget {
public:
    HostWidget(Hwnd hwnd, QWidget* parent);

    Hwnd hwnd() const { return m_hwnd; }
    void createScrollBars(bool vertical, bool horizontal);
    // Shows or hides the bars by their ranges and fits the surface to the
    // client area; sends WM_SIZE when the client size changed.
    void relayout();
    QSize clientSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab belongs to the program (dialog navigation), not to Qt's focus chain.
    bool focusNextPrevChild(bool next) override;

private:
    void postMouse(std::uint32_t message, QMouseEvent* event);
    void scrollAction(bool vertical, int action);
    void thumbReleased(bool vertical);

    Hwnd m_hwnd;
    QScrollBar* m_vbar = nullptr;
    QScrollBar* m_hbar = nullptr;
};

} // namespace ldg::plat
