// The one help viewer of the process and the commands that drive it.
#include "platform/helpview/WinHelp.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/DosMachine.h"
#include "platform/help/HelpFile.h"
#include "platform/helpview/HelpViewer.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/TextCodec.h"

#include <QMessageBox>

#include <fstream>
#include <iterator>

namespace ldg::plat {

namespace {

// Both live until HELP_QUIT; kept as plain pointers so that nothing is torn
// down after the application object at exit.
help::HelpViewer* g_viewer = nullptr;
// Null until the first unreadable file and again after quit; in between the one box is reused.
QMessageBox* g_message = nullptr;

void reportUnreadable(const std::string& helpFile)
{
    if (g_message == nullptr) {
        g_message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Ledgora-Hilfe"), QString(),
                                    QMessageBox::Ok);
        // Non-modal, so show() returns at once and winHelp can hand its false to the program while
        // the message stays up.
        g_message->setModal(false);
    }
    g_message->setText(QStringLiteral("Die Hilfedatei %1 kann nicht geöffnet werden.").arg(toQString(helpFile)));
    g_message->show();
    g_message->raise();
}

// Gives null when the file cannot be opened, when the parser returns no document, and also when
// the document has no contents topic. The parser's error texts are not passed on.
std::unique_ptr<help::HelpDocument> readDocument(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
        return nullptr;
    // The extra parentheses round the first iterator keep this a variable; without them it would
    // declare a function.
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> errors;
    auto document = help::readHelpFile(content, errors);
    if (!document || document->contents() == nullptr)
        return nullptr;
    return std::make_unique<help::HelpDocument>(std::move(*document));
}

// Works with neither window open, as deleting null does nothing. Clearing the pointers lets the
// next winHelp call build a new viewer.
void quit()
{
    delete g_viewer;
    g_viewer = nullptr;
    delete g_message;
    g_message = nullptr;
}

// The viewer showing `helpFile`, read afresh when it showed another file;
// none (reported) when the file cannot be read.
help::HelpViewer* viewerFor(const std::string& helpFile)
{
    const auto host = dos::DosMachine::instance().hostPath(helpFile);
    // The same host path reuses the loaded document without reading the file again.
    if (g_viewer != nullptr && host && g_viewer->hostPath() == *host)
        return g_viewer;
    auto document = host ? readDocument(*host) : nullptr;
    // A viewer that is already open keeps its old document when the new file fails.
    if (!document) {
        reportUnreadable(helpFile);
        return nullptr;
    }
    // Made only once a document is there, so an unreadable file never opens an empty help window.
    if (g_viewer == nullptr)
        g_viewer = new help::HelpViewer;
    g_viewer->setDocument(std::move(document), *host);
    return g_viewer;
}

void present(help::HelpViewer* viewer)
{
    // A help file has now been opened, so an earlier error message no longer applies.
    if (g_message != nullptr)
        g_message->hide();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace

bool winHelp(Hwnd /*owner*/, const std::string& helpFile, unsigned command, const std::string& keyword)
{
    ensureApplication();
    // Handled before the file is looked up, so closing works whatever helpFile says.
    if (command == HELP_QUIT) {
        quit();
        return true;
    }
    if (command != HELP_INDEX && command != HELP_KEY)
        return false;
    help::HelpViewer* viewer = viewerFor(helpFile);
    if (viewer == nullptr)
        return false;
    // HELP_CONTENTS has the same value and takes this branch too. The result of showKeyword is
    // ignored below: falling back to the index still counts as success.
    if (command == HELP_INDEX)
        viewer->showContents();
    else
        viewer->showKeyword(dos::cp1252ToUtf8(keyword));
    present(viewer);
    return true;
}

help::HelpViewer* helpViewer()
{
    return g_viewer;
}

std::string helpViewerMessage()
{
    // The box outlives its display, so a hidden one must count as no message.
    return g_message != nullptr && g_message->isVisible() ? g_message->text().toStdString() : std::string();
}

} // namespace ldg::plat
