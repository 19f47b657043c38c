// help_shots: opens the help viewer the way the program does, on a
// throw-away emulated PC holding ldg.hlp, and saves what it shows as PNG:
// a topic opened by keyword, a topic with a message frame beside search
// hits, and the viewer's message for a missing file.
//   help_shots <ldg.hlp> <output folder>
#include "platform/dos/DosMachine.h"
#include "platform/helpview/HelpViewer.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/QtApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool save(QWidget* widget, const std::string& path)
{
    QApplication::processEvents();
    const bool ok = widget->grab().save(QString::fromStdString(path), "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: help_shots <ldg.hlp> <output folder>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    using namespace ldg::plat;
    char pattern[] = "/tmp/ledgora-help-shots-XXXXXX";
    const char* root = ::mkdtemp(pattern);
    if (root == nullptr)
        return 1;
    fs::create_directories(fs::path(root) / "c" / "ldg");
    fs::copy_file(argv[1], fs::path(root) / "c" / "ldg" / "ldg.hlp");
    ldg::dos::DosMachine::instance().reset(root);
    ensureApplication();

    const std::string out = argv[2];
    bool ok = winHelp(0, "C:\\LDG\\LDG.HLP", HELP_KEY, "Beleg erfassen");
    ok = ok && save(helpViewer(), out + "/help_viewer_key.png");

    ok = ok && winHelp(0, "C:\\LDG\\LDG.HLP", HELP_KEY, "Kassenbestand");
    if (ok) {
        helpViewer()->runSearch(QStringLiteral("Kassenbestand negativ"));
        ok = save(helpViewer(), out + "/help_viewer_search.png");
    }

    winHelp(0, "C:\\LDG\\LDG.HLP", HELP_QUIT);
    winHelp(0, "C:\\LDG\\FEHLT.HLP", HELP_INDEX);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            ok = save(box, out + "/help_viewer_missing.png") && ok;
    winHelp(0, "C:\\LDG\\LDG.HLP", HELP_QUIT);

    fs::remove_all(root);
    return ok ? 0 : 1;
}
