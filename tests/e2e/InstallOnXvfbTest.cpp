// The installation disk end to end, with real key presses: the installer
// from drive A: into C:\LEDGORA, then the installed program started from
// there, finding its libraries in the Windows directory and its data
// through PATH in LDG.INI: create this year and enter a voucher.
#include "XSession.h"
#include "support/TempPc.h"

#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/ProfileFile.h"
#include "state/core/AccountFile.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/VoucherList.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ldg::test {

namespace {

// The first test opens the disk's data files with the program's loaders inside the test process.
// The second runs the installer and then the installed program as separate processes on a virtual
// X display, steered by key presses. Both processes and the test share one private PC directory,
// so the test can check copied files, LDG.INI and the saved year directly. The order is fixed: the
// installer must have ended before the installed program starts, and the program must have ended
// before its year file is read.
int thisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

} // namespace

// The disk's data files open with the program's own loaders: the example
// year 1993 with its balance, an empty open-item list, settings and accounts.
TEST(InstallationDisk, DataFilesOpenInTheProgram)
{
    TempPc pc;
    // The loaders take DOS paths, so the disk's folder must be mapped as drive A: before the first
    // of them runs.
    dos::DosMachine::instance().mapDrive('A', LDG_DISK);
    YearData year;
    // The loaders return 1 on success. The extension holds the last two digits of the year, 93 for
    // 1993.
    ASSERT_EQ(loadYearFile(year, nullptr, "A:\\LDG.93"), 1);
    EXPECT_EQ(year.header().year, 1993);
    EXPECT_EQ(year.vouchers().voucherCount(), 10);
    EXPECT_GT(year.cashBalance(), 0.0f);
    OpenItemData openItems;
    ASSERT_EQ(loadOpenItemList(openItems, nullptr, "A:\\LDG.OP"), 1);
    EXPECT_TRUE(openItems.items().isEmpty());
    ProgramSettings settings{};
    PrintOptions print;
    ASSERT_EQ(loadSettings(settings, print, "A:\\LDG.IN"), 1);
    EXPECT_STREQ(settings.vatDefault, "15,00");
    EXPECT_EQ(settings.passwordHash[0], '\0');
    const auto accounts = readAccountFile("A:\\LDG.GR");
    ASSERT_TRUE(accounts.has_value());
    EXPECT_EQ(accounts->size(), 16u);
    for (const char* name : {"ldg.exe", "ldg.hlp", "bwcc.dll", "ldgbtn.dll", "install.exe"})
        EXPECT_TRUE(std::filesystem::exists(std::string(LDG_DISK "/") + name)) << name;
}

// Holds one running program at a time: start overwrites the process number, so ended must be
// called before the next start. The assertions in its helpers only leave the helper itself, which
// is why the test wraps each inDialog call in ASSERT_NO_FATAL_FAILURE.
class InstallFromDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Missing tools fail this test, whereas the LdgDesktop fixture skips.
        ASSERT_TRUE(haveTool("Xvfb") && haveTool("xdotool") && haveTool("xwd"))
            << "Xvfb, xdotool or xwd is not installed (tools/deps.sh)";
        ASSERT_TRUE(std::filesystem::exists(LDG_DISK "/install.exe")) << "no disk in " LDG_DISK;
        // The display must be running before Desktop is built, because Desktop is given its name.
        m_x = std::make_unique<Xvfb>();
        ASSERT_TRUE(m_x->running()) << "Xvfb did not start";
        m_desktop = std::make_unique<Desktop>(m_x->display());
        // Nothing of the build's folder: the disk and the PC alone.
        m_env = {
            "LEDGORA_ROOT=" + pc.root(),
            "LEDGORA_DRIVE_A=" LDG_DISK,
            "LEDGORA_BIN_DIR=",
            "DISPLAY=" + m_x->display(),
            "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + pc.root(),
            "LSAN_OPTIONS=suppressions=" LDG_LSAN_SUPPRESSIONS,
        };
    }
    void TearDown() override
    {
        // Still set only if a step failed before ended was called. A wait of zero seconds keeps
        // that program from outliving the test.
        if (m_process > 0)
            waitFor(m_process, std::chrono::seconds(0));
    }
    void start(const std::string& program) { m_process = spawn({program}, m_env); }
    int ended()
    {
        const int code = waitFor(m_process, std::chrono::seconds(60));
        // Cleared so that TearDown does not wait for a process that has already been collected.
        m_process = -1;
        return code;
    }
    // Focuses the newest window of that name, presses the keys in it and
    // waits until it has closed.
    void inDialog(const std::string& name, const std::function<void()>& keys)
    {
        const std::string dialog = desktop().window(name);
        ASSERT_FALSE(dialog.empty()) << "dialog " << name << " did not open";
        desktop().focus(dialog);
        keys();
        ASSERT_TRUE(desktop().gone(name)) << "dialog " << name << " stayed open";
    }
    const Desktop& desktop() const { return *m_desktop; }

    TempPc pc;

private:
    // Members are destroyed in reverse order, so the desktop goes before the display it talks to,
    // and the PC directory declared above goes last.
    std::unique_ptr<Xvfb> m_x;
    std::unique_ptr<Desktop> m_desktop;
    // Filled once in SetUp and passed to each start, so the installer and the installed program
    // see the same PC, drive A: and display.
    std::vector<std::string> m_env;
    pid_t m_process = -1;
};

TEST_F(InstallFromDisk, InstallThenStartTheInstalledProgramAndEnterAVoucher)
{
    const Desktop& d = desktop();
    start(LDG_DISK "/install.exe");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Ledgora - Installationsprogramm$", [&] {
        // Selects the whole proposed path, so that the typed one replaces it instead of being
        // added to it.
        d.key("End shift+Home");
        d.type("c:\\ledgora");
        d.key("alt+a Return");
        // This box opens on top of the installer's dialog, so it is answered within the outer key
        // sequence; only then can the outer dialog close. The $ in the pattern keeps it from
        // matching the longer title "Installationsprogramm".
        ASSERT_NO_FATAL_FAILURE(inDialog("^Ledgora - Installation$", [&] { d.key("Return"); }));
    }));
    ASSERT_EQ(ended(), 0);
    // The path was typed in small letters but must be stored in capitals.
    EXPECT_EQ(dos::getPrivateProfileString("Ledgora", "PATH", "", 80, "ldg.ini"), "C:\\LEDGORA");
    // Compares sizes only, which catches missing and truncated copies but not changed bytes.
    for (const char* name : {"ldg.exe", "ldg.gr", "ldg.hlp", "ldg.op", "ldg.93", "ldg.in"})
        EXPECT_EQ(std::filesystem::file_size(pc.host("c/ledgora/") + name),
                  std::filesystem::file_size(std::string(LDG_DISK "/") + name)) << name;
    ASSERT_TRUE(std::filesystem::exists(pc.host("c/windows/bwcc.dll")));
    ASSERT_TRUE(std::filesystem::exists(pc.host("c/windows/ldgbtn.dll")));

    // The installed program, with nothing beside it but its data.
    start(pc.host("c/ledgora/ldg.exe"));
    // The program's Info dialog comes first at each start and has to be closed before the main
    // window takes keys.
    ASSERT_NO_FATAL_FAILURE(inDialog("^Info", [&] { d.key("Return"); }));
    const std::string frame = d.window("^Ledgora$");
    ASSERT_FALSE(frame.empty()) << "the installed program did not start";
    d.focus(frame, 500, 400);
    d.key("alt+d n");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Neuen Jahrgang anlegen$", [&] { d.key("Return"); }));
    ASSERT_NO_FATAL_FAILURE(inDialog("^Anfangsbestand", [&] {
        d.type("100");
        d.key("Return");
    }));
    d.focus(frame, 500, 400);
    d.key("Insert");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Beleg erfassen$", [&] {
        d.key("alt+u");
        d.type("Einlage");
        d.key("alt+i");
        d.type("250");
        d.key("Return Escape");
    }));

    // Close the year with saving and end.
    d.focus(frame, 500, 400);
    d.key("alt+d s");
    // The save prompt has the same caption as the main window, so it can only be found as the
    // other window of that name.
    const std::string box = d.windowOtherThan("^Ledgora$", frame);
    ASSERT_FALSE(box.empty()) << "no save prompt";
    d.focus(box);
    d.key("alt+j");
    d.focus(frame, 500, 400);
    d.key("alt+F4");
    // The Info dialog appears again on leaving, and the process does not end until it is answered.
    ASSERT_NO_FATAL_FAILURE(inDialog("^Info", [&] { d.key("Return"); }));
    ASSERT_EQ(ended(), 0);

    YearData saved;
    ASSERT_EQ(loadYearFile(saved, nullptr, "C:\\LEDGORA\\" + yearFileBaseName(thisYear())), 1);
    // This has to be an assertion that stops the test, because the next lines follow head(), which
    // is null for an empty list.
    ASSERT_EQ(saved.vouchers().voucherCount(), 1);
    // Only the first seven characters are compared, since the stored text may be padded with
    // blanks.
    EXPECT_EQ(std::string(saved.vouchers().head()->voucher.bookingText).substr(0, 7), "Einlage");
    EXPECT_FLOAT_EQ(saved.vouchers().head()->voucher.income, 250.0f);
}

} // namespace ldg::test
