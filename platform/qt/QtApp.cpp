// Creates the QApplication on first need and maps the old face names.
#include "platform/qt/QtApp.h"

#include <malloc.h>

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ldg::plat {

namespace {
// The Windows style, with its standard icons read once: every MDI child
// asks for the same title-bar icons, and reading them anew is a good part
// of opening a window.
class CachingStyle : public QProxyStyle {
public:
    explicit CachingStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option != nullptr)
            return QProxyStyle::standardIcon(icon, option, widget);
        auto it = m_icons.constFind(icon);
        if (it == m_icons.constEnd())
            it = m_icons.insert(icon, QProxyStyle::standardIcon(icon, nullptr, widget));
        return *it;
    }

private:
    mutable QHash<int, QIcon> m_icons;
};
} // namespace

QApplication* ensureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    // Every window keeps a surface of its size, made anew when it is drawn
    // on after a resize.
    // Freed surfaces stay with the process for the next one instead of going
    // back to the system, which would hand out fresh zeroed pages (a third
    // of the time it takes to open a year's window).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    static int argc = 1;
    static char name[] = "ledgora";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);   // lives until the process ends
    QFont::insertSubstitution(QStringLiteral("Helv"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tms Rmn"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new CachingStyle(style));
    return app;
}

} // namespace ldg::plat
