// The help viewer driven as the program drives it, on the real ldg.hlp:
// index, keywords, links, search, one reused window, quit, unreadable files.
#include "platform/helpview/HelpViewer.h"
#include "platform/helpview/TopicHtml.h"
#include "platform/helpview/WinHelp.h"

#include "platform/help/HelpFile.h"
#include "platform/qt/QtApp.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ldg::plat {
namespace {

using help::HelpViewer;

// The DOS name of the copy that SetUp writes to c/ldg/ldg.hlp; the differing letter case does not
// matter.
const char* const kHelpFile = "C:\\LDG\\LDG.HLP";

// Gives the built help file's raw bytes, or an empty string if it cannot be opened, which SetUp
// turns into a failure.
std::string realHelpFile()
{
    const char* bin = std::getenv("LEDGORA_BIN_DIR");
    std::ifstream in(std::string(bin != nullptr ? bin : ".") + "/ldg.hlp", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives every test a fresh TempPc with a copy of the real help file on drive C:. The viewer itself
// is not a member: it is shared by the whole process and reached through helpViewer(), so TearDown
// has to close it or the next test would start with a window already open.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is made.
        ensureApplication();
        m_bytes = realHelpFile();
        ASSERT_FALSE(m_bytes.empty()) << "ldg.hlp not built";
        m_pc.writeHostFile("c/ldg/ldg.hlp", m_bytes);
    }
    void TearDown() override
    {
        // Runs while m_pc still exists, so the viewer is gone before its file is. Quitting also
        // succeeds when a test has left no viewer open.
        winHelp(0, kHelpFile, HELP_QUIT);
        QApplication::processEvents();
    }

    // Finds a viewer button by its label without the "&" that marks the shortcut key, or gives
    // nullptr if there is none. The viewer must be open, since helpViewer() is used unchecked.
    static QPushButton* button(const QString& text)
    {
        for (QPushButton* b : helpViewer()->findChildren<QPushButton*>())
            if (QString(b->text()).remove(QLatin1Char('&')) == text)
                return b;
        return nullptr;
    }

    test::TempPc m_pc;
    // Kept so that tests can parse the same bytes for their expected values or write them under
    // another name.
    std::string m_bytes;
};

TEST_F(HelpViewerTest, IndexOpensTheContentsInAWindowOfItsOwn)
{
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_INDEX));
    HelpViewer* viewer = helpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Ledgora-Hilfe"));
    EXPECT_EQ(viewer->currentTitle(), "Inhalt");
    for (const char* text : {"Inhalt", "Index", "Zurück", "Suchen"})
        EXPECT_NE(button(QString::fromUtf8(text)), nullptr) << text;
    // The first topic shown has no predecessor, so there is nothing to go back to.
    EXPECT_FALSE(button(QStringLiteral("Zurück"))->isEnabled());
    // The keyword index, sorted, beside the topic.
    const auto entries = viewer->listEntries();
    // A lower bound, so that added keywords do not break the test.
    EXPECT_GT(entries.size(), 40u);
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Beleg erfassen"), entries.end());
    EXPECT_EQ(viewer->mode(), HelpViewer::Mode::Index);
}

TEST_F(HelpViewerTest, EveryKeywordOfTheDialogsOpensItsTopic)
{
    // Windows-1252, as the dialogs' help buttons pass them.
    const std::pair<const char*, const char*> keywords[] = {
        {"Beleg erfassen", "Beleg erfassen"},
        {"Beleg \xE4ndern", "Beleg ändern"},
        {"Einstellungen", nullptr},
        {"Anfangsbestand einsetzen", nullptr},
        {"Beleg suchen", nullptr},
        {"Konten bearbeiten", nullptr},
        {"Statistische Auswertung", nullptr},
        {"Druckoptionen", nullptr},
        {"Daten exportieren", nullptr},
        {"Daten importieren", nullptr},
        {"Offenen Posten erfassen", nullptr},
        {"Teilzahlung", nullptr},
        {"Offenen Posten suchen", nullptr},
    };
    std::vector<std::string> errors;
    // A second reading of the same bytes, apart from the viewer, supplies the expected topics.
    const auto document = help::readHelpFile(m_bytes, errors);
    ASSERT_TRUE(document.has_value());
    for (const auto& [keyword, title] : keywords) {
        SCOPED_TRACE(keyword);
        ASSERT_TRUE(winHelp(0, kHelpFile, HELP_KEY, keyword));
        HelpViewer* viewer = helpViewer();
        ASSERT_NE(viewer, nullptr);
        // Latin-1 and Windows-1252 agree on 0xE4, the one special character in the table. They
        // differ from 0x80 to 0x9F, so a keyword with such a character would need another
        // conversion.
        const std::string utf8 = QString::fromLatin1(keyword).toStdString();
        const help::Topic* expected = document->byKeyword(utf8);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(viewer->currentTitle(), expected->title);
        // The table spells out a title for the first two keywords; for the rest, the comparison
        // with the parsed document has to do.
        if (title != nullptr) {
            EXPECT_EQ(viewer->currentTitle(), title);
        }
        EXPECT_EQ(viewer->selectedEntry(), utf8);
    }
}

TEST_F(HelpViewerTest, UnknownKeywordOpensTheIndexWithTheKeywordTypedIn)
{
    // An unknown keyword is no failure: the call succeeds, the index opens with the word in its
    // field, and the contents topic is shown beside it.
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_KEY, "belegnummer"));
    HelpViewer* viewer = helpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->mode(), HelpViewer::Mode::Index);
    EXPECT_EQ(viewer->fieldText(), QStringLiteral("belegnummer"));
    EXPECT_EQ(viewer->currentTitle(), "Inhalt");
    // The typed text selects the first keyword it begins, without regard to case.
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_KEY, "beleg e"));
    // "beleg e" is no keyword itself, but "Beleg erfassen" begins with it once case is ignored.
    EXPECT_EQ(viewer->selectedEntry(), "Beleg erfassen");
}

TEST_F(HelpViewerTest, LinksNavigateAndBackReturns)
{
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_KEY, "Beleg erfassen"));
    HelpViewer* viewer = helpViewer();
    QTextBrowser* view = viewer->topicView();
    // Links are made from the topic's title, and the same function gives the address that the page
    // must contain.
    const QString href = QString::fromStdString(help::topicLink("Kassenbestand"));
    // The "Siehe auch" list links it.
    EXPECT_TRUE(view->toHtml().contains(href));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Siehe auch:")));
    // Sending the signal by hand stands for a mouse click on the link, so no position in the text
    // has to be found.
    emit view->anchorClicked(QUrl(href));
    EXPECT_EQ(viewer->currentTitle(), "Kassenbestand");
    // The path is now "Beleg erfassen", "Kassenbestand", "Beleg ändern". Two steps back lead to
    // the first topic, where the button must go grey again.
    emit view->anchorClicked(QUrl(QString::fromStdString(help::topicLink("Beleg ändern"))));
    EXPECT_EQ(viewer->currentTitle(), "Beleg ändern");

    QPushButton* back = button(QStringLiteral("Zurück"));
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(viewer->currentTitle(), "Kassenbestand");
    back->click();
    EXPECT_EQ(viewer->currentTitle(), "Beleg erfassen");
    EXPECT_FALSE(back->isEnabled());
    button(QStringLiteral("Inhalt"))->click();
    EXPECT_EQ(viewer->currentTitle(), "Inhalt");
}

TEST_F(HelpViewerTest, SearchListsTheTopicsWithAllWords)
{
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_INDEX));
    HelpViewer* viewer = helpViewer();
    std::vector<std::string> errors;
    const auto document = help::readHelpFile(m_bytes, errors);
    ASSERT_TRUE(document.has_value());

    // Types into the field and presses the button as a user would; the field is found by its Qt
    // object name.
    viewer->findChild<QLineEdit*>(QStringLiteral("field"))->setText(QStringLiteral("KASSENBESTAND negativ"));
    button(QStringLiteral("Suchen"))->click();
    EXPECT_EQ(viewer->mode(), HelpViewer::Mode::Search);
    std::vector<std::string> expected;
    // The list must match the document's own search in both content and order.
    for (const help::Topic* t : document->search("KASSENBESTAND negativ"))
        expected.push_back(t->title);
    // Two empty lists would be equal too, so the comparison below needs at least one hit.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(viewer->listEntries(), expected);

    auto* list = viewer->findChild<QListWidget*>(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
    // Activating the first entry must open the first topic found.
    emit list->itemActivated(list->item(0));
    EXPECT_EQ(viewer->currentTitle(), expected.front());

    // A word that no topic contains empties the list. The Index button must still lead back from
    // there.
    viewer->runSearch(QStringLiteral("Quasselstrippe"));
    EXPECT_TRUE(viewer->listEntries().empty());
    button(QStringLiteral("Index"))->click();
    EXPECT_EQ(viewer->mode(), HelpViewer::Mode::Index);
}

TEST_F(HelpViewerTest, OneWindowReusedAndQuitClosesIt)
{
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_INDEX));
    HelpViewer* first = helpViewer();
    // Closing by the user just hides the window. The object lives on, which is why the pointer can
    // be used and compared further down.
    first->close();   // the user closes it
    EXPECT_FALSE(first->isVisible());
    // The same file in other letter case, opened again after the close, must bring back the hidden
    // window and not make a second one.
    ASSERT_TRUE(winHelp(0, "c:\\ldg\\ldg.hlp", HELP_KEY, "Teilzahlung"));
    EXPECT_EQ(helpViewer(), first);
    EXPECT_TRUE(first->isVisible());

    // Another file: the same window, the other file's topics.
    m_pc.writeHostFile("c/andere/ldg.hlp", m_bytes);
    ASSERT_TRUE(winHelp(0, "C:\\ANDERE\\LDG.HLP", HELP_INDEX));
    EXPECT_EQ(helpViewer(), first);
    // The window alone does not show which file it has loaded, so the host path is compared.
    EXPECT_EQ(first->hostPath(), m_pc.host("c/andere/ldg.hlp"));

    EXPECT_TRUE(winHelp(0, kHelpFile, HELP_QUIT));
    // After the quit the old pointer is not used again; helpViewer() tells whether a viewer is
    // there.
    EXPECT_EQ(helpViewer(), nullptr);
    // Looks through all top-level windows, as a visible one that helpViewer() no longer knows
    // would otherwise go unnoticed.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == QStringLiteral("Ledgora-Hilfe"));
    EXPECT_TRUE(winHelp(0, kHelpFile, HELP_QUIT));   // nothing open: still fine
}

TEST_F(HelpViewerTest, UnreadableFilesAreReportedByTheViewer)
{
    struct Case {
        const char* dosPath;
        const char* hostFile;   // written first, or none
        std::string bytes;
    };
    // A missing file, a drive that does not exist, a file with the right header but a faulty
    // topic, and a file with a different header. All must end in the same message.
    const Case cases[] = {
        {"C:\\LDG\\FEHLT.HLP", nullptr, ""},
        {"Q:\\LDG.HLP", nullptr, ""},
        {"C:\\LDG\\KAPUTT.HLP", "c/ldg/kaputt.hlp", "LDGHLP 1\n@@TOPIC x\nTitle x\n"},
        {"C:\\LDG\\ALT.HLP", "c/ldg/alt.hlp", "?_\x03\x00 old binary help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dosPath);
        // The first two cases write nothing, since the missing file or drive is the point.
        if (c.hostFile != nullptr)
            m_pc.writeHostFile(c.hostFile, c.bytes);
        EXPECT_FALSE(winHelp(0, c.dosPath, HELP_KEY, "Beleg erfassen"));
        // The message names the file as the caller passed it, not by its host path.
        EXPECT_EQ(helpViewerMessage(),
                  std::string("Die Hilfedatei ") + c.dosPath + " kann nicht geöffnet werden.");
        // A failed call must not leave an empty window behind.
        EXPECT_EQ(helpViewer(), nullptr);
    }
    // A good file afterwards: the viewer opens and the message goes.
    ASSERT_TRUE(winHelp(0, kHelpFile, HELP_INDEX));
    // The message belongs to the last failure and is cleared by the next successful call.
    EXPECT_EQ(helpViewerMessage(), "");
    EXPECT_TRUE(helpViewer()->isVisible());
}

} // namespace
} // namespace ldg::plat
