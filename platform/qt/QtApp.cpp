// Creates the QApplication on first need and maps the old face names.
#include "platform/qt/QtApp.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace ldg::plat {

QApplication* ensureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    static int argc = 1;
    static char name[] = "ledgora";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);   // lives until the process ends
    QFont::insertSubstitution(QStringLiteral("Helv"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tms Rmn"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    return app;
}

} // namespace ldg::plat
