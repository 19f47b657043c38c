// DemoInstallation: settings without a password, German demo accounts.
#include "app/program/DemoInstallation.h"

#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/print/PrinterSetup.h"
#include "state/core/AccountFile.h"
#include "state/core/DataPath.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

#include <cstring>

namespace ldg {

namespace {

// strncpy writes no terminator when the text fills the space, so the last byte is set by hand.
void copyField(char* field, std::size_t size, const char* text)
{
    std::strncpy(field, text, size - 1);
    field[size - 1] = '\0';
}

bool writeDemoSettings()
{
    ProgramSettings& s = programSettings();
    // Everything not set below stays zero, including both password fields, so the demo starts
    // without a password.
    std::memset(&s, 0, sizeof s);
    copyField(s.name, sizeof s.name, "Muster");
    copyField(s.firstName, sizeof s.firstName, "Erika");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // would otherwise become part of the character code.
    copyField(s.street, sizeof s.street, "Hauptstra\xDF" "e 1");
    copyField(s.country, sizeof s.country, "D");
    copyField(s.postcode, sizeof s.postcode, "12345");
    copyField(s.town, sizeof s.town, "Musterstadt");
    copyField(s.vatDefault, sizeof s.vatDefault, "19,00");
    s.showZeroAmounts = 0;
    s.expensesInRed = 1;
    s.monthLines = 1;
    s.sortAscending = 1;
    return saveSettings(s, printOptions(), dataFilePath("ldg.in")) == 1;
}

bool writeDemoAccounts()
{
    // These escapes need no split, since the letters after them are not hex digits.
    return writeAccountFile(dataFilePath("ldg.gr"), {
        "Bank", "B\xFCromaterial", "Miete", "Porto", "Telefon", "Waren", "Zinsen",
        "Kfz-Kosten", "Bewirtung", "Erl\xF6se",
    });
}

} // namespace

int writeDemoInstallation()
{
    if (dos::DosMachine::instance().ensureFirstStart())
        print::adoptServiceDefaultPrinter();
    // What the data directory holds already stays: the demo never writes over
    // the user's settings or accounts.
    const bool settings = dos::DosFile::exists(dataFilePath("ldg.in")) || writeDemoSettings();
    // The accounts are tried even if the settings failed, so one run creates as much as it can. A
    // file that exists counts as done without being opened for its content.
    const bool accounts = dos::DosFile::exists(dataFilePath("ldg.gr")) || writeDemoAccounts();
    return settings && accounts ? 0 : 1;
}

} // namespace ldg
