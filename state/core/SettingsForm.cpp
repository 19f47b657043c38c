#include "state/core/SettingsForm.h"

#include "common/core/FixedField.h"
#include "common/core/NumberParsing.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/Password.h"
#include "state/core/ProgramSettings.h"

#include <algorithm>
#include <cstring>

namespace ldg {
namespace {

// Blanks and digits after an optional sign (the integer check of the
// postcode field).
bool validPostcode(const char* text)
{
    std::size_t i = 0;
    while (text[i] == ' ' || text[i] == '\t')
        ++i;
    if (text[i] == '+' || text[i] == '-')
        ++i;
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
    f.name = fieldText(s.name);
    f.firstName = fieldText(s.firstName);
    f.street = fieldText(s.street);
    f.country = fieldText(s.country);
    f.postcode = fieldText(s.postcode);
    f.town = fieldText(s.town);
    f.telephone = fieldText(s.telephone);
    f.fax = fieldText(s.fax);
    f.vatDefault = fieldText(s.vatDefault);
    f.taxNumber = fieldText(s.taxNumber);
    f.password = s.passwordHash[0] != '\0' ? std::string() : fieldText(s.oldPassword);
    f.showZeroAmounts = s.showZeroAmounts != 0;
    f.expensesInRed = s.expensesInRed != 0;
    f.monthLines = s.monthLines != 0;
    f.scrambleData = s.scrambleData != 0;
    return f;
}

SettingsVerdict SettingsForm::accept(ProgramSettings& s, const SettingsFields& f, char decimal)
{
    storeField(s.name, f.name, 47);
    storeField(s.firstName, f.firstName, 31);
    storeField(s.street, f.street, 47);
    storeField(s.country, f.country, 15);
    storeField(s.postcode, f.postcode, 7);
    storeField(s.town, f.town, 47);
    storeField(s.telephone, f.telephone, 23);
    storeField(s.fax, f.fax, 23);
    storeField(s.vatDefault, f.vatDefault, 7);
    storeField(s.taxNumber, f.taxNumber, 15);
    // The field shows an older-form password, so emptying it removes that
    // one; a hash is never shown, and an empty field keeps it.
    if (!f.password.empty() || s.passwordHash[0] == '\0') {
        // A typed password waits in the older field until the save hashes it.
        setPassword(s, std::string());
        if (f.password.find_first_not_of(' ') != std::string::npos)
            storeField(s.oldPassword, toCapitals(f.password), 15);
    }

    std::string vat = fieldText(s.vatDefault);
    bool ok = false;
    parseDecimal(vat, ok, decimal);
    storeField(s.vatDefault, vat, 7);
    if (!ok)
        return {str::IllegalVatRate, ctl::settings::VatDefault};
    if (!validPostcode(s.postcode))
        return {str::IllegalPostcode, ctl::settings::Postcode};

    s.showZeroAmounts = f.showZeroAmounts ? 1 : 0;
    s.expensesInRed = f.expensesInRed ? 1 : 0;
    s.monthLines = f.monthLines ? 1 : 0;
    s.scrambleData = f.scrambleData ? 1 : 0;
    return {};
}

} // namespace ldg
