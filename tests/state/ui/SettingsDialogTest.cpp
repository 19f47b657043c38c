// The settings command end to end: dialog 12 answered by the script, the
// record in memory and ldg.in in C:\LDG read back.
#include "support/DialogOwnerFixture.h"

#include "common/core/Scramble.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/Password.h"
#include "state/core/ProgramSettings.h"
#include "state/ui/SettingsDialog.h"

#include <cstring>
#include <string>

namespace ldg::test {
namespace {

using plat::DialogScript;
using plat::Hwnd;

// Drives the settings command as a user would. Each test first queues the steps for dialog 12 on
// the shared dialog script, then calls run(), and afterwards compares three places: the record
// from programSettings(), the message boxes the script collected, and the bytes of ldg.in on the
// private PC. The steps must be queued before run(), because they are played while the command has
// its dialog open. A step may also be a lambda that gets the dialog's handle, which is how the
// tests look at controls before the dialog closes.
class SettingsDialogTest : public DialogOwnerTest {
protected:
    void run() { settingsCommand(frame(), plat::programInstance()); }

    // ldg.in as written, unscrambled; empty when there is none.
    std::string storedRecord() const
    {
        // The bytes are unscrambled in place in a local copy, so the file on the private PC stays
        // scrambled.
        std::string bytes = pc->readHostFile("c/ldg/ldg.in");
        unscrambleBlock(bytes.data(), bytes.size());
        return bytes;
    }
};

TEST_F(SettingsDialogTest, TakesOverTheFieldsAndWritesLdgInScrambled)
{
    // Bytes are Windows-1252, so \xFC is the u umlaut. Only boxes 112 and 113 are ticked; the
    // others keep the zero state that SetUp gave the record.
    script().onDialog(12, {
        DialogScript::setText(103, "M\xFCller"),
        DialogScript::setText(104, "Hans"),
        DialogScript::setText(107, "80331"),
        DialogScript::setText(108, "M\xFCnchen"),
        DialogScript::setText(111, "15.5"),
        DialogScript::setText(128, "143/123/45678"),
        DialogScript::check(112, true),
        DialogScript::check(113, true),
        DialogScript::press(plat::IDOK),
    });
    run();
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(script().messageBoxes().empty());

    const ProgramSettings& s = programSettings();
    EXPECT_STREQ(s.name, "M\xFCller");
    EXPECT_STREQ(s.postcode, "80331");
    // The rate was typed with a point and is kept with a comma.
    EXPECT_STREQ(s.vatDefault, "15,5");
    EXPECT_STREQ(s.taxNumber, "143/123/45678");
    EXPECT_EQ(s.expensesInRed, 1);
    EXPECT_EQ(s.scrambleData, 1);
    EXPECT_EQ(s.showZeroAmounts, 0);
    EXPECT_EQ(s.monthLines, 0);

    const std::string raw = pc->readHostFile("c/ldg/ldg.in");
    // Must stop the test on a mismatch: the memcmp below reads sizeof s bytes from the file's
    // text, and a shorter file would be read past its end.
    ASSERT_EQ(raw.size(), sizeof(ProgramSettings));
    EXPECT_EQ(raw.find("M\xFCller"), std::string::npos);
    const std::string plain = storedRecord();
    EXPECT_EQ(std::memcmp(plain.data(), &s, sizeof s), 0);
    // Pins the file layout: the VAT text starts at byte 248 and ends with its NUL. The length 5 is
    // given explicitly, since a plain literal would stop before the NUL.
    EXPECT_EQ(plain.substr(248, 5), std::string("15,5\0", 5));
}

TEST_F(SettingsDialogTest, SetUpShowsTheRecordAndCancelWritesNothing)
{
    ProgramSettings& s = programSettings();
    std::strcpy(s.name, "Schmidt");
    std::strcpy(s.vatDefault, "7");
    s.showZeroAmounts = 1;
    s.monthLines = 1;
    ASSERT_TRUE(setPassword(s, "GEHEIM"));
    // Copied after the password is set, so the comparison after Cancel covers the hash too.
    const ProgramSettings before = s;

    std::string name, vat, password;
    unsigned zeros = 0, lines = 0, red = 0;
    // The first step reads what the set-up put into the controls, so it has to come before the
    // name is changed. The change gives Cancel something to discard.
    script().onDialog(12, {
        [&](Hwnd dlg) {
            name = plat::getDlgItemText(dlg, 103);
            vat = plat::getDlgItemText(dlg, 111);
            password = plat::getDlgItemText(dlg, 114);
            zeros = plat::isDlgButtonChecked(dlg, 102);
            lines = plat::isDlgButtonChecked(dlg, 115);
            red = plat::isDlgButtonChecked(dlg, 112);
        },
        DialogScript::setText(103, "Anders"),
        DialogScript::press(plat::IDCANCEL),
    });
    run();
    EXPECT_EQ(name, "Schmidt");
    EXPECT_EQ(vat, "7");
    EXPECT_EQ(password, ""); // a hash is never shown
    EXPECT_EQ(zeros, 1u);
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(red, 0u);
    // Compares the whole record, so neither the name typed before Cancel nor a change to another
    // field goes unnoticed.
    EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
    // SetUp creates the folder but no ldg.in, so an empty result means that nothing was written.
    EXPECT_TRUE(pc->readHostFile("c/ldg/ldg.in").empty());
}

TEST_F(SettingsDialogTest, RefusedFieldsShowTheirMessageAndKeepTheDialogOpen)
{
    struct Case {
        int field;
        const char* bad;
        int message;
    };
    // The first postcode has a letter O in place of a zero. Bad postcodes bring string 27, bad VAT
    // rates string 25.
    const Case cases[] = {{107, "8O331", 27}, {107, "D-1234", 27}, {111, "1,2,3", 25}, {111, "7,5%", 25}};
    for (const Case& c : cases) {
        // Starts each case with a fresh script, so that the one message box counted below belongs
        // to this case. After the reset it is enabled again, as in SetUp.
        script().reset();
        script().enable();
        script().answerMessageBox(plat::IDOK);
        bool open = false;
        int focus = 0;
        // The first OK is refused, the lambda then looks at the dialog that stayed open, and the
        // second OK goes through because the field has been emptied. An empty postcode or VAT rate
        // is accepted.
        script().onDialog(12, {
            DialogScript::check(115, true),
            DialogScript::setText(c.field, c.bad),
            DialogScript::press(plat::IDOK),
            [&](Hwnd dlg) {
                open = plat::isWindow(dlg);
                // The focus should be back on the refused field, so that the user can correct it
                // at once.
                focus = plat::getDlgCtrlId(plat::getFocus());
            },
            DialogScript::setText(c.field, ""),
            DialogScript::press(plat::IDOK),
        });
        run();
        EXPECT_EQ(boxTexts(), (std::vector<std::string>{ldgString(c.message)})) << c.bad;
        ASSERT_EQ(script().messageBoxes().size(), 1u);
        EXPECT_EQ(script().messageBoxes()[0].caption, "Ledgora");
        EXPECT_TRUE(open) << c.bad;
        EXPECT_EQ(focus, c.field) << c.bad;
        // Accepted the second time: the check box came along.
        EXPECT_EQ(programSettings().monthLines, 1);
        EXPECT_EQ(storedRecord().size(), sizeof(ProgramSettings));
        // The record outlives the round; without this the next case would find monthLines at 1
        // even if its own tick were lost.
        programSettings().monthLines = 0;
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(SettingsDialogTest, TypedPasswordIsHashedAtTheSaveAndBlanksRemoveIt)
{
    // Typed in lower case and matched below as GEHEIM and Geheim: case does not count.
    script().onDialog(12, {DialogScript::setText(114, "geheim"), DialogScript::press(plat::IDOK)});
    run();
    // A reference to the live record, so the checks after the second and third run see what those
    // runs left.
    const ProgramSettings& s = programSettings();
    EXPECT_EQ(s.oldPassword[0], '\0');
    // rfind with position 0 tests only the start of the text, so the hash must begin with this
    // prefix.
    EXPECT_EQ(std::string(s.passwordHash).rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(passwordMatches(s, "GEHEIM"));
    EXPECT_EQ(storedRecord().find("GEHEIM"), std::string::npos);
    EXPECT_NE(storedRecord().find("$argon2id$"), std::string::npos);

    // An empty field keeps it.
    script().onDialog(12, {DialogScript::press(plat::IDOK)});
    run();
    EXPECT_TRUE(passwordMatches(s, "Geheim"));

    // Blanks remove it.
    script().onDialog(12, {DialogScript::setText(114, "   "), DialogScript::press(plat::IDOK)});
    run();
    EXPECT_FALSE(passwordIsSet(s));
    // The removal has to reach the file as well as the record in memory.
    EXPECT_EQ(storedRecord().find("$argon2id$"), std::string::npos);
    EXPECT_TRUE(failures.empty());
}

TEST_F(SettingsDialogTest, WriteFailureShowsMessageThreeAndKeepsTheSettings)
{
    // Replaces the ldg.ini from SetUp before the command runs. The folder named here is never
    // created, so the save has nowhere to write.
    pc->writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\FEHLT\\NIRGENDS\r\n");
    script().answerMessageBox(plat::IDOK);
    script().onDialog(12, {DialogScript::setText(103, "Weber"), DialogScript::press(plat::IDOK)});
    run();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{ldgString(3)}));
    // The new name stays in memory although it did not reach the disk.
    EXPECT_STREQ(programSettings().name, "Weber");
    EXPECT_TRUE(failures.empty());
}

TEST_F(SettingsDialogTest, HelpButtonOpensTheHelpFileOfTheDataDirectory)
{
    bool open = false;
    script().onDialog(12, {
        DialogScript::press(998),
        [&](Hwnd dlg) { open = plat::isWindow(dlg); },
        DialogScript::press(plat::IDCANCEL),
    });
    run();
    EXPECT_TRUE(open);
    // No help file in C:\LDG here: the viewer says which file it looked for.
    EXPECT_NE(plat::helpViewerMessage().find("C:\\LDG\\ldg.hlp"), std::string::npos)
        << plat::helpViewerMessage();
    // Closes the help viewer, so that it does not stay open into the next test.
    plat::winHelp(0, "", plat::HELP_QUIT);
    EXPECT_TRUE(failures.empty());
}

TEST_F(SettingsDialogTest, TheFocusWindowIsRepaintedAfterwards)
{
    const Hwnd field = plat::createWindow("EDIT", "", plat::WS_CHILD | plat::WS_VISIBLE, 10, 10, 80, 20, frame(), 1);
    plat::setFocus(field);
    plat::runPending();
    // Precondition: the field has nothing left to paint, so an update area found later comes from
    // the command.
    ASSERT_TRUE(plat::getUpdateRect(field).isEmpty());
    script().onDialog(12, {DialogScript::press(plat::IDCANCEL)});
    run();
    // Checked without runPending() in between, which would paint the field and empty the area
    // again.
    EXPECT_FALSE(plat::getUpdateRect(field).isEmpty());
}

} // namespace
} // namespace ldg::test
