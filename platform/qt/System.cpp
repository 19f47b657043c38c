// Machine queries on QScreen, cursor, beep and clock.
#include "platform/qt/System.h"

#include "platform/qt/GdiConstants.h"
#include "platform/qt/QtApp.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace ldg::plat {

namespace {

// Answers questions about screen, cursor and clock through Qt. Width, height and colour count
// first consult one shared override record and ask the primary screen only while that record is
// inactive. Queries that need Qt's application object call ensureApplication first, so callers
// need not have created it.
struct Override {
    bool active = false;
    int width = 0;
    int height = 0;
    int colours = 0;
};

Override& displayOverride()
{
    static Override o;
    return o;
}

// May return null when Qt knows no screen; the callers then fall back to 640 by 480 at 32 bits.
QScreen* screen()
{
    ensureApplication();
    return QGuiApplication::primaryScreen();
}

} // namespace

void setDisplayOverride(int width, int height, int colours)
{
    displayOverride() = Override{true, width, height, colours};
}

void clearDisplayOverride()
{
    displayOverride() = Override{};
}

int screenWidth()
{
    if (displayOverride().active)
        return displayOverride().width;
    QScreen* s = screen();
    return s != nullptr ? s->geometry().width() : 640;
}

int screenHeight()
{
    if (displayOverride().active)
        return displayOverride().height;
    QScreen* s = screen();
    return s != nullptr ? s->geometry().height() : 480;
}

// Reads the real depth even while an override is active; the override carries a colour count, not
// a depth.
int screenBitsPerPixel()
{
    QScreen* s = screen();
    return s != nullptr ? s->depth() : 32;
}

int screenColours()
{
    if (displayOverride().active)
        return displayOverride().colours;
    // A depth of 24 bits gives 16 colours, a depth of 1 gives 2.
    return screenBitsPerPixel() >= 4 ? 16 : 2;
}

int getSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return screenWidth();
    case SM_CYSCREEN: return screenHeight();
    case SM_CXVSCROLL: {
        ensureApplication();
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    case SM_CYHSCROLL: {
        ensureApplication();
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    case SM_CYCAPTION: {
        ensureApplication();
        return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    }
    // An index not listed above yields 0, not an error.
    default: return 0;
    }
}

void showWaitCursor()
{
    ensureApplication();
    // Pushes a cursor only when none is set, so repeated calls do not pile up on Qt's override
    // stack.
    if (QGuiApplication::overrideCursor() == nullptr)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void showArrowCursor()
{
    // Empties the whole stack, so one call ends the wait cursor however many overrides were
    // pushed, including those set elsewhere.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void messageBeep()
{
    ensureApplication();
    QApplication::beep();
}

LocalTime localNow()
{
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns 7 into 0 and leaves the other days
    // alone.
    return LocalTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek() % 7};
}

} // namespace ldg::plat
