// SettingsForm: what the settings dialog does with its fields on OK, without
// the dialog. Texts are taken over first (cut to their fields), then checked;
// the check boxes and the password only when both checks pass.
#pragma once

#include <string>

namespace ldg {

struct ProgramSettings;

struct SettingsFields {
    std::string name, firstName, street, country, postcode, town, telephone, fax;
    std::string vatDefault, taxNumber, password;
    bool showZeroAmounts = false;
    bool expensesInRed = false;
    bool monthLines = false;
    bool scrambleData = false;
};

struct SettingsVerdict {
    int messageId = 0;  // 0 when accepted, else 25 (VAT text) or 27 (postcode)
    int focusControl = 0; // the field to correct
};

class SettingsForm {
public:
    // The fields as the dialog shows them: a hashed password is never shown,
    // an older-form one is (hidden by the field).
    static SettingsFields fieldsFrom(const ProgramSettings& settings);

    // Takes the fields over into `settings`. The password field: empty keeps
    // a stored hash and removes an older-form password (the field showed
    // it), blanks only remove either, anything else replaces it (hashed at
    // the next save). `decimal` is the Windows decimal separator.
    static SettingsVerdict accept(ProgramSettings& settings, const SettingsFields& fields,
                                  char decimal);
};

} // namespace ldg
