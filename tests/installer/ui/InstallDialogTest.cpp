// The installation dialog as a user drives it: the default directory, the
// drive choice, message 9 for a directory that cannot be made, message 1
// for a failed copy, and the closing dialog after a good installation.
#include "installer/ui/TInstallDialog.h"

#include "platform/dos/ProfileFile.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"
#include "platform/testing/DialogScript.h"
#include "resources/installer/InstallerIds.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace ldg::res {
// Runs the installation dialog with scripted input on a temporary PC. The suite registers the
// dialog resources and loads the control library once; each test then fills the drives, queues its
// actions and message box answers, and calls run. That call returns when the dialog has ended, so
// everything must be queued beforehand. The tests then read the script's record of dialogs and
// boxes, the profile entry and the copied files.
std::string_view installerScriptForTests();
}

namespace ldg::inst {
namespace {

using plat::DialogScript;

const char* const kInvalidDirectory =
    "Ung\xFCltiger Verzeichnisname!\nBitte erneut eingeben oder die Vorgabe beibehalten.";
// The literal is split after \xFC because the next letter, f, is a hexadecimal digit and would be
// read as part of the escape.
const char* const kCopyFailed = "Installation abgebrochen!\nFehler beim kopieren!\n"
                                "Pr\xFC" "fen Sie die Installationsdiskette und Ihre Festplatte.";

class InstallDialogTest : public ::testing::Test {
protected:
    // The library is kept loaded for all tests of the suite, as the dialogs are created while it
    // is in memory; the handle is released in TearDownTestSuite.
    static void SetUpTestSuite()
    {
        plat::ensureApplication();
        plat::registerResourceScript(plat::programInstance(), res::installerScriptForTests());
        s_bwcc = plat::loadLibrary("BWCC.DLL");
    }
    static void TearDownTestSuite()
    {
        if (s_bwcc != nullptr)
            plat::freeLibrary(s_bwcc);
        s_bwcc = nullptr;
    }
    void SetUp() override
    {
        // A failure here skips the test body, so no dialog is opened without the library.
        ASSERT_NE(s_bwcc, nullptr) << "bwcc.dll not found";
        pc.writeHostFile("c/windows/win.ini", "");
        DialogScript& script = DialogScript::instance();
        // Reset comes first, to drop what an earlier test left over, then the script is switched
        // on. A dialog or box that nobody answers becomes a test failure through the handler.
        script.reset();
        script.enable();
        script.setUnansweredHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }
    void TearDown() override { DialogScript::instance().reset(); }

    void writeDisk(const std::string& drive) const
    {
        // The content begins with the drive letter, so "b ldg.exe" on drive C: proves where the
        // file was read from.
        for (const char* name : {"ldg.exe", "ldg.gr", "ldg.hlp", "ldg.op", "ldg.93", "ldg.in",
                                 "bwcc.dll", "ldgbtn.dll"})
            pc.writeHostFile(drive + "/" + name, drive + " " + name);
    }
    static void run()
    {
        TInstallDialog dialog;
        dialog.execute();
    }
    static std::string profilePath()
    {
        // The default value shows that no entry has been written, which the refused directory
        // relies on.
        return dos::getPrivateProfileString("Ledgora", "PATH", "<none>", 200, "ldg.ini");
    }

    test::TempPc pc;
    static plat::Hinstance s_bwcc;
};

plat::Hinstance InstallDialogTest::s_bwcc = nullptr;

TEST_F(InstallDialogTest, InstallsFromDriveAAndEndsWithTheClosingDialog)
{
    writeDisk("a");
    std::string shownDirectory;
    DialogScript& script = DialogScript::instance();
    // The default directory is read before it is overwritten. The new one is typed in small
    // letters, and the profile entry checked below has it in capitals.
    script.onDialog(dlg::Install, {
        [&](plat::Hwnd dlg) { shownDirectory = plat::getDlgItemText(dlg, ctl::Directory); },
        DialogScript::setText(ctl::Directory, "c:\\ledgora"),
        DialogScript::check(ctl::DriveA, true),
        DialogScript::press(ctl::Start),
    });
    // The question mark shows whether the action ran at all: an empty status can only come from
    // the dialog.
    std::string statusAtEnd = "?";
    script.onDialog(dlg::Installed, {
        [&](plat::Hwnd dlg) { statusAtEnd = plat::getDlgItemText(plat::getParent(dlg), ctl::Status); },
        DialogScript::press(plat::IDOK),
    });
    run();
    EXPECT_EQ(shownDirectory, "C:\\WINDOWS\\LDG");
    EXPECT_EQ(script.openedDialogs(), (std::vector<int>{dlg::Install, dlg::Installed}));
    EXPECT_TRUE(script.messageBoxes().empty());
    EXPECT_EQ(statusAtEnd, "");
    EXPECT_EQ(profilePath(), "C:\\LEDGORA");
    EXPECT_EQ(pc.readHostFile("c/ledgora/ldg.exe"), "a ldg.exe");
    EXPECT_EQ(pc.readHostFile("c/windows/ldgbtn.dll"), "a ldgbtn.dll");
}

TEST_F(InstallDialogTest, WithNoDriveCheckedTheFilesComeFromB)
{
    writeDisk("a");
    // With a disk in each drive the result depends on the choice alone; only A has a button
    // checked in these tests, and leaving it unchecked means B.
    writeDisk("b");
    DialogScript& script = DialogScript::instance();
    script.onDialog(dlg::Install, {DialogScript::setText(ctl::Directory, "C:\\LDG"),
                                   DialogScript::press(ctl::Start)});
    script.onDialog(dlg::Installed, {DialogScript::press(plat::IDOK)});
    run();
    EXPECT_EQ(pc.readHostFile("c/ldg/ldg.exe"), "b ldg.exe");
    EXPECT_EQ(pc.readHostFile("c/windows/bwcc.dll"), "b bwcc.dll");
}

TEST_F(InstallDialogTest, DirectoryTwoLevelsDeepIsRefusedAndTheDialogStays)
{
    writeDisk("a");
    DialogScript& script = DialogScript::instance();
    std::string statusAfter = "?";
    // The actions after Start reach the same dialog, which proves that the refusal did not close
    // it; Cancel is needed to end the run.
    script.onDialog(dlg::Install, {
        DialogScript::setText(ctl::Directory, "C:\\NEU\\LDG"),
        DialogScript::check(ctl::DriveA, true),
        DialogScript::press(ctl::Start),
        [&](plat::Hwnd dlg) { statusAfter = plat::getDlgItemText(dlg, ctl::Status); },
        DialogScript::press(plat::IDCANCEL),
    });
    script.answerMessageBox(plat::IDOK);
    run();
    ASSERT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.messageBoxes()[0].caption, "Ledgora - Installation");
    EXPECT_EQ(script.messageBoxes()[0].text, kInvalidDirectory);
    EXPECT_EQ(statusAfter, "");
    EXPECT_EQ(profilePath(), "<none>");
    // The refusal leaves no trace on the disk: neither the profile entry nor the parent directory
    // has been made.
    EXPECT_FALSE(std::filesystem::exists(pc.host("c/neu")));
}

TEST_F(InstallDialogTest, FailedCopyShowsMessageOneAndEnds)
{
    writeDisk("a");
    pc.writeHostFile("a/ldg.gr", ""); // an empty file cannot be copied
    DialogScript& script = DialogScript::instance();
    // The directory is left as shown, so the default is used. No Cancel is queued either, since
    // the dialog ends by itself after the message.
    script.onDialog(dlg::Install, {DialogScript::check(ctl::DriveA, true),
                                   DialogScript::press(ctl::Start)});
    script.answerMessageBox(plat::IDOK);
    run();
    EXPECT_EQ(script.openedDialogs(), (std::vector<int>{dlg::Install}));
    ASSERT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.messageBoxes()[0].text, kCopyFailed);
    // Entry and program were written before ldg.gr failed, and they stay.
    EXPECT_EQ(profilePath(), "C:\\WINDOWS\\LDG");
    EXPECT_EQ(pc.readHostFile("c/windows/ldg/ldg.exe"), "a ldg.exe");
}

} // namespace
} // namespace ldg::inst
