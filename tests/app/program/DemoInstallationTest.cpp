// The demo installation: WIN.INI of today (currency "€"), settings with a
// VAT default of 19,00 and the accounts; an installation that is there
// already keeps its files.
#include "app/program/DemoInstallation.h"
#include "support/TempPc.h"

#include "common/core/FixedField.h"
#include "common/core/IntlSettings.h"
#include "state/core/AccountFile.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ldg {
namespace {

TEST(DemoInstallation, WritesTodaysDefaults)
{
    test::TempPc pc;
    // PATH names the folder the demo files are expected in, and that folder is created empty, so
    // nothing there can be kept.
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    std::filesystem::create_directories(pc.host("c/ldg"));
    ASSERT_EQ(writeDemoInstallation(), 0);
    // Byte 0x80 is the euro sign in Windows-1252.
    EXPECT_STREQ(IntlCurrency(), "\x80");
    ProgramSettings s{};
    PrintOptions options;
    // Status 1 asks for more than a readable file: the record must have its full 646 bytes and no
    // value that loadSettings had to repair.
    ASSERT_EQ(loadSettings(s, options, "C:\\LDG\\ldg.in"), 1);
    EXPECT_EQ(fieldText(s.vatDefault), "19,00");
    ASSERT_TRUE(readAccountFile("C:\\LDG\\ldg.gr").has_value());
    EXPECT_EQ(readAccountFile("C:\\LDG\\ldg.gr")->size(), 10u);
}

// The existing files hold plain words instead of real records, so any rewrite would show in the
// byte comparison. The folder also differs from the other test's, and the old currency DM must
// stay in win.ini.
TEST(DemoInstallation, LeavesTheFilesOfAnInstallationAlone)
{
    test::TempPc pc;
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\KASSE\r\n");
    pc.writeHostFile("c/windows/win.ini", "[intl]\r\nsCurrency=DM\r\n");
    pc.writeHostFile("c/kasse/ldg.in", "meine Einstellungen");
    pc.writeHostFile("c/kasse/ldg.gr", "meine Konten");
    // Finding everything in place still counts as success.
    ASSERT_EQ(writeDemoInstallation(), 0);
    EXPECT_EQ(pc.readHostFile("c/kasse/ldg.in"), "meine Einstellungen");
    EXPECT_EQ(pc.readHostFile("c/kasse/ldg.gr"), "meine Konten");
    EXPECT_EQ(pc.readHostFile("c/windows/win.ini"), "[intl]\r\nsCurrency=DM\r\n");
}

} // namespace
} // namespace ldg
