// Test helpers: pumping and pixel grabs.
#include "platform/testing/TestSupport.h"

#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace ldg::plat {

void runPending()
{
    ensureApplication();
    MessageLoop& loop = MessageLoop::instance();
    // The cap of 50 rounds ends the loop even when a window keeps posting new messages to itself.
    for (int round = 0; round < 50; ++round) {
        loop.pump(false);
        if (!loop.hasPending())
            break;
    }
    loop.resetQuit();
}

void typeAtFocus(const std::string& text)
{
    for (char c : text) {
        // Goes through unsigned char so that characters above 127 do not turn negative. Both cases
        // of a letter share one key code: 'a' (97) gives 65 as key and 97 as character. Anything
        // but letters and digits keeps key code 0.
        const auto u = static_cast<unsigned char>(c);
        unsigned vk = 0;
        if (u >= 'a' && u <= 'z')
            vk = u - 'a' + 'A';
        else if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            vk = u;
        // All keys are posted before runPending() handles them, so a handler that moves the focus
        // on the first key does not redirect the rest.
        MessageLoop::instance().postKey(getFocus(), vk, u, 0);
    }
    runPending();
}

QImage grabClient(Hwnd hwnd)
{
    runPending();
    // Looked up only after pumping, since a pending message may destroy the window.
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr)
        return QImage();
    fitSurface(rec);
    // A deep copy, so later painting leaves the caller's image unchanged.
    return rec->surface.copy();
}

QImage grabWindow(Hwnd hwnd)
{
    runPending();
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr || rec->outer == nullptr)
        return {};
    return rec->outer->grab().toImage();
}

QImage frameIcon(Hwnd hwnd, int size)
{
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr || rec->outer == nullptr || rec->outer->windowIcon().isNull())
        return {};
    return rec->outer->windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool savePng(const QImage& image, const std::string& path)
{
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace ldg::plat
