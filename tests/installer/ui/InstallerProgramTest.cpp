// The installer's start without BWCC.DLL anywhere: message 3, exit code 255,
// no dialog. Runs after the dialog tests, which free the library again.
#include "installer/ui/InstallerProgram.h"

#include "platform/qt/ControlMessages.h"
#include "platform/testing/DialogScript.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace ldg::res {
// Starts the installer script on a temporary PC whose library directory is empty and checks what
// the user would have seen: one message box and exit status 255. The environment variable and the
// DialogScript are shared by the whole process, so both are dealt with again once the run is over.
std::string_view installerScriptForTests();
}

namespace ldg::inst {
namespace {

using plat::DialogScript;

TEST(InstallerProgram, WithoutBwccShowsMessageThreeAndEndsWith255)
{
    test::TempPc pc;
    const std::string noLibraries = pc.host("empty");
    std::filesystem::create_directories(noLibraries);
    const char* bin = std::getenv("LEDGORA_BIN_DIR");
    // Copied before setenv, because the pointer from getenv need not stay valid once the variable
    // changes.
    const std::string savedBin = bin != nullptr ? bin : "";
    ::setenv("LEDGORA_BIN_DIR", noLibraries.c_str(), 1);
    DialogScript& script = DialogScript::instance();
    script.reset();
    script.enable();
    script.setUnansweredHandler([](const std::string& what) { ADD_FAILURE() << what; });
    script.answerMessageBox(plat::IDOK);

    const int status = runInstaller(res::installerScriptForTests());

    ::setenv("LEDGORA_BIN_DIR", savedBin.c_str(), 1);
    EXPECT_EQ(status, 255);
    EXPECT_TRUE(script.openedDialogs().empty());
    // Asserts instead of expecting, since the next two lines index the first box.
    ASSERT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.messageBoxes()[0].caption, "Ledgora - Installation");
    EXPECT_EQ(script.messageBoxes()[0].text, "Fehler!\nDatei BWCC.DLL nicht gefunden!");
    script.reset();
}

} // namespace
} // namespace ldg::inst
