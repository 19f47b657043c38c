// Client widget of a window: surface display, scroll bars, input to messages.
#include "platform/qt/HostWidget.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/DeviceContext.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace ldg::plat {

namespace {

// Shows a window's surface image in a Qt widget and turns Qt input into window messages. Mouse,
// wheel and key events are posted for later, while scroll bar actions and size changes are sent at
// once and so run the window's handler inside the call. The state lives in the WindowRecord, which
// is looked up by handle each time it is needed, because the window may be gone. relayout settles
// the scroll bars and client size, and fitSurface brings the image to that size when it is next
// needed.
unsigned keyState(const QMouseEvent* e)
{
    unsigned k = 0;
    if ((e->buttons() & Qt::LeftButton) != 0)
        k |= MK_LBUTTON;
    if ((e->buttons() & Qt::RightButton) != 0)
        k |= MK_RBUTTON;
    if ((e->modifiers() & Qt::ShiftModifier) != 0)
        k |= MK_SHIFT;
    if ((e->modifiers() & Qt::ControlModifier) != 0)
        k |= MK_CONTROL;
    return k;
}

unsigned scrollCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return SB_ENDSCROLL;
    }
}

} // namespace

HostWidget::HostWidget(Hwnd hwnd, QWidget* parent) : QWidget(parent), m_hwnd(hwnd)
{
    // Tells Qt not to erase the widget before painting, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);   // focus moves only by setFocus, as the program says
}

void HostWidget::createScrollBars(bool vertical, bool horizontal)
{
    // The bars are stored in the window's record as well as here, so the record must exist before
    // this is called.
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    if (rec == nullptr)
        return;
    auto make = [this](Qt::Orientation o, bool isVertical) {
        auto* bar = new QScrollBar(o, this);
        // With tracking off the bar's value stays put during a drag and only its slider position
        // moves, which is why the handlers read sliderPosition.
        bar->setTracking(false);
        // The bar starts empty and hidden; relayout shows it once the record holds a range with
        // max above min.
        bar->setRange(0, 0);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, isVertical](int action) { scrollAction(isVertical, action); });
        connect(bar, &QAbstractSlider::sliderReleased, this,
                [this, isVertical] { thumbReleased(isVertical); });
        return bar;
    };
    if (vertical)
        rec->vscroll.bar = m_vbar = make(Qt::Vertical, true);
    if (horizontal)
        rec->hscroll.bar = m_hbar = make(Qt::Horizontal, false);
}

QSize HostWidget::clientSize() const
{
    int w = width();
    int h = height();
    // isHidden tells whether the bar itself was hidden, even while the window is not on screen
    // yet, so the size is right before the first show. A widget 200 wide with a visible bar of 16
    // gives 184.
    if (m_vbar != nullptr && !m_vbar->isHidden())
        w -= m_vbar->sizeHint().width();
    if (m_hbar != nullptr && !m_hbar->isHidden())
        h -= m_hbar->sizeHint().height();
    return QSize(std::max(w, 0), std::max(h, 0));
}

void HostWidget::relayout()
{
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    if (rec == nullptr)
        return;
    // Visibility has to be settled before clientSize is asked, because only bars that are not
    // hidden take space away.
    if (m_vbar != nullptr)
        m_vbar->setHidden(rec->vscroll.max <= rec->vscroll.min);
    if (m_hbar != nullptr)
        m_hbar->setHidden(rec->hscroll.max <= rec->hscroll.min);
    const QSize client = clientSize();
    if (m_vbar != nullptr)
        m_vbar->setGeometry(client.width(), 0, m_vbar->sizeHint().width(), client.height());
    if (m_hbar != nullptr)
        m_hbar->setGeometry(0, client.height(), client.width(), m_hbar->sizeHint().height());
    // With an unchanged size no repaint and no WM_SIZE follow. This also ends the recursion when a
    // WM_SIZE handler leads back here without changing the size.
    if (client == rec->surfaceSize)
        return;
    // A window is resized several times while it is made and arranged; the
    // pixels follow once, when they are next drawn or shown. A context held
    // meanwhile draws on the new size at once.
    rec->surfaceSize = client;
    if (!rec->openContexts.empty())
        fitSurface(rec);
    // A new size marks the whole client area for erasing and redrawing, not just the strip that
    // was added.
    rec->updateRegion = QRegion(0, 0, client.width(), client.height());
    rec->eraseNeeded = true;
    MessageLoop::instance().schedule();
    // While the window is still being created its size is recorded, but no WM_SIZE is sent.
    if (!rec->created)
        return;
    unsigned type = SIZE_RESTORED;
    if (rec->outer != nullptr && rec->outer->isMaximized())
        type = SIZE_MAXIMIZED;
    // Sent last, because the handler may destroy the window and rec must not be used afterwards.
    sendMessage(m_hwnd, WM_SIZE, type, makeLong(static_cast<unsigned>(client.width()),
                                                static_cast<unsigned>(client.height())));
}

void fitSurface(WindowRecord* rec)
{
    if (rec == nullptr || rec->surface.size() == rec->surfaceSize)
        return;
    // Open painters work on the image that is about to be replaced, so they have to be ended
    // first.
    for (DeviceContext* dc : rec->openContexts)
        dc->endPainter();
    QImage surface(rec->surfaceSize, QImage::Format_RGB32);
    // Old pixels keep their place at the top left. Growing from 100 to 150 wide leaves 50 white
    // columns on the right, and shrinking cuts pixels off.
    surface.fill(Qt::white);
    if (!rec->surface.isNull()) {
        // The inner block ends this painter before the image it paints on is moved into the
        // record.
        QPainter p(&surface);
        p.drawImage(0, 0, rec->surface);
    }
    rec->surface = std::move(surface);
}

void HostWidget::paintEvent(QPaintEvent*)
{
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    QPainter p(this);
    if (rec == nullptr) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    fitSurface(rec);
    p.drawImage(0, 0, rec->surface);
    // The corner where both bars meet belongs to neither the bars nor the surface, so it is filled
    // here.
    if (m_vbar != nullptr && !m_vbar->isHidden() && m_hbar != nullptr && !m_hbar->isHidden()) {
        const QSize c = clientSize();
        p.fillRect(c.width(), c.height(), width() - c.width(), height() - c.height(),
                   palette().window());
    }
}

void HostWidget::resizeEvent(QResizeEvent*)
{
    relayout();
}

void HostWidget::postMouse(std::uint32_t message, QMouseEvent* event)
{
    Hwnd target = m_hwnd;
    QPoint pos = event->position().toPoint();
    const Hwnd capture = WindowTable::instance().capture();
    // While another window has the mouse captured, the event goes to that window, with the
    // position converted to its client area through screen coordinates. If the capturing window
    // has no widget, the event stays with this one.
    if (capture != 0 && capture != m_hwnd) {
        if (QWidget* w = widgetOf(capture)) {
            target = capture;
            pos = w->mapFromGlobal(event->globalPosition().toPoint());
        }
    }
    // During a capture the position can be negative, so a handler has to read both halves as
    // signed values.
    postMessage(target, message, keyState(event),
                makeLong(static_cast<unsigned>(pos.x()), static_cast<unsigned>(pos.y())));
}

void HostWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        postMouse(WM_LBUTTONDOWN, event);
    else if (event->button() == Qt::RightButton)
        postMouse(WM_RBUTTONDOWN, event);
}

void HostWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        postMouse(WM_LBUTTONUP, event);
    else if (event->button() == Qt::RightButton)
        postMouse(WM_RBUTTONUP, event);
}

void HostWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only classes that ask for double-clicks get them; others see a press.
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    // Qt delivers the second press of a double-click only as this event. Classes without
    // CS_DBLCLKS must therefore get a button-down message here, or that click would be lost.
    const bool wants = rec != nullptr && (rec->classStyle & CS_DBLCLKS) != 0;
    if (event->button() == Qt::LeftButton)
        postMouse(wants ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, event);
    else if (event->button() == Qt::RightButton)
        postMouse(wants ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, event);
}

void HostWidget::mouseMoveEvent(QMouseEvent* event)
{
    postMouse(WM_MOUSEMOVE, event);
}

void HostWidget::wheelEvent(QWheelEvent* event)
{
    if (m_vbar == nullptr || m_vbar->isHidden())
        return;
    // One wheel notch is 120 units, so 240 gives two line messages and anything below 120 gives
    // none. At most ten are posted for one event.
    const int steps = event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(steps) && i < 10; ++i)
        postMessage(m_hwnd, WM_VSCROLL, steps > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}

void postKeyEvent(Hwnd hwnd, const QKeyEvent* event)
{
    const unsigned vk = virtualKeyFromQt(event->key());
    unsigned character = 0;
    const QString text = event->text();
    // Only text of exactly one UTF-16 unit can become a character; keys without text go out with
    // their key code alone.
    if (text.size() == 1) {
        const std::string ansi = toAnsi(text);
        const auto c = ansi.empty() ? 0u : static_cast<unsigned char>(ansi[0]);
        // Of the control characters only backspace, tab, enter and escape pass. Ctrl+C, with
        // character 3, is thus posted as a key without a character.
        if (c >= 0x20 ? c != 0x7F : (c == 8 || c == 9 || c == 13 || c == 27))
            character = c;
    }
    if (vk == 0 && character == 0)
        return;
    MessageLoop::instance().postKey(hwnd, vk, character,
                                    acceleratorModifiersFromQt(event->modifiers().toInt()));
}

void HostWidget::keyPressEvent(QKeyEvent* event)
{
    postKeyEvent(m_hwnd, event);
}

bool HostWidget::focusNextPrevChild(bool)
{
    // Returning false makes Qt pass Tab on to keyPressEvent like any other key.
    return false;
}

void HostWidget::focusInEvent(QFocusEvent*)
{
    focusArrivedFromQt(m_hwnd);
}

void HostWidget::scrollAction(bool vertical, int action)
{
    WindowRecord* rec = WindowTable::instance().find(m_hwnd);
    if (rec == nullptr)
        return;
    ScrollBarState& state = vertical ? rec->vscroll : rec->hscroll;
    QScrollBar* bar = vertical ? m_vbar : m_hbar;
    const unsigned code = scrollCode(action);
    // Qt has already moved the slider position when this signal arrives, but not yet the value.
    // With the thumb at 10 and a page step of 5 this reads 15. It is read before the reset below,
    // and only SB_THUMBTRACK passes it on.
    const int pos = bar->sliderPosition();
    if (code != SB_THUMBTRACK)
        bar->setSliderPosition(state.pos);   // the program moves the thumb, not the bar
    sendMessage(m_hwnd, vertical ? WM_VSCROLL : WM_HSCROLL, code,
                code == SB_THUMBTRACK ? makeLong(static_cast<unsigned>(pos), 0) : 0);
    // The handler may have destroyed the window, so the record is looked up again. The thumb then
    // goes wherever the program has put it; during a drag it is left under the mouse.
    if (code != SB_THUMBTRACK && (rec = WindowTable::instance().find(m_hwnd)) != nullptr)
        bar->setSliderPosition((vertical ? rec->vscroll : rec->hscroll).pos);
}

void HostWidget::thumbReleased(bool vertical)
{
    QScrollBar* bar = vertical ? m_vbar : m_hbar;
    const int pos = bar->sliderPosition();
    const std::uint32_t msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    sendMessage(m_hwnd, msg, SB_THUMBPOSITION, makeLong(static_cast<unsigned>(pos), 0));
    sendMessage(m_hwnd, msg, SB_ENDSCROLL, 0);
    // setValue brings value and slider position together again after the drag. If the program
    // ignored the message, the thumb returns to its old place.
    if (WindowRecord* rec = WindowTable::instance().find(m_hwnd))
        bar->setValue((vertical ? rec->vscroll : rec->hscroll).pos);
}

} // namespace ldg::plat
