// The clipboard through Qt's: shared with the desktop's other programs.
#include "platform/qt/Clipboard.h"

#include "platform/qt/QtApp.h"
#include "platform/qt/TextCodec.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ldg::plat {

std::string clipboardText()
{
    ensureApplication();
    return toAnsi(QGuiApplication::clipboard()->text());
}

void setClipboardText(const std::string& ansi)
{
    ensureApplication();
    QGuiApplication::clipboard()->setText(toQString(ansi));
}

} // namespace ldg::plat
