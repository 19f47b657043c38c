/*
 * Checks the step between the texts of the settings dialog and ProgramSettings, without opening a
 * window. SettingsForm::fieldsFrom() supplies the texts to show, the test changes them as a user
 * would, and SettingsForm::accept() takes them back and returns a verdict. Message and focus
 * control are both 0 when the input is accepted. What an empty password field means depends on the
 * password already stored, so the password tests call accept() repeatedly on the same settings.
 */
#include "state/core/Password.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsForm.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ldg;

namespace {

ProgramSettings blank()
{
    ProgramSettings s;
    std::memset(&s, 0, sizeof s);
    return s;
}

} // namespace

TEST(SettingsForm, ChecksInOrderAfterTakingTheTextsOver)
{
    struct Case {
        const char* vat;
        const char* postcode;
        int message;
        int focus;
        const char* storedVat;
    };
    // The first character that is no digit is replaced by the separator passed in, and another one
    // after it is refused. "1.5.5" is therefore stored as "1,5.5" and gives message 25.
    const Case cases[] = {
        {"15.5", "12345", 0, 0, "15,5"},
        {"15,5", "", 0, 0, "15,5"},
        {"", " -123", 0, 0, ""},
        {"1.5.5", "12345", 25, 111, "1,5.5"},
        {"15%", "12345", 0, 0, "15,"}, // any character after the digits is the separator
        {"15", "1234A", 27, 107, "15"},
        {"x1y", "A", 25, 111, ",1y"}, // VAT is checked first
    };
    for (const auto& c : cases) {
        ProgramSettings s = blank();
        SettingsFields f;
        f.name = "Muster";
        f.vatDefault = c.vat;
        f.postcode = c.postcode;
        f.expensesInRed = true;
        SettingsVerdict v = SettingsForm::accept(s, f, ',');
        EXPECT_EQ(v.messageId, c.message) << c.vat << " / " << c.postcode;
        EXPECT_EQ(v.focusControl, c.focus) << c.vat << " / " << c.postcode;
        EXPECT_STREQ(s.vatDefault, c.storedVat);
        EXPECT_STREQ(s.name, "Muster"); // taken over even when refused
        // Unlike the texts, the check box is taken over only when all checks pass.
        EXPECT_EQ(s.expensesInRed, c.message == 0 ? 1 : 0);
    }
}

TEST(SettingsForm, TextsAreCutToTheirFields)
{
    ProgramSettings s = blank();
    SettingsFields f;
    f.name = std::string(60, 'N');
    f.postcode = "123456789";
    f.vatDefault = "16";
    f.taxNumber = std::string(20, '7');
    SettingsForm::accept(s, f, ',');
    // One byte of each field is kept for the zero: 47 of 48 for the name, 7 of 8 for the postcode.
    EXPECT_EQ(std::strlen(s.name), 47u);
    EXPECT_EQ(std::strlen(s.taxNumber), 15u);
    EXPECT_STREQ(s.postcode, "1234567");
}

TEST(SettingsForm, PasswordFieldKeepsReplacesOrRemoves)
{
    ProgramSettings s = blank();
    ASSERT_TRUE(setPassword(s, "alt"));
    SettingsFields f = SettingsForm::fieldsFrom(s);
    EXPECT_EQ(f.password, ""); // a hash is never shown
    f.vatDefault = "15";

    SettingsForm::accept(s, f, ',');
    EXPECT_TRUE(passwordMatches(s, "ALT")); // empty keeps it

    f.password = "neu";
    SettingsForm::accept(s, f, ',');
    // accept() does not hash. It stores the new password in capitals in the older field, and from
    // then on the earlier hash no longer counts.
    EXPECT_STREQ(s.oldPassword, "NEU");
    EXPECT_TRUE(passwordMatches(s, "Neu"));
    EXPECT_FALSE(passwordMatches(s, "alt"));

    f.password = "   ";
    SettingsForm::accept(s, f, ',');
    EXPECT_FALSE(passwordIsSet(s)); // blanks only remove it
}

TEST(SettingsForm, EmptyingTheFieldRemovesAnOlderFormPassword)
{
    ProgramSettings s = blank();
    std::strcpy(s.oldPassword, "ALT");
    SettingsFields f = SettingsForm::fieldsFrom(s);
    EXPECT_EQ(f.password, "ALT"); // shown, hidden by the field
    f.vatDefault = "15";
    SettingsForm::accept(s, f, ',');
    EXPECT_TRUE(passwordMatches(s, "alt")); // left as it is, it stays

    // An empty text keeps a hash, which the user never saw, but removes an older-form password,
    // because that one was shown and must have been deleted on purpose.
    f.password.clear();
    SettingsForm::accept(s, f, ',');
    EXPECT_FALSE(passwordIsSet(s));
    EXPECT_STREQ(s.oldPassword, "");
}
