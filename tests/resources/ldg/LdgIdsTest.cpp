// The names of LdgIds.h against the compiled script: every named dialog,
// string, command, control, menu and icon is there and is what its name
// says; every toolbar button has its pictures in the button library.
#include "LdgResources.h"

#include "buttons/core/ButtonPictures.h"
#include "resources/ldg/LdgIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ldg;
using ldg::res::MenuItemTemplate;
using ldg::test::ansi;
using ldg::test::ldgResources;

namespace {

// The name as written and its value.
#define NAMED(id) #id, id

// Ties the named constants to the resources they are meant for. The tables keep each constant's
// spelling beside its value, so that a failure prints both, and the tests look the value up and
// compare what they find: the start of a string, the menus and key tables that offer a command, or
// the class of a control. Toolbar ids are checked against the button library instead of the
// script. Renumbering a constant without its resource, or the other way round, is what makes these
// tests fail.
struct Named {
    // The constant as spelled in the test, with its namespace: NAMED(dlg::Sort) yields "dlg::Sort"
    // here.
    const char* name;
    int id;
};

// Checks presence only. The control test further down goes deeper and looks for particular
// controls inside most of these dialogs.
TEST(LdgIds, EveryNamedDialogIsInTheScript)
{
    // NAMED expands to two values with a comma between them, so it can stand only inside a braced
    // list, where it fills the neighbouring fields name and id.
    const Named dialogs[] = {
        {NAMED(dlg::SaveYear)},       {NAMED(dlg::Voucher)},         {NAMED(dlg::OverwriteYear)},
        {NAMED(dlg::CashBookPrint)},  {NAMED(dlg::Password)},        {NAMED(dlg::PrintOptions)},
        {NAMED(dlg::CancelVoucher)},  {NAMED(dlg::NewYear)},         {NAMED(dlg::OpenYear)},
        {NAMED(dlg::Settings)},       {NAMED(dlg::Search)},          {NAMED(dlg::CashBalance)},
        {NAMED(dlg::OpeningBalance)}, {NAMED(dlg::Accounts)},        {NAMED(dlg::NewAccount)},
        {NAMED(dlg::ProfitLoss)},     {NAMED(dlg::VatPreview)},      {NAMED(dlg::Renumber)},
        {NAMED(dlg::Sort)},           {NAMED(dlg::SaveOpenItems)},   {NAMED(dlg::SavingOpenItems)},
        {NAMED(dlg::SavingYear)},     {NAMED(dlg::About)},
    };
    // Does not stop at a failure, so one run lists all the missing dialogs.
    for (const Named& d : dialogs)
        EXPECT_NE(ldgResources().dialog(d.id), nullptr) << d.name << " " << d.id;
}

// Pairs a string id with the beginning of its text. The start is enough to recognise the string,
// and the rest of a long message can be reworded without touching this table.
struct NamedString {
    const char* name;
    int id;
    const char* start; // UTF-8: how the text begins
};

TEST(LdgIds, EveryNamedStringIsTheTextItsNameSays)
{
    // Two names may have the same text: "Beleg erfassen" is both the caption of the voucher dialog
    // and a help keyword. Blanks at the end, as in "Jahrgang ", and line breaks are part of the
    // required start. MonthNames is a blank entry in front of January, so that month 1 lies at
    // MonthNames + 1.
    const NamedString strings[] = {
        {NAMED(str::BalanceWouldBeNegative), "Der Kassenbestand würde negativ!"},
        {NAMED(str::WriteError), "Schreibfehler!"},
        {NAMED(str::InvalidValue), "Ungültiger Wert!"},
        {NAMED(str::IncomeAndExpense), "Bitte entweder Einnahme oder Ausgabe"},
        {NAMED(str::OutOfMemory), "Zu wenig Arbeitsspeicher"},
        {NAMED(str::NoSearchCriteria), "Es wurden keine Suchbedingungen"},
        {NAMED(str::InvalidVoucherNumber), "Ungültige Belegnummer!"},
        {NAMED(str::InvalidDate), "Ungültiges Datum!"},
        {NAMED(str::InvalidExpense), "Ungültiger Wert im Eingabefeld Ausgabe!"},
        {NAMED(str::InvalidIncome), "Ungültiger Wert im Eingabefeld Einnahme!"},
        {NAMED(str::InvalidVatRate), "Ungültiger Wert im Eingabefeld 'USt-Satz %'"},
        {NAMED(str::NoAmount), "Bitte einen Wert im Eingabefeld"},
        {NAMED(str::IllegalVatRate), "Illegaler Wert im Eingabefeld 'USt-Satz %'"},
        {NAMED(str::IllegalPostcode), "Illegaler Wert im Eingabefeld 'PLZ.'"},
        {NAMED(str::NoBookingText), "Der Buchungstext fehlt."},
        {NAMED(str::WrongPassword), "Falsches Passwort!"},
        {NAMED(str::BalanceIsNegative), "Achtung!\nDer Kassenbestand ist negativ!"},
        {NAMED(str::YearMissing), "Der von Ihnen gewählte Jahrgang existiert nicht!"},
        {NAMED(str::NegativeAmount), "Eingabe von negativen Werten"},
        {NAMED(str::SearchFailed), "Suche war erfolglos."},
        {NAMED(str::PrinterProblem), "Problem bei der Druckerausgabe!"},
        {NAMED(str::WrongYear), "Ungültige Jahreszahl!"},
        {NAMED(str::NoDefaultPrinter), "Fehler beim drucken!"},
        {NAMED(str::NoAccount), "Bitte wählen Sie ein Konto aus!"},
        {NAMED(str::SettingsFileMissing), "Achtung!\nDatei LDG.IN nicht gefunden!"},
        {NAMED(str::AccountFileMissing), "Achtung! Datei LDG.GR nicht gefunden!"},
        {NAMED(str::AccountFileNotSaved), "Achtung! Fehler beim sichern der Datei LDG.GR!"},
        {NAMED(str::NotSortedForPrint), "Ausdruck nicht möglich!"},
        {NAMED(str::YearFull), "Der Jahrgang ist voll!"},
        {NAMED(str::RenumberRange), "Die neuen Belegnummern müssen"},
        {NAMED(str::SettingsRepaired), "Achtung!\nDatei LDG.IN ist beschädigt!"},
        {NAMED(str::RecoverYearCopy), "Die Jahrgangsdatei fehlt"},
        {NAMED(str::VoucherEntryCaption), "Beleg erfassen"},
        {NAMED(str::VoucherChangeCaption), "Beleg ändern"},
        {NAMED(str::HintOpenYear), "Jahrgang öffnen"},
        {NAMED(str::HintNewYear), "Jahrgang neu anlegen"},
        {NAMED(str::HintCloseYear), "Aktuellen Jahrgang schliessen"},
        {NAMED(str::HintPrint), "Kassenbuch/Einnahmen-Ausgaben-Liste/Grafik ausdrucken"},
        {NAMED(str::HintExit), "Programm beenden"},
        {NAMED(str::HintNewVoucher), "Beleg ins Kassenbuch eintragen"},
        {NAMED(str::HintChangeVoucher), "Markierten Beleg ändern"},
        {NAMED(str::HintCancelVoucher), "Markierten Beleg stornieren"},
        {NAMED(str::HintSearchVoucher), "Gesamten Jahrgang nach Beleg durchsuchen"},
        {NAMED(str::HintRepeatSearch), "Definierte Suche ab aktueller Position"},
        {NAMED(str::HintBackup), "Alle Ledgora-Dateien werden gesichert"},
        {NAMED(str::HintRestore), "Die Ledgora-Dateien werden restauriert"},
        {NAMED(str::HintSettings), "Programmeinstellungen"},
        {NAMED(str::HintOpeningBalance), "Anfangsbestand des Jahrgangs"},
        {NAMED(str::HintCashBalance), "Aktuellen Kassenbestand anzeigen"},
        {NAMED(str::HintStatistics), "Grafische Auswertung"},
        {NAMED(str::HintHelpIndex), "Inhaltsverzeichnis der verfügbaren Hilfen"},
        {NAMED(str::HintAbout), "Informationen zum Programm"},
        {NAMED(str::HintProfitLoss), "Gewinn-und Verlustrechnung"},
        {NAMED(str::HintVatPreview), "Umsatzsteuer-Voranmeldung Vorschau"},
        {NAMED(str::HintAccounts), "Konten ändern/löschen"},
        {NAMED(str::HintExport), "Daten in verschiedenen Formaten exportieren"},
        {NAMED(str::HintImport), "Daten aus Dbase-Datei importieren"},
        {NAMED(str::HintPrintOptions), "Druckausgabe konfigurieren"},
        {NAMED(str::HintRenumber), "Belege neu numerieren"},
        {NAMED(str::HintIncomeExpenseList), "Einnahmen/Ausgaben-Liste"},
        {NAMED(str::HintNewOpenItem), "OP erfassen"},
        {NAMED(str::HintCancelOpenItem), "OP-Beleg stornieren"},
        {NAMED(str::HintSearchOpenItem), "OP-Beleg ab Anfang der Liste suchen"},
        {NAMED(str::HintRepeatOpenItemSearch), "Suche ab oberster Listenposition"},
        {NAMED(str::HintPrintOpenItems), "OP-Liste drucken"},
        {NAMED(str::HintBookPayment), "Zahlungseingang für markierten OP"},
        {NAMED(str::HintOpenItemsSum), "Gesamtsumme der offenen Posten"},
        {NAMED(str::HintCloseOpenItems), "OP-Liste schliessen"},
        {NAMED(str::HintOpenItems), "Zur Verwaltung der Offenen Posten"},
        {NAMED(str::HintSort), "Alle Belege neu sortieren"},
        {NAMED(str::HintInvoriaTransfer), "Belege aus Invoria übernehmen"},
        {NAMED(str::HelpVoucherEntry), "Beleg erfassen"},
        {NAMED(str::HelpSettings), "Einstellungen"},
        {NAMED(str::HelpVoucherChange), "Beleg ändern"},
        {NAMED(str::HelpSearch), "Beleg suchen"},
        {NAMED(str::HelpAccounts), "Konten bearbeiten"},
        {NAMED(str::HelpPrintOptions), "Druckoptionen"},
        {NAMED(str::HelpOpeningBalance), "Anfangsbestand einsetzen"},
        {NAMED(str::MonthNames), " "},
        {NAMED(str::January), "Januar"},
        {NAMED(str::Cancelled), "storniert"},
        {NAMED(str::YearCaption), "Jahrgang "},
        {NAMED(str::ColumnDate), "Datum"},
        {NAMED(str::ColumnNumber), "Beleg"},
        {NAMED(str::ColumnText), "Buchungstext"},
        {NAMED(str::ColumnIncome), "Einnahme"},
        {NAMED(str::ColumnExpense), "Ausgabe"},
        {NAMED(str::ColumnVat), "USt%"},
        {NAMED(str::ColumnAccount), "Konto"},
        {NAMED(str::WholeYear), "Jahresauswertung"},
        {NAMED(str::FirstQuarter), "1. Quartal"},
        {NAMED(str::SecondQuarter), "2. Quartal"},
        {NAMED(str::ThirdQuarter), "3. Quartal"},
        {NAMED(str::FourthQuarter), "4. Quartal"},
        {NAMED(str::Loss), "Verlust"},
        {NAMED(str::Profit), "Gewinn"},
        {NAMED(str::VatRefund), "Vom Finanzamt zu erstatten"},
        {NAMED(str::VatPayment), "An das Finanzamt zu zahlen"},
        {NAMED(str::NoVatPayment), "Keine Zahlung"},
        {NAMED(str::CashBookTitle), "Kassenbuch "},
        {NAMED(str::CarryForward), "Übertrag"},
        {NAMED(str::Balance), "Bestand"},
        {NAMED(str::NextPage), "Weiter auf Seite "},
        {NAMED(str::PageWord), ", Seite "},
    };
    for (const NamedString& s : strings) {
        const std::string* text = ldgResources().string(s.id);
        // Needed before the next line, which reads the text through the pointer.
        ASSERT_NE(text, nullptr) << s.name << " " << s.id;
        // A test for the beginning: searching backwards from position 0 can match only at 0, and
        // otherwise gives npos. With the start "Jahrgang ", the text "Jahrgang öffnen" gives 0,
        // while "Neuer Jahrgang" gives npos and fails. The start is converted first because
        // umlauts have other bytes in the script's code page.
        EXPECT_EQ(text->rfind(ansi(s.start), 0), 0u) << s.name << " " << s.id << ": " << *text;
    }
    // The month table runs on from the first name.
    EXPECT_EQ(str::January, str::MonthNames + 1);
}

// Where a command is offered.
enum Place : unsigned {
    // Each place is one bit, and its position is the index of the matching list in the command
    // test: MainKeys is 4, or 1 << 2, and belongs to offered[2]. A new place needs a new bit, a
    // list and a name at the same position, and a higher loop limit there.
    MainMenu = 1,
    OpenItemsMenu = 2,
    MainKeys = 4,
    OpenItemsKeys = 8,
    Nowhere = 0, // a status hint only
};

struct NamedCommand {
    const char* name;
    // Unsigned here, while menus and key tables give their ids as int; the search converts it.
    unsigned id;
    // Place values joined with |. They state the complete set, so a command that turns up
    // somewhere else as well is a failure.
    unsigned places;
};

// Walks the menu tree depth first and appends to the caller's list, so that one list gathers the
// commands of all submenu levels. An entry without children ends the recursion.
void collectItems(const std::vector<MenuItemTemplate>& items, std::vector<int>& ids)
{
    for (const MenuItemTemplate& item : items) {
        // Only real items are collected; entries of another kind add no id of their own, but their
        // children are still visited.
        if (item.kind == MenuItemTemplate::Kind::Item)
            ids.push_back(item.id);
        collectItems(item.children, ids);
    }
}

// A missing menu gives an empty list rather than a failure. The commands expected in it then fail
// one by one, and the test of the named menus reports the menu itself.
std::vector<int> menuCommands(int menuId)
{
    std::vector<int> ids;
    if (const ldg::res::MenuTemplate* menu = ldgResources().menu(menuId))
        collectItems(menu->items, ids);
    return ids;
}

// The counterpart for accelerator tables. It returns the same kind of list, with the key left out,
// so that the command test can treat menus and keys alike; an unknown table again gives an empty
// list.
std::vector<int> keyCommands(int tableId)
{
    std::vector<int> ids;
    if (const ldg::res::AcceleratorTableTemplate* table = ldgResources().acceleratorTable(tableId))
        for (const auto& entry : table->entries)
            ids.push_back(entry.command);
    return ids;
}

// Checks both directions for each command: it must be offered where its row says and must be
// absent from the other places.
TEST(LdgIds, EveryNamedCommandIsOfferedWhereItBelongs)
{
    // Five rows carry MainKeys and five OpenItemsKeys, as many as the two accelerator tables have
    // entries. Restore and Backup are marked Nowhere: they still have status hints among the
    // strings, but no menu or key may offer them.
    const NamedCommand commands[] = {
        {NAMED(cmd::NewVoucher), MainMenu | MainKeys},
        {NAMED(cmd::Exit), MainMenu},
        {NAMED(cmd::Print), MainMenu},
        {NAMED(cmd::OpenItems), MainMenu},
        {NAMED(cmd::About), MainMenu},
        {NAMED(cmd::Statistics), MainMenu},
        {NAMED(cmd::Settings), MainMenu},
        {NAMED(cmd::CashBalance), MainMenu},
        {NAMED(cmd::OpeningBalance), MainMenu},
        {NAMED(cmd::Accounts), MainMenu},
        {NAMED(cmd::ProfitLoss), MainMenu},
        {NAMED(cmd::VatPreview), MainMenu},
        {NAMED(cmd::PrintOptions), MainMenu | OpenItemsMenu},
        {NAMED(cmd::Renumber), MainMenu},
        {NAMED(cmd::IncomeExpenseList), MainMenu},
        {NAMED(cmd::Sort), MainMenu},
        {NAMED(cmd::InvoriaTransfer), MainMenu},
        {NAMED(cmd::Export), MainMenu},
        {NAMED(cmd::Import), MainMenu},
        {NAMED(cmd::ChangeVoucher), MainMenu | MainKeys},
        {NAMED(cmd::CancelVoucher), MainMenu | MainKeys},
        {NAMED(cmd::Restore), Nowhere},
        {NAMED(cmd::SearchVoucher), MainMenu},
        {NAMED(cmd::RepeatSearch), MainMenu | MainKeys},
        {NAMED(cmd::OpenYear), MainMenu},
        {NAMED(cmd::CloseYear), MainMenu},
        {NAMED(cmd::NewYear), MainMenu},
        {NAMED(cmd::Backup), Nowhere},
        {NAMED(cmd::HelpIndex), MainMenu | MainKeys},
        {NAMED(cmd::PrintOpenItems), OpenItemsMenu},
        {NAMED(cmd::NewOpenItem), OpenItemsMenu | OpenItemsKeys},
        {NAMED(cmd::OpenItemsHelpIndex), OpenItemsMenu | OpenItemsKeys},
        {NAMED(cmd::OpenItemsAbout), OpenItemsMenu},
        {NAMED(cmd::CloseOpenItems), OpenItemsMenu},
        {NAMED(cmd::CancelOpenItem), OpenItemsMenu | OpenItemsKeys},
        {NAMED(cmd::SearchOpenItem), OpenItemsMenu},
        {NAMED(cmd::RepeatOpenItemSearch), OpenItemsMenu | OpenItemsKeys},
        {NAMED(cmd::OpenItemsSum), OpenItemsMenu},
        {NAMED(cmd::BookPayment), OpenItemsMenu | OpenItemsKeys},
        {NAMED(cmd::Cascade), MainMenu | OpenItemsMenu},
        {NAMED(cmd::Tile), MainMenu | OpenItemsMenu},
        {NAMED(cmd::ArrangeIcons), MainMenu | OpenItemsMenu},
    };
    // Built once before the loop, in the order of the Place bits. The same two ids select a menu
    // and its accelerator table, which is why the key lists are asked for with menu constants.
    const std::vector<int> offered[] = {menuCommands(menu::Main), menuCommands(menu::OpenItems),
                                        keyCommands(menu::Main), keyCommands(menu::OpenItems)};
    // Runs parallel to offered and serves only the failure message.
    const char* const placeNames[] = {"main menu", "open-items menu", "main keys", "open-items keys"};
    for (const NamedCommand& c : commands) {
        for (unsigned place = 0; place < 4; ++place) {
            const std::vector<int>& ids = offered[place];
            const bool found = std::find(ids.begin(), ids.end(), static_cast<int>(c.id)) != ids.end();
            // Compares the search result with the bit of this place. PrintOptions has MainMenu |
            // OpenItemsMenu, which is 3: places 0 and 1 give 3 & 1 and 3 & 2, so it must be found
            // there, while 3 & 4 and 3 & 8 are 0, so neither key table may contain it.
            EXPECT_EQ(found, (c.places & (1u << place)) != 0) << c.name << " " << c.id << " in the "
                                                              << placeNames[place];
        }
    }
}

// The name and id stand side by side in the middle because NAMED fills both at once, between the
// dialog and the class.
struct NamedControl {
    // Control ids are unique only within a dialog, so a control constant means nothing without it.
    int dialog;
    const char* name;
    int id;
    // Guards against an id that exists but belongs to another kind of control: 99 is a list box in
    // dialog 3, yet a static text in dialog 47.
    const char* className;
};

// Constants shared by two dialogs are checked in both: the save prompt's buttons for the year and
// for the open items, and the Compute button for profit and loss and for the VAT preview. Changing
// such an id means changing both dialogs.
TEST(LdgIds, EveryNamedControlIsInItsDialog)
{
    // Lists the controls that have a constant, not the whole content of a dialog; the full id
    // lists are in the dialog tests.
    const NamedControl controls[] = {
        {dlg::SaveYear, NAMED(ctl::savePrompt::Yes), "BorBtn"},
        {dlg::SaveYear, NAMED(ctl::savePrompt::No), "BorBtn"},
        {dlg::SaveYear, NAMED(ctl::savePrompt::Cancel), "BorBtn"},
        {dlg::SaveOpenItems, NAMED(ctl::savePrompt::Yes), "BorBtn"},
        {dlg::SaveOpenItems, NAMED(ctl::savePrompt::No), "BorBtn"},
        {dlg::SaveOpenItems, NAMED(ctl::savePrompt::Cancel), "BorBtn"},
        {dlg::Voucher, NAMED(ctl::voucher::DataGroup), "BorShade"},
        {dlg::Voucher, NAMED(ctl::voucher::Date), "EDIT"},
        {dlg::Voucher, NAMED(ctl::voucher::Number), "EDIT"},
        {dlg::Voucher, NAMED(ctl::voucher::Text), "EDIT"},
        {dlg::Voucher, NAMED(ctl::voucher::Income), "EDIT"},
        {dlg::Voucher, NAMED(ctl::voucher::Expense), "EDIT"},
        {dlg::Voucher, NAMED(ctl::voucher::Accounts), "LISTBOX"},
        {dlg::Voucher, NAMED(ctl::voucher::Vat), "EDIT"},
        {dlg::CashBookPrint, NAMED(ctl::cashBookPrint::Months), "COMBOBOX"},
        {dlg::Password, NAMED(ctl::password::Password), "EDIT"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::Fonts), "LISTBOX"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::Sizes), "LISTBOX"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::LeftMargin), "EDIT"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::TopMargin), "EDIT"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::PrintableLength), "EDIT"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::LineSpacing), "EDIT"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::Copies), "EDIT"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::PrintAccount), "BorCheck"},
        {dlg::PrintOptions, NAMED(ctl::printOptions::Sample), "STATIC"},
        {dlg::NewYear, NAMED(ctl::newYear::Years), "COMBOBOX"},
        {dlg::OpenYear, NAMED(ctl::openYear::Years), "COMBOBOX"},
        {dlg::Settings, NAMED(ctl::settings::Name), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::FirstName), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Street), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Country), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Postcode), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Town), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Telephone), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Fax), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::VatDefault), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::TaxNumber), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::Password), "EDIT"},
        {dlg::Settings, NAMED(ctl::settings::ShowZeroAmounts), "BorCheck"},
        {dlg::Settings, NAMED(ctl::settings::ExpensesInRed), "BorCheck"},
        {dlg::Settings, NAMED(ctl::settings::MonthLines), "BorCheck"},
        {dlg::Settings, NAMED(ctl::settings::ScrambleData), "BorCheck"},
        {dlg::Search, NAMED(ctl::search::Date), "EDIT"},
        {dlg::Search, NAMED(ctl::search::Number), "EDIT"},
        {dlg::Search, NAMED(ctl::search::Text), "EDIT"},
        {dlg::Search, NAMED(ctl::search::Income), "EDIT"},
        {dlg::Search, NAMED(ctl::search::Expense), "EDIT"},
        {dlg::Search, NAMED(ctl::search::Accounts), "LISTBOX"},
        {dlg::Search, NAMED(ctl::search::And), "BorRadio"},
        {dlg::Search, NAMED(ctl::search::Or), "BorRadio"},
        {dlg::Search, NAMED(ctl::search::Search), "BorBtn"},
        {dlg::CashBalance, NAMED(ctl::cashBalance::Balance), "STATIC"},
        {dlg::OpeningBalance, NAMED(ctl::openingBalance::Balance), "EDIT"},
        {dlg::OpeningBalance, NAMED(ctl::openingBalance::Currency), "STATIC"},
        {dlg::Accounts, NAMED(ctl::accounts::Accounts), "LISTBOX"},
        {dlg::Accounts, NAMED(ctl::accounts::New), "BorBtn"},
        {dlg::Accounts, NAMED(ctl::accounts::Delete), "BorBtn"},
        {dlg::NewAccount, NAMED(ctl::newAccount::Name), "EDIT"},
        {dlg::ProfitLoss, NAMED(ctl::period::Compute), "BorBtn"},
        {dlg::VatPreview, NAMED(ctl::period::Compute), "BorBtn"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::NetIncome), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::IncomeVat), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::GrossIncome), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::NetExpense), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::InputVat), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::GrossExpense), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::ResultLabel), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::GrossResult), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::NetResult), "STATIC"},
        {dlg::ProfitLoss, NAMED(ctl::profitLoss::Periods), "COMBOBOX"},
        {dlg::VatPreview, NAMED(ctl::vatPreview::VatReceived), "STATIC"},
        {dlg::VatPreview, NAMED(ctl::vatPreview::InputVat), "STATIC"},
        {dlg::VatPreview, NAMED(ctl::vatPreview::ResultLabel), "STATIC"},
        {dlg::VatPreview, NAMED(ctl::vatPreview::Amount), "STATIC"},
        {dlg::VatPreview, NAMED(ctl::vatPreview::Periods), "COMBOBOX"},
        {dlg::Renumber, NAMED(ctl::renumber::Start), "EDIT"},
        {dlg::Renumber, NAMED(ctl::renumber::End), "EDIT"},
        {dlg::Renumber, NAMED(ctl::renumber::First), "EDIT"},
        {dlg::Renumber, NAMED(ctl::renumber::Step), "EDIT"},
        {dlg::Sort, NAMED(ctl::sort::Date), "BorRadio"},
        {dlg::Sort, NAMED(ctl::sort::Text), "BorRadio"},
        {dlg::Sort, NAMED(ctl::sort::Account), "BorRadio"},
        {dlg::Sort, NAMED(ctl::sort::Ascending), "BorRadio"},
        {dlg::Sort, NAMED(ctl::sort::Descending), "BorRadio"},
    };
    for (const NamedControl& c : controls) {
        const ldg::res::DialogTemplate* dialog = ldgResources().dialog(c.dialog);
        // Separate from the check of the control, so that a wrong dialog constant is not reported
        // as a missing control. Either one ends the test, and the rows after it are not looked at.
        ASSERT_NE(dialog, nullptr) << "dialog " << c.dialog;
        const ldg::res::ControlTemplate* control = dialog->control(c.id);
        ASSERT_NE(control, nullptr) << c.name << " " << c.id << " in dialog " << c.dialog;
        // Not fatal, so several controls of the wrong class show up in one run.
        EXPECT_EQ(control->className, c.className) << c.name << " in dialog " << c.dialog;
    }
}

// Presence is enough here, since the command test and the accelerator tests look at the contents.
TEST(LdgIds, NamedMenusKeysAndIconsAreInTheScript)
{
    // The element type is written out because a plain nested brace list would give the loop no
    // type to deduce. The temporary list lives until the loop ends, so the reference stays valid.
    for (const Named& m : {Named{NAMED(menu::Main)}, Named{NAMED(menu::OpenItems)}}) {
        EXPECT_NE(ldgResources().menu(m.id), nullptr) << m.name;
        // The menu constant is looked up a second time as an accelerator table: a window's menu
        // and its keys share one id and have to be renumbered together.
        EXPECT_NE(ldgResources().acceleratorTable(m.id), nullptr) << m.name;
    }
    for (const Named& i : {Named{NAMED(icon::Frame)}, Named{NAMED(icon::RecordWindow)}})
        EXPECT_NE(ldgResources().icon(i.id), nullptr) << i.name;
}

TEST(LdgIds, EveryToolbarButtonHasItsPicturesInTheButtonLibrary)
{
    // These ids are not resource ids yet. Each is an offset that becomes a picture id only when
    // the base of a button set is added.
    const Named buttons[] = {
        {NAMED(toolbar::NewYear)},     {NAMED(toolbar::OpenYear)},      {NAMED(toolbar::CloseYear)},
        {NAMED(toolbar::Print)},       {NAMED(toolbar::Exit)},          {NAMED(toolbar::About)},
        {NAMED(toolbar::Statistics)},  {NAMED(toolbar::Settings)},      {NAMED(toolbar::NewVoucher)},
        {NAMED(toolbar::CancelVoucher)}, {NAMED(toolbar::ChangeVoucher)}, {NAMED(toolbar::CashBalance)},
        {NAMED(toolbar::SearchVoucher)}, {NAMED(toolbar::Help)},        {NAMED(toolbar::OpenItems)},
    };
    for (const Named& b : buttons) {
        // Both picture sets must be complete, each with a normal and a pressed picture for every
        // button in the table: 15 buttons, 2 sets and 2 states make 60 lookups.
        for (int base : {btn::kColourSetBase, btn::kSimpleSetBase}) {
            EXPECT_TRUE(btn::pictureResource(base + b.id)) << b.name << " " << base + b.id;
            // The pressed picture is derived from the full id with the base already added, not
            // from the bare button id.
            EXPECT_TRUE(btn::pictureResource(btn::pressedPictureId(base + b.id))) << b.name;
        }
    }
}

// The ids of the statistics, the chart windows and the income/expense list.
TEST(LdgIds, TheIdsOfTheChartsAndTheIncomeExpenseListAreInTheScript)
{
    // The names in the plural, such as MonthLabels and ColourNames, are checked against a single
    // string, here "Jan" and "Grün". The & in the chart menu text marks the access key and has to
    // be there.
    const NamedString strings[] = {
        {NAMED(str::ReadError), "Lesefehler!"},
        {NAMED(str::TooFewAccounts), "Bitte markieren Sie mindestens 3 Konten"},
        {NAMED(str::TooManyAccounts), "Zu viele Konten selektiert!"},
        {NAMED(str::LineChartOneAccount), "Bei Liniengrafik darf nur ein Konto"},
        {NAMED(str::HelpStatistics), "Statistische Auswertung"},
        {NAMED(str::ColourNames), "Grün"},
        {NAMED(str::MonthLabels), "Jan"},
        {NAMED(str::PreferredChartFace), "Fixedsys"},
        {NAMED(str::AllAccounts), "Alles"},
        {NAMED(str::IncomeExpenseCaption), "Einnahmen/Ausgaben-Liste  - "},
        {NAMED(str::VouchersWord), "Belege"},
        {NAMED(str::VoucherWord), "Beleg "},
        {NAMED(str::ChangeChartItem), "Grafik &ändern..."},
    };
    for (const NamedString& s : strings) {
        const std::string* text = ldgResources().string(s.id);
        ASSERT_NE(text, nullptr) << s.name << " " << s.id;
        // The blank in "Beleg " matters: "Belege" does not begin with it, so swapping the
        // constants for the singular and the plural word is noticed.
        EXPECT_EQ(text->rfind(ansi(s.start), 0), 0u) << s.name << " " << s.id << ": " << *text;
    }
    // The statistics dialog and the chart options both offer colours and fonts, but through
    // constants of their own, so each pair is checked in its own dialog. The two chart buttons
    // must be BorBtn, like the Compute button of the period dialogs.
    const NamedControl controls[] = {
        {dlg::Statistics, NAMED(ctl::statistics::Colours), "LISTBOX"},
        {dlg::Statistics, NAMED(ctl::statistics::Fonts), "LISTBOX"},
        {dlg::Statistics, NAMED(ctl::statistics::Title), "EDIT"},
        {dlg::Statistics, NAMED(ctl::statistics::Accounts), "LISTBOX"},
        {dlg::Statistics, NAMED(ctl::statistics::Periods), "COMBOBOX"},
        {dlg::Statistics, NAMED(ctl::statistics::Bar), "BorBtn"},
        {dlg::Statistics, NAMED(ctl::statistics::Line), "BorBtn"},
        {dlg::IncomeExpensePeriod, NAMED(ctl::incomeExpensePeriod::Periods), "COMBOBOX"},
        {dlg::ChartOptions, NAMED(ctl::chartOptions::Colours), "LISTBOX"},
        {dlg::ChartOptions, NAMED(ctl::chartOptions::Fonts), "LISTBOX"},
        {dlg::ChartOptions, NAMED(ctl::chartOptions::Sizes), "LISTBOX"},
        {dlg::ChartOptions, NAMED(ctl::chartOptions::Title), "EDIT"},
    };
    for (const NamedControl& c : controls) {
        const ldg::res::DialogTemplate* dialog = ldgResources().dialog(c.dialog);
        // Ends the test, so the icons at the end are checked only when all the dialogs and
        // controls above were found.
        ASSERT_NE(dialog, nullptr) << "dialog " << c.dialog;
        const ldg::res::ControlTemplate* control = dialog->control(c.id);
        ASSERT_NE(control, nullptr) << c.name << " " << c.id << " in dialog " << c.dialog;
        EXPECT_EQ(control->className, c.className) << c.name << " in dialog " << c.dialog;
    }
    // The chart windows and the list have their own icons, apart from those of the frame and the
    // record window tested above.
    for (const Named& i : {Named{NAMED(icon::BarChart)}, Named{NAMED(icon::IncomeExpenseList)},
                           Named{NAMED(icon::LineChart)}})
        EXPECT_NE(ldgResources().icon(i.id), nullptr) << i.name;
}

#undef NAMED

} // namespace

