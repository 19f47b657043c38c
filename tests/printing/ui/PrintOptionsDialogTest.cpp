// Command 13: dialog 8 shows the stored print options, picks font and size
// by prefix, shows the sample once a list selection changes, and OK stores
// what it holds in ldg.in; Cancel keeps everything.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Reads a list box entry by entry. LB_GETTEXT is not told the size of the buffer, so an entry may
// have at most 63 characters. An error count of -1 leaves the result empty.
std::vector<std::string> listTexts(plat::Hwnd dlg, int id)
{
    std::vector<std::string> out;
    const auto count = plat::sendDlgItemMessage(dlg, id, plat::LB_GETCOUNT, 0, 0);
    for (plat::MsgResult i = 0; i < count; ++i) {
        char text[64] = {};
        plat::sendDlgItemMessage(dlg, id, plat::LB_GETTEXT, static_cast<plat::WParam>(i),
                                 reinterpret_cast<plat::LParam>(text));
        out.emplace_back(text);
    }
    return out;
}

// Gives -1 if nothing is selected. Used as an index with at(), that throws and so shows up as a
// failure.
int selected(plat::Hwnd dlg, int id)
{
    return static_cast<int>(plat::sendDlgItemMessage(dlg, id, plat::LB_GETCURSEL, 0, 0));
}

} // namespace

class PrintOptionsDialogTest : public YearFilesTest {
protected:
    // The options outlive a single test, so they go back to their defaults here. The Cancel test
    // relies on this when it expects margin 1.0 and size 14.
    void TearDown() override
    {
        printOptions() = PrintOptions{};
        YearFilesTest::TearDown();
    }
};

TEST_F(PrintOptionsDialogTest, ShowsTheOptionsAndChoosesFontAndSizeByPrefix)
{
    // The sorted font list, learnt in a first run.
    std::vector<std::string> fonts;
    script().onDialog(8, {[&](plat::Hwnd dlg) { fonts = listTexts(dlg, 2834); }, DialogScript::press(2)});
    command(13);
    ASSERT_GE(fonts.size(), 2u) << "the screen fonts were not listed";
    // Passes if no entry comes before its predecessor when case is ignored, so equal neighbours
    // are allowed.
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end(), [](const std::string& a, const std::string& b) {
        return plat::ListItems::compareNoCase(a, b) < 0;
    }));

    // The second font is taken so that a dialog which simply selects the first entry would fail.
    // Lower case shows that the search ignores case.
    std::string lowered = fonts[1];
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    printOptions().fontName = lowered;
    // The list starts at 4, so there is no entry 3. None of 4 to 29 begins with a 3, which makes
    // 30 the first match.
    printOptions().fontSize = 3;
    printOptions().leftMargin = 1.5f;
    // Zero copies are shown as 1 in field 111.
    printOptions().copies = 0;
    int fontIndex = -1;
    std::string size;
    std::vector<std::string> fields;
    bool sampleVisible = true;
    std::vector<std::string> sizes;
    script().onDialog(8, {[&](plat::Hwnd dlg) {
                              fontIndex = selected(dlg, 2834);
                              sizes = listTexts(dlg, 2835);
                              size = sizes.at(static_cast<std::size_t>(selected(dlg, 2835)));
                              // In this order the fields are left margin, top margin, printable
                              // length, line spacing and copies, the same order as in the expected
                              // list below.
                              for (int id : {107, 109, 110, 113, 111})
                                  fields.push_back(plat::getWindowText(plat::getDlgItem(dlg, id)));
                              sampleVisible = plat::isWindowVisible(plat::getDlgItem(dlg, 123));
                          },
                          DialogScript::press(2)});
    command(13);
    EXPECT_EQ(fonts[static_cast<std::size_t>(fontIndex)], fonts[1]);
    // The sizes run from 4 to 72 without a gap: 72 - 4 + 1 = 69.
    ASSERT_EQ(sizes.size(), 69u);
    EXPECT_EQ(sizes.front(), "4");
    EXPECT_EQ(sizes.back(), "72");
    EXPECT_EQ(size, "30") << "size 3 picks the first entry that begins with 3";
    EXPECT_EQ(fields, (std::vector<std::string>{"1,5", "0,0", "0,0", "1,0", "1"}));
    // The selection made while the dialog fills itself does not count as a change, so the sample
    // is still hidden.
    EXPECT_FALSE(sampleVisible);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(PrintOptionsDialogTest, ChangingTheSelectionShowsTheSample)
{
    bool visible = false;
    plat::MsgResult font = 0;
    // The probe step comes after the selection and before Cancel, since the sample can be asked
    // just while the dialog exists.
    script().onDialog(8, {DialogScript::selectIndex(2835, 8), [&](plat::Hwnd dlg) {
                              visible = plat::isWindowVisible(plat::getDlgItem(dlg, 123));
                              font = plat::sendDlgItemMessage(dlg, 123, plat::WM_GETFONT, 0, 0);
                          },
                          DialogScript::press(2)});
    command(13);
    EXPECT_TRUE(visible);
    // A handle other than 0 means that the sample was given a font of its own and is not merely
    // shown.
    EXPECT_NE(font, 0);
}

TEST_F(PrintOptionsDialogTest, OkStoresWhatTheDialogHolds)
{
    std::string font;
    // Sizes start at 4, so index 8 is size 12. The zeros for line spacing (113) and copies (111)
    // are stored as 1.0 and 1.
    script().onDialog(8, {DialogScript::selectIndex(2834, 0), DialogScript::selectIndex(2835, 8),
                          [&](plat::Hwnd dlg) { font = listTexts(dlg, 2834).at(0); },
                          DialogScript::setText(107, "2,5"), DialogScript::setText(109, "1"),
                          DialogScript::setText(110, "27,5"), DialogScript::setText(113, "0"),
                          DialogScript::setText(111, "0"), DialogScript::check(112, true), DialogScript::press(1)});
    command(13);
    EXPECT_TRUE(unanswered.empty());
    ProgramSettings stored{};
    PrintOptions read;
    // Reading the file back into fresh objects shows that OK has written it. The loop then holds
    // the options in memory and those from the file to the same values.
    ASSERT_EQ(loadSettings(stored, read, "C:\\LDG\\ldg.in"), 1);
    for (const PrintOptions* o : std::vector<const PrintOptions*>{&printOptions(), &read}) {
        EXPECT_EQ(o->fontName, font);
        EXPECT_EQ(o->fontSize, 12);
        EXPECT_FLOAT_EQ(o->leftMargin, 2.5f);
        EXPECT_FLOAT_EQ(o->topMargin, 1.0f);
        EXPECT_FLOAT_EQ(o->printableLength, 27.5f);
        EXPECT_FLOAT_EQ(o->lineSpacing, 1.0f);
        EXPECT_EQ(o->copies, 1);
        EXPECT_EQ(o->printAccount, 1);
    }
}

TEST_F(PrintOptionsDialogTest, TooManyCopiesAreRefusedAtTheirField)
{
    script().answerMessageBox(plat::IDOK);
    bool open = false;
    int focus = 0;
    // The first OK is refused, and the next step looks at the dialog before the script goes on.
    // Then 3 is entered and the second OK closes it, so a refusal must leave the dialog usable.
    script().onDialog(8, {DialogScript::setText(111, "70000"), DialogScript::press(1),
                          [&](plat::Hwnd dlg) {
                              open = plat::isWindow(dlg);
                              focus = plat::getDlgCtrlId(plat::getFocus());
                          },
                          DialogScript::setText(111, "3"), DialogScript::press(1)});
    command(13);
    EXPECT_TRUE(unanswered.empty());
    ASSERT_EQ(boxTexts().size(), 1u);
    // The message names the field, and the focus on 111 takes the user back to it.
    EXPECT_NE(boxTexts()[0].find("'Kopien'"), std::string::npos) << boxTexts()[0];
    EXPECT_TRUE(open);
    EXPECT_EQ(focus, 111);
    EXPECT_EQ(printOptions().copies, 3);
}

TEST_F(PrintOptionsDialogTest, CancelKeepsTheOptionsAndTheFile)
{
    // The bytes are compared, not the values, so even rewriting the file with a different layout
    // would be noticed.
    const std::string before = fileBytes(pc->host("c/ldg/ldg.in"));
    script().onDialog(8, {DialogScript::setText(107, "9"), DialogScript::selectIndex(2835, 20), DialogScript::press(2)});
    command(13);
    // Margin 9 and size 24, from index 20, were set in the dialog but not taken over.
    EXPECT_FLOAT_EQ(printOptions().leftMargin, 1.0f);
    EXPECT_EQ(printOptions().fontSize, 14);
    EXPECT_EQ(fileBytes(pc->host("c/ldg/ldg.in")), before);
}

} // namespace ldg::test
