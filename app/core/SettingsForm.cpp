/*
 * Moves the settings between the fixed character fields of ProgramSettings and the strings and
 * flags of the dialog. Reading cuts each field at its terminator; writing clears the field and
 * shortens the text to fit. Accepting a form stores the texts first, then checks the VAT rate and
 * the postcode as stored, and takes over the option flags only if both pass.
 */
#include "app/core/SettingsForm.h"

#include "app/core/NumberParsing.h"
#include "app/core/Password.h"
#include "app/core/ProgramSettings.h"

#include <algorithm>
#include <cstring>

namespace ldg {
namespace {

// The field is cleared first, and at most N - 1 bytes are copied, so the text always ends in a
// zero byte even if maxLength is larger than the field.
template <std::size_t N>
void store(char (&field)[N], const std::string& text, std::size_t maxLength)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min({text.size(), maxLength, N - 1}));
}

// The length is limited to N, so a field without a zero byte is read to its end and no further.
template <std::size_t N>
std::string load(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Blanks and digits after an optional sign (the integer check of the
// postcode field).
bool validPostcode(const char* text)
{
    std::size_t i = 0;
    while (text[i] == ' ' || text[i] == '\t')
        ++i;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    // Blanks may also stand between digits, and an empty text passes: "+12 3" is accepted, "D123"
    // is not.
    for (; text[i] != '\0'; ++i) {
        if (text[i] != ' ' && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

} // namespace

SettingsFields SettingsForm::fieldsFrom(const ProgramSettings& s)
{
    SettingsFields f;
    f.name = load(s.name);
    f.firstName = load(s.firstName);
    f.street = load(s.street);
    f.country = load(s.country);
    f.postcode = load(s.postcode);
    f.town = load(s.town);
    f.telephone = load(s.telephone);
    f.fax = load(s.fax);
    f.vatDefault = load(s.vatDefault);
    f.taxNumber = load(s.taxNumber);
    // Once a hash exists the field is shown empty; only a password still waiting in the older
    // field can be displayed.
    f.password = s.passwordHash[0] != '\0' ? std::string() : load(s.oldPassword);
    f.showZeroAmounts = s.showZeroAmounts != 0;
    f.expensesInRed = s.expensesInRed != 0;
    f.monthLines = s.monthLines != 0;
    f.scrambleData = s.scrambleData != 0;
    return f;
}

SettingsVerdict SettingsForm::accept(ProgramSettings& s, const SettingsFields& f, char decimal)
{
    store(s.name, f.name, 47);
    store(s.firstName, f.firstName, 31);
    store(s.street, f.street, 47);
    store(s.country, f.country, 15);
    store(s.postcode, f.postcode, 7);
    store(s.town, f.town, 47);
    store(s.telephone, f.telephone, 23);
    store(s.fax, f.fax, 23);
    store(s.vatDefault, f.vatDefault, 7);
    store(s.taxNumber, f.taxNumber, 15);
    // An empty field leaves the present password alone. One made only of blanks gets as far as
    // setPassword with an empty string, but puts nothing into the older field.
    if (!f.password.empty()) {
        // A typed password waits in the older field until the save hashes it.
        setPassword(s, std::string());
        if (f.password.find_first_not_of(' ') != std::string::npos)
            store(s.oldPassword, toCapitals(f.password), 15);
    }

    std::string vat = load(s.vatDefault);
    bool ok = false;
    parseDecimal(vat, ok, decimal);
    store(s.vatDefault, vat, 7);
    // An empty verdict means success; the two numbers are returned only for a rejected field.
    if (!ok)
        return {25, 111};
    if (!validPostcode(s.postcode))
        return {27, 107};

    s.showZeroAmounts = f.showZeroAmounts ? 1 : 0;
    s.expensesInRed = f.expensesInRed ? 1 : 0;
    s.monthLines = f.monthLines ? 1 : 0;
    s.scrambleData = f.scrambleData ? 1 : 0;
    return {};
}

} // namespace ldg
