// Dialog resources: every dialog by id with its caption, the dialog class and
// font, the ids of its controls, the texts of its controls, the label in
// front of each entry field and its fixed texts.
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ldg::res::ControlTemplate;
using ldg::res::DialogTemplate;
using ldg::test::ansi;
using ldg::test::ldgResources;

namespace {

// Compares the dialog templates with tables of expected ids, classes and German texts. The first
// test goes both ways, from the table to the script and back by counting, so that a missing and an
// extra control both show up. The others check single aspects row by row: class and text, the
// label before a field, and texts without an id. Expected texts are written in UTF-8 and pass
// through ansi before they are compared, and the id -1 marks controls that cannot be addressed.
struct DialogIds {
    int id;
    // Compared in full, so blanks count: the two spaces in "Anfangsbestand  einsetzen" belong to
    // the caption.
    const char* caption;
    // The ids in any order, without the -1 controls. The list must be complete because its length
    // is compared too; an empty list means that the dialog has no addressable control.
    std::vector<int> controls;
};

// 100 is the About box, 101 the printer setup of the emulated PC.
const DialogIds kDialogs[] = {
    {1, "Ledgora", {6, 7, 2}},
    {3, "Beleg erfassen", {198, 115, 110, 111, 112, 113, 99, 114, 1, 2, 998}},
    {4, "Achtung!", {1, 2}},
    {5, "Kassenbuch drucken", {101, 8482, 1, 2}},
    {6, "Passwort eingeben", {2256, 1, 2}},
    {7, "Dbase-Daten importieren",
     {101, 103, 2837, 120, 2838, 106, 107, 108, 109, 110, 111, 112, 105, 104, 102, 1, 2, 998}},
    {8, "Druckoptionen", {2834, 2835, 107, 109, 110, 113, 111, 112, 105, 123, 1, 2, 998}},
    {9, "Beleg stornieren", {902, 343, 1, 2}},
    {10, "Neuen Jahrgang anlegen", {778, 1, 2}},
    {11, "Jahrgang öffnen", {657, 1, 2}},
    {12, "Programmeinstellungen",
     {103, 104, 105, 106, 107, 108, 109, 110, 111, 128, 114, 102, 112, 115, 113, 1, 2, 998}},
    {14, "Beleg suchen", {565, 115, 110, 111, 112, 113, 99, 9, 10, 11, 8, 2, 998}},
    {15, "Kassenbestand", {904, 3343, 1}},
    {16, "Anfangsbestand  einsetzen", {5668, 16, 1, 998}},
    {17, "Statistik", {1632, 4261, 107, 109, 99, 104, 108, 29, 30, 1, 2, 998}},
    {18, "Konten bearbeiten", {101, 99, 10, 11, 1, 2, 998}},
    {19, "Neues Konto eingeben", {101, 102, 1, 2}},
    {20, "Gewinn-und Verlustrechnung", {10, 12, 14, 11, 13, 15, 34, 17, 18, 102, 9273, 8, 2}},
    {21, "Umsatzsteuer-Voranmeldung Vorschau", {20, 21, 23, 25, 102, 2874, 8, 2}},
    {22, "Daten exportieren", {101, 113, 103, 102, 105, 104, 106, 1, 2, 998}},
    {26, "Belege numerieren", {102, 103, 116, 104, 1, 2}},
    {27, "Einnahmen/Ausgaben-Liste", {101, 102, 1, 2}},
    {29, "Zahlungseingang verbuchen", {103, 112, 1, 2, 998}},
    {30, "Offenen Posten erfassen", {103, 111, 112, 114, 99, 1, 2, 998}},
    {31, "Offenen Posten suchen", {103, 111, 112, 99, 106, 10, 11, 8, 2, 998}},
    {34, "Belege sortieren", {101, 102, 103, 104, 105, 1, 2}},
    {35, "OP stornieren", {902, 1, 2}},
    {36, "OP-Summe", {904, 110, 1}},
    {37, "Teilzahlung stornieren", {902, 1, 2}},
    {38, "Ledgora", {6, 7, 2}},
    {39, "Ledgora", {}},
    {40, "Ledgora", {}},
    {41, "Grafik - Optionen", {1632, 4261, 104, 109, 1, 2}},
    {43, "Ledgora", {902, 7, 6}},
    {44, "Ledgora", {902, 6, 7}},
    {46, "Ledgora", {}},
    {47, "Ledgora", {101, 903, 99, 100, 1}},
    {48, "Schnittstelle zu Invoria", {97, 110, 111, 112, 103, 114, 42, 6, 7, 41, 2, 998}},
    {100, "Info über Ledgora", {200, 1}},
    {101, "Drucker", {102, 103, 1, 2, 998}},
};

// What one addressable control must be: both its window class and its whole text have to match.
struct ControlText {
    int dialog;
    int control;
    // Compared letter by letter, so the case must be as in the script: "EDIT" but "BorBtn".
    const char* className;
    // The & stands before the access key and is part of the text. An empty string is a real
    // expectation as well: the control must have no text in the script.
    const char* utf8;
};

// A selection, not a full list. Dialogs 4 and 6, for example, have no rows here; the password
// field of dialog 6 is covered by its label further down.
const ControlText kControlTexts[] = {
    {1, 6, "BorBtn", "&J"}, {1, 7, "BorBtn", "&N"}, {38, 6, "BorBtn", "&J"}, {38, 7, "BorBtn", "&N"},
    {3, 198, "BorShade", "Belegdaten"}, {3, 99, "LISTBOX", ""}, {3, 998, "BorBtn", "&h"},
    {5, 101, "BorShade", "Monat"}, {5, 8482, "COMBOBOX", ""},
    {7, 101, "BorShade", "Dbase Dateien"}, {7, 103, "BorShade", "Datenfelder"},
    {7, 2837, "LISTBOX", ""}, {7, 120, "STATIC", ""}, {7, 2838, "LISTBOX", ""},
    {7, 105, "BUTTON", "&Reset"}, {7, 104, "BorCheck", "&Oem nach Ansi konvertieren"},
    {7, 102, "BorShade", ""}, {7, 998, "BorBtn", "&H"},
    {8, 2834, "LISTBOX", ""}, {8, 2835, "LISTBOX", ""}, {8, 112, "BorCheck", "Konto &drucken"},
    {8, 105, "BorShade", "Schriftmuster"}, {8, 123, "STATIC", "ABC abc 0123456789"}, {8, 998, "BorBtn", "&h"},
    {9, 902, "BorBtn", ""}, {9, 343, "STATIC", "Achtung!"},
    {10, 778, "COMBOBOX", ""}, {11, 657, "COMBOBOX", ""},
    {12, 102, "BorCheck", "Null&werte anzeigen"}, {12, 112, "BorCheck", "&Ausgaben in Rot"},
    {12, 115, "BorCheck", "L&inie zw. den Monaten"}, {12, 113, "BorCheck", "&Daten verschlüsseln"},
    {12, 998, "BorBtn", "&h"},
    {14, 565, "BorShade", "Belegdaten"}, {14, 99, "LISTBOX", ""}, {14, 9, "BorShade", "Modus"},
    {14, 10, "BorRadio", "U&ND-Verknüpfung"}, {14, 11, "BorRadio", "&ODER-Verknüpfung"},
    {14, 8, "BorBtn", "&s"}, {14, 998, "BorBtn", "&h"},
    {15, 904, "BorBtn", ""}, {15, 3343, "STATIC", ""},
    {16, 5668, "EDIT", ""}, {16, 16, "STATIC", ""}, {16, 998, "BorBtn", "&h"},
    {17, 1632, "LISTBOX", ""}, {17, 4261, "LISTBOX", ""}, {17, 107, "BorShade", "Titelzeile der Grafik"},
    {17, 109, "EDIT", ""}, {17, 99, "LISTBOX", ""}, {17, 104, "BorShade", "Zeitraum"},
    {17, 108, "COMBOBOX", ""}, {17, 29, "BorBtn", "&B"}, {17, 30, "BorBtn", "&L"}, {17, 998, "BorBtn", "&h"},
    {18, 101, "BorShade", "Konten"}, {18, 99, "LISTBOX", ""}, {18, 10, "BorBtn", "&N"},
    {18, 11, "BorBtn", "&L"}, {18, 998, "BorBtn", "&h"},
    {19, 101, "BorShade", "Konto"}, {19, 102, "EDIT", ""},
    {20, 10, "STATIC", ""}, {20, 12, "STATIC", ""}, {20, 14, "STATIC", ""}, {20, 11, "STATIC", ""},
    {20, 13, "STATIC", ""}, {20, 15, "STATIC", ""}, {20, 34, "STATIC", "Gewinn"}, {20, 17, "STATIC", ""},
    {20, 18, "STATIC", ""}, {20, 102, "BorShade", "Zeitraum"}, {20, 9273, "COMBOBOX", ""}, {20, 8, "BorBtn", "&S"},
    {21, 20, "STATIC", ""}, {21, 21, "STATIC", ""}, {21, 23, "STATIC", "xxx"}, {21, 25, "STATIC", ""},
    {21, 102, "BorShade", "Zeitraum"}, {21, 2874, "COMBOBOX", ""}, {21, 8, "BorBtn", "&S"},
    {22, 101, "BorShade", "Datenformat"}, {22, 113, "BorRadio", "&Excel"}, {22, 103, "BorRadio", "D&Base DBF"},
    {22, 102, "BorRadio", "&DBase SDF"}, {22, 105, "BorRadio", "A&NSI"}, {22, 104, "BorRadio", "&ASCII"},
    {22, 106, "BorShade", ""}, {22, 998, "BorBtn", "&h"},
    {26, 102, "EDIT", "1"}, {26, 103, "EDIT", ""}, {26, 116, "EDIT", "1"}, {26, 104, "EDIT", "1"},
    {27, 101, "BorShade", "Zeitraum"}, {27, 102, "COMBOBOX", ""},
    {29, 103, "EDIT", ""}, {29, 112, "EDIT", ""}, {29, 998, "BorBtn", "&H"},
    {30, 99, "LISTBOX", ""}, {30, 998, "BorBtn", "&H"},
    {31, 99, "LISTBOX", ""}, {31, 106, "BorShade", "Modus"}, {31, 10, "BorRadio", "U&ND-Verknüpfung"},
    {31, 11, "BorRadio", "&ODER-Verknüpfung"}, {31, 8, "BorBtn", "&S"}, {31, 998, "BorBtn", "&H"},
    {34, 101, "BorRadio", "&Datum"}, {34, 102, "BorRadio", "&Buchungstext"}, {34, 103, "BorRadio", "&Konto"},
    {34, 104, "BorRadio", "&Aufsteigend"}, {34, 105, "BorRadio", "Ab&steigend"},
    {35, 902, "BorBtn", ""}, {36, 904, "BorBtn", ""}, {36, 110, "STATIC", ""}, {37, 902, "BorBtn", ""},
    {43, 7, "BorBtn", "&N"}, {43, 6, "BorBtn", "&J"}, {44, 6, "BorBtn", "&J"}, {44, 7, "BorBtn", "&N"},
    {47, 101, "BorShade", ""}, {47, 903, "BorBtn", ""}, {47, 99, "STATIC", ""}, {47, 100, "BorShade", ""},
    {48, 97, "BorShade", "Belegdaten"}, {48, 110, "EDIT", "n"}, {48, 111, "EDIT", ""}, {48, 112, "EDIT", "f"},
    {48, 103, "EDIT", ""}, {48, 114, "EDIT", "f"}, {48, 42, "BorShade", ""}, {48, 6, "BorBtn", "&J"},
    {48, 7, "BorBtn", "&N"}, {48, 41, "BorBtn", "&A"}, {48, 998, "BorBtn", "&H"},
    {100, 200, "STATIC", ""},
    {101, 102, "STATIC", ""}, {101, 103, "LISTBOX", ""}, {101, 998, "BorBtn", "&h"},
};

// The label (a static text without id) right in front of its control.
struct Label {
    int dialog;
    // The row names the field, not the label, since the label has no id of its own. The label is
    // found as the control just before this one in the script, wherever it is placed on the
    // dialog.
    int control;
    const char* utf8;
};

// The order matters to the user as well: in a Windows dialog the access key of a static text moves
// the focus to the next control that can take it. With "&Konto" directly before list box 99, Alt+K
// reaches the list; a control put between them would take the focus instead.
const Label kLabels[] = {
    {6, 2256, "Passwort"},
    {12, 103, "&Name"}, {12, 104, "&Vorname"}, {12, 105, "&Strasse"}, {12, 106, "&Land"},
    {12, 107, "PL&Z"}, {12, 108, "&Ort"}, {12, 109, "&Telefon"}, {12, 110, "Telefa&x"},
    {12, 111, "&USt-Satz %"}, {12, 128, "S&teuer-Nr."}, {12, 114, "&Passwort"},
    {3, 115, "&Buchungsdatum"}, {3, 110, "B&elegnr."}, {3, 111, "B&uchungstext"}, {3, 112, "E&innahme"},
    {3, 113, "&Ausgabe"}, {3, 99, "&Konto"}, {3, 114, "US&t-Satz %"},
    {14, 115, "&Buchungsdatum"}, {14, 110, "B&elegnr."}, {14, 111, "B&uchungstext"},
    {14, 112, "E&innahme"}, {14, 113, "&Ausgabe"}, {14, 99, "&Konto"},
    {16, 5668, "Anfangsbestand"},
    {26, 102, "Start bei Beleg"}, {26, 103, "Ende bei Beleg"}, {26, 116, "Start-Nr."}, {26, 104, "Schrittweite"},
    {17, 1632, "Farbe"}, {17, 4261, "Schriftart"},
    {41, 1632, "Farbe"}, {41, 4261, "Schriftart"}, {41, 104, "Schriftgröße"},
    {20, 10, "Netto"}, {20, 12, "+ MwSt"}, {20, 14, "Brutto"}, {20, 11, "Netto"}, {20, 13, "+ VoSt"},
    {20, 15, "Brutto"}, {20, 17, "Brutto"}, {20, 18, "Netto"},
    {21, 20, "Summe erhaltene Umsatzsteuer"}, {21, 21, "Summe gezahlte Vorsteuer"},
    {8, 107, "&Linker Rand"}, {8, 109, "&Oberer Rand"}, {8, 110, "&Bedruckbare Länge"},
    {8, 113, "&Zeilenabstand"}, {8, 111, "&Kopien"},
    {29, 103, "&Datum"}, {29, 112, "&Teilbetrag"},
    {30, 103, "&Buchungsdatum"}, {30, 111, "B&uchungstext"}, {30, 112, "Be&trag"},
    {30, 114, "USt-&Satz %"}, {30, 99, "&Konto"},
    {31, 103, "&Buchungsdatum"}, {31, 111, "B&uchungstext"}, {31, 112, "Be&trag"}, {31, 99, "&Konto"},
    {7, 106, "&Datum"}, {7, 107, "&Beleg"}, {7, 108, "B&uchungstext"}, {7, 109, "E&innahme"},
    {7, 110, "&Ausgabe"}, {7, 111, "US&t %"}, {7, 112, "&Konto"},
    {48, 110, "B&elegnr."}, {48, 111, "B&uchungstext"}, {48, 112, "E&innahme"}, {48, 103, "&Konto"},
    {48, 114, "US&t-Satz%"},
};

// Texts of controls without id: headings, frames and fixed lines.
struct FixedText {
    // A dialog may have several rows, and their order is of no importance.
    int dialog;
    const char* utf8;
};

// A sentence that is spread over several static controls has one row for each piece, as the three
// lines of dialog 44. Blanks at the end count, as in "Alle Daten dieses Jahrgangs werden ".
const FixedText kFixedTexts[] = {
    {1, "Die Daten des aktuellen Jahrgangs wurden verändert!"}, {1, "Sollen die Änderungen gesichert werden?"},
    {38, "Die Daten der OP-Liste wurden verändert!"}, {38, "Sollen die Änderungen gesichert werden?"},
    {39, "Die OP-Liste wird gesichert"}, {40, "Die Jahrgangs-Daten werden gesichert"},
    {46, "Die OP-Liste wird eingelesen"},
    {4, "Dieser Jahrgang existiert schon!"}, {4, "Alle Daten dieses Jahrgangs werden "}, {4, "gelöscht!"},
    {10, "Jahrgang"}, {11, "Jahrgang"}, {9, "Markierten Beleg löschen?"}, {15, "Aktueller Kassenbestand:"},
    {26, "Bereich"}, {12, "Benutzer"}, {12, "Vorgaben"}, {17, "Auswertung der Konten..."},
    {41, "Titelzeile"}, {20, "Einnahmen"}, {20, "Ausgaben"},
    {8, "Schriftname"}, {8, "Schriftgrösse"}, {8, "Seitenformat (in cm)"},
    {34, "Sortierschlüssel"}, {34, "Sortierfolge"}, {29, "Zahlungseingang"}, {30, "Belegdaten"},
    {31, "Belegdaten"}, {35, "OP-Beleg löschen?"}, {35, "(Inkl. aller Teilzahlungsbelege)"},
    {37, "Teilzahlungsbeleg löschen?"}, {36, "Summe aller offenen Posten:"},
    {43, "Soll die Teilzahlung im aktuellen Jahrgang verbucht werden?"},
    {44, "Der OP ist jetzt voll bezahlt."}, {44, "Soll der OP (inkl. aller Teilzahlungen) aus der OP-Liste"},
    {44, "entfernt werden?"}, {7, "Importfelder"}, {47, "Es wurde folgende Export-Datei erzeugt:"},
    {48, "Beleg in den aktuellen Jahrgang übernehmen?"},
};

// For tests that take the dialog for granted: a wrong id throws, which Google Test reports as a
// failure with this message, instead of a null pointer being followed. The result refers to the
// shared template and is not a copy, so pointers to its controls can be compared with its control
// array.
const DialogTemplate& dialog(int id)
{
    const DialogTemplate* d = ldgResources().dialog(id);
    if (!d)
        throw std::runtime_error("no dialog " + std::to_string(id));
    return *d;
}

} // namespace

TEST(LdgDialogs, EveryDialogHasItsCaptionClassFontAndControls)
{
    for (const DialogIds& want : kDialogs) {
        // The checks below do not print the dialog id themselves; the trace adds it to their
        // messages.
        SCOPED_TRACE("dialog " + std::to_string(want.id));
        const DialogTemplate* d = ldgResources().dialog(want.id);
        // A missing dialog ends the whole test here, as the checks that follow all read through
        // the pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, ansi(want.caption));
        EXPECT_EQ(d->className, "bordlg");
        EXPECT_EQ(d->fontName, "Helv");
        EXPECT_EQ(d->fontSize, 8);
        // First direction: each expected id must be in the dialog.
        for (int id : want.controls)
            EXPECT_NE(d->control(id), nullptr) << "control " << id;
        // Second direction: count the controls that have an id, so that an unexpected one is
        // noticed. Dialog 4 expects {1, 2}; a further control with id 3 would still pass the loop
        // above but make the count 3 instead of 2.
        int addressed = 0;
        for (const ControlTemplate& c : d->controls)
            addressed += c.id != -1;
        EXPECT_EQ(addressed, static_cast<int>(want.controls.size()));
    }
    // Catches a dialog that was added to the script without a row here; the table has 40 rows.
    EXPECT_EQ(ldgResources().dialogs.size(), std::size(kDialogs));
}

TEST(LdgDialogs, ControlsHaveTheirClassAndText)
{
    for (const ControlText& want : kControlTexts) {
        const ControlTemplate* c = dialog(want.dialog).control(want.control);
        // Stops at the first missing control, since class and text are read from it next.
        ASSERT_NE(c, nullptr) << "dialog " << want.dialog << " control " << want.control;
        EXPECT_EQ(c->className, want.className) << "dialog " << want.dialog << " control " << want.control;
        // The script's text is in the ANSI code page, where an umlaut is one byte, while it takes
        // two in UTF-8. Without the conversion "Jahrgang öffnen" and its like would never match.
        EXPECT_EQ(c->text, ansi(want.utf8)) << "dialog " << want.dialog << " control " << want.control;
    }
}

TEST(LdgDialogs, StandardButtonsComeFromTheDialogControlLibrary)
{
    for (const auto& [id, d] : ldgResources().dialogs) {
        for (const ControlTemplate& c : d.controls) {
            // 1, 2, 6 and 7 are the Windows ids for OK, Cancel, Yes and No, and 998 is the help
            // button. Dialogs without any of them, such as the notices, pass without a check.
            if (c.id == 1 || c.id == 2 || c.id == 6 || c.id == 7 || c.id == 998) {
                EXPECT_EQ(c.className, "BorBtn") << "dialog " << id << " control " << c.id;
            }
        }
    }
}

TEST(LdgDialogs, EachFieldIsPrecededByItsLabel)
{
    for (const Label& want : kLabels) {
        const DialogTemplate& d = dialog(want.dialog);
        const ControlTemplate* field = d.control(want.control);
        ASSERT_NE(field, nullptr) << "dialog " << want.dialog << " control " << want.control;
        // Turns the pointer into an index. This works only because control returns an element of
        // this same array: for the third control the difference is 2, and its label is then
        // expected at 1.
        auto index = static_cast<std::size_t>(field - d.controls.data());
        // Must come before the subtraction below: the index is unsigned, so 0 - 1 would wrap round
        // to a huge value.
        ASSERT_GT(index, 0u);
        const ControlTemplate& label = d.controls[index - 1];
        // A control with an id in this place would mean that the field has lost its label or that
        // another field has slipped in between.
        EXPECT_EQ(label.id, -1) << "dialog " << want.dialog << " control " << want.control;
        EXPECT_EQ(label.className, "STATIC");
        EXPECT_EQ(label.text, ansi(want.utf8)) << "dialog " << want.dialog << " control " << want.control;
    }
}

TEST(LdgDialogs, FixedTextsAreThere)
{
    for (const FixedText& want : kFixedTexts) {
        // Many controls share the id -1, so a lookup by id cannot tell them apart; the dialog is
        // searched for the text instead.
        bool found = false;
        for (const ControlTemplate& c : dialog(want.dialog).controls)
            found = found || (c.id == -1 && c.text == ansi(want.utf8));
        // The same text on a control with an id does not count. "Belegdaten" is a fixed text in
        // dialog 30, but in dialog 3 it belongs to frame 198 and is checked in the table of
        // control texts.
        EXPECT_TRUE(found) << "dialog " << want.dialog << ": " << want.utf8;
    }
}
