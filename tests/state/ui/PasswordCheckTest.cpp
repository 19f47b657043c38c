// The start-up password check with dialog 6 (field 2256).
#include "support/DialogOwnerFixture.h"

#include "common/ui/SettingsSave.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "state/core/Password.h"
#include "state/core/ProgramSettings.h"
#include "state/ui/PasswordDialog.h"
#include "state/ui/SettingsDialog.h"

#include <cstring>

namespace ldg::test {
namespace {

using plat::DialogScript;

// Runs the check against scripted dialogs. answer() has to come before check(), because the script
// must be ready when dialog 6 opens.
class PasswordCheckTest : public DialogOwnerTest {
protected:
    bool check() { return checkPassword(frame(), plat::programInstance()); }
    void answer(const std::string& typed, int button = plat::IDOK)
    {
        script().onDialog(6, {DialogScript::setText(2256, typed), DialogScript::press(button)});
    }
};

TEST_F(PasswordCheckTest, NoPasswordPassesWithoutADialog)
{
    EXPECT_TRUE(check());
    EXPECT_TRUE(script().openedDialogs().empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(PasswordCheckTest, HashedPasswordInAnyLetterCase)
{
    // The password goes into the shared programSettings(), which the check reads; nothing is
    // passed to it directly.
    ASSERT_TRUE(setPassword(programSettings(), "Kasse"));
    struct Case {
        const char* typed;
        int button;
        bool passes;
    };
    // The last case types the right password but presses Cancel, which must not pass.
    const Case cases[] = {
        {"KASSE", plat::IDOK, true}, {"kasse", plat::IDOK, true}, {"KaSsE", plat::IDOK, true},
        {"KASSEN", plat::IDOK, false}, {"", plat::IDOK, false}, {"KASSE", plat::IDCANCEL, false},
    };
    for (const Case& c : cases) {
        answer(c.typed, c.button);
        EXPECT_EQ(check(), c.passes) << c.typed << " " << c.button;
    }
    // Six cases, six dialogs: a wrong password ends the check at once and is not asked for again.
    EXPECT_EQ(script().openedDialogs().size(), std::size(cases));
    EXPECT_TRUE(failures.empty());
}

TEST_F(PasswordCheckTest, OlderFormIsAcceptedAndUpgradedAtTheNextSave)
{
    // As an older ldg.in keeps it: the text itself, in small letters.
    std::strcpy(programSettings().oldPassword, "geheim");
    answer("GeHeIm");
    EXPECT_TRUE(check());
    answer("falsch");
    EXPECT_FALSE(check());

    // This overload takes the window and the instance instead of settings and a path, and it
    // changes the shared settings.
    ASSERT_EQ(saveSettings(frame(), plat::programInstance()), 1);
    EXPECT_EQ(programSettings().oldPassword[0], '\0');
    EXPECT_EQ(std::string(programSettings().passwordHash).rfind("$argon2id$", 0), 0u);
    // The same password must still pass now that only its hash is left to compare with.
    answer("geheim");
    EXPECT_TRUE(check());
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace ldg::test
