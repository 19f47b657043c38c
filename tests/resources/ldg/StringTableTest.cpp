// The string table: every text the program loads by number, with its exact
// wording (messages, hints, help keywords, month names, column titles,
// periods, colours and the texts of the printouts).
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <string>

using ldg::test::ansi;
using ldg::test::ldgResources;

namespace {

// One expected entry of the string table. The tests look the text up by id, so unlike the menu
// tables the order of the rows carries no meaning.
struct Text {
    // Has to be unique within kTexts, since the count test compares the number of rows with the
    // number of strings in the resources.
    int id;
    // Goes through ansi() before it is compared, so this source and the compiler's literal
    // encoding must both stay UTF-8.
    const char* utf8;
};

// Gaps in the numbering are fine, but each string of the script needs its row here, and adding or
// removing one means changing both places. Spaces and line breaks belong to the wording: 141 and
// 194 end in a space, 115 has one after its line break, and 122 is a single space. Equal texts
// under different ids, such as 15 and 98 or 127 and 161, are separate entries and each needs its
// own row.
const Text kTexts[] = {
    {1, "Der Kassenbestand würde negativ!\nEingabe wird nicht akzeptiert!\nBitte tätigen Sie zuerst eine Einnahme-Buchung."},
    {2, "Lesefehler!\nBitte überprüfen Sie Ihre Festplatte."},
    {3, "Schreibfehler!\nDiskette/Platte voll?"},
    {4, "Datei nicht gefunden!"},
    {5, "Ungültiger Wert!\nBitte erneut eingeben."},
    {6, "Bitte markieren Sie mindestens 3 Konten (bei Balken- und Torten-Grafik) oder 1 Konto bei Linien-Grafik!"},
    {7, "Bitte entweder Einnahme oder Ausgabe eingeben!\nBeides geht nicht!"},
    {14, "Zu wenig Arbeitsspeicher verfügbar!"},
    {15, "Beleg erfassen"},
    {16, "Beleg ändern"},
    {17, "Es wurden keine Suchbedingungen definiert!"},
    {18, "Ungültige Belegnummer!\nBitte erneut eingeben."},
    {19, "Ungültiges Datum!\nBitte erneut eingeben."},
    {20, "Ungültiger Wert im Eingabefeld Ausgabe!"},
    {21, "Ungültiger Wert im Eingabefeld Einnahme!"},
    {22, "Ungültiger Wert im Eingabefeld 'USt-Satz %'"},
    {23, "Bitte einen Wert im Eingabefeld Einnahme oder Ausgabe eingeben!"},
    {25, "Illegaler Wert im Eingabefeld 'USt-Satz %'.\nBitte erneut eingeben."},
    {27, "Illegaler Wert im Eingabefeld 'PLZ.'\nBitte erneut eingeben."},
    {28, "Der Buchungstext fehlt.\nBitte eingeben."},
    {29, "Falsches Passwort!\nDas Programm wird beendet."},
    {31, "Achtung!\nDer Kassenbestand ist negativ!\nBitte sofort Einnahme-Buchung vornehmen!"},
    {32, "Ungültige Jahrgangsdatei!\nPrüfen Sie Ihre Festplatte und restaurieren Sie ggf. Ihre Daten."},
    {33, "Der von Ihnen gewählte Jahrgang existiert nicht!\nBitte zuerst neu anlegen."},
    {36, "Zu viele Konten selektiert!\nMaximal 24 Konten bei Balken-Grafik."},
    {37, "Eingabe von negativen Werten ist nicht erlaubt!"},
    {38, "Suche war erfolglos.\nNeue Suchbedingungen definieren?"},
    {40, "Problem bei der Druckerausgabe!\nBitte überprüfen Sie Ihren Drucker."},
    {41, "Ungültige Jahreszahl!\nBitte buchen Sie den Beleg im richtigen Jahrgang, oder ändern Sie das Datum!"},
    {45, "Fehler beim drucken!\nKann den Standarddrucker nicht ermitteln!\nBitte richten Sie in der Windows-Systemsteuerung den Standarddrucker ein."},
    {46, "Illegaler Feldname in den Importfeldern!"},
    {49, "Bei Liniengrafik darf nur ein Konto selektiert sein!"},
    {52, "Bitte wählen Sie ein Konto aus!"},
    {54, "Speichermangel!\nSortieren konnte nicht beendet werden!"},
    {55, "Achtung!\nDatei LDG.IN nicht gefunden!\nProgrammeinstellungen sind verloren!\nBitte neu eingeben."},
    {59, "Illegaler Wert im Eingabefeld 'Betrag'"},
    {60, "Jahrgang öffnen"},
    {61, "Jahrgang neu anlegen"},
    {62, "Aktuellen Jahrgang schliessen und ggf. sichern"},
    {63, "Kassenbuch/Einnahmen-Ausgaben-Liste/Grafik ausdrucken"},
    {64, "Programm beenden und Daten ggf. sichern"},
    {65, "Beleg ins Kassenbuch eintragen"},
    {66, "Markierten Beleg ändern"},
    {67, "Markierten Beleg stornieren"},
    {68, "Gesamten Jahrgang nach Beleg durchsuchen"},
    {69, "Definierte Suche ab aktueller Position wiederholen"},
    {70, "Alle Ledgora-Dateien werden gesichert"},
    {71, "Die Ledgora-Dateien werden restauriert"},
    {72, "Programmeinstellungen (Passwort, Benutzer u.a.)"},
    {73, "Anfangsbestand des Jahrgangs einsetzen"},
    {74, "Aktuellen Kassenbestand anzeigen"},
    {75, "Grafische Auswertung des aktuellen Jahrgangs"},
    {76, "Inhaltsverzeichnis der verfügbaren Hilfen"},
    {77, "Informationen zum Programm"},
    {78, "Gewinn-und Verlustrechnung"},
    {79, "Umsatzsteuer-Voranmeldung Vorschau"},
    {80, "Konten ändern/löschen"},
    {81, "Daten in verschiedenen Formaten exportieren"},
    {82, "Daten aus Dbase-Datei importieren"},
    {83, "Druckausgabe konfigurieren (Seitenränder, Schrift)"},
    {84, "Belege neu numerieren"},
    {85, "Einnahmen/Ausgaben-Liste"},
    {86, "OP erfassen"},
    {88, "OP-Beleg stornieren"},
    {89, "OP-Beleg ab Anfang der Liste suchen"},
    {90, "Suche ab oberster Listenposition wiederholen"},
    {91, "OP-Liste drucken"},
    {92, "Zahlungseingang für markierten OP verbuchen"},
    {94, "Gesamtsumme der offenen Posten anzeigen"},
    {95, "OP-Liste schliessen. Zurück zum Jahrgang"},
    {96, "Zur Verwaltung der Offenen Posten"},
    {97, "Alle Belege neu sortieren"},
    {98, "Beleg erfassen"},
    {99, "Einstellungen"},
    {102, "Beleg ändern"},
    {103, "Beleg suchen"},
    {104, "Konten bearbeiten"},
    {105, "Statistische Auswertung"},
    {106, "Offenen Posten erfassen"},
    {107, "Druckoptionen"},
    {108, "Daten exportieren"},
    {109, "Daten importieren"},
    {110, "Anfangsbestand einsetzen"},
    {112, "Teilzahlung"},
    {113, "Sie können keinen Zahlungseingang auf einen Teilzahlungsbeleg verbuchen!\nMarkieren Sie dazu einen OP-Beleg!"},
    {115, "Achtung! Datei LDG.GR nicht gefunden!\n Dadurch keine Kontenliste verfügbar!"},
    {116, "Achtung! Fehler beim sichern der Datei LDG.GR!\nKontenliste konnte nicht gesichert werden!"},
    {117, "Offenen Posten suchen"},
    {118, "Sichern der Daten momentan nicht möglich!\nWarten Sie bis das aktuelle Kommando beendet ist und versuchen Sie dann noch einmal."},
    {119, "Fehler beim importieren der Daten!\nÜberprüfen Sie die Dbase-Datei.\nKonvertieren Sie die Dbase-Datei ins Dbase III Format und versuchen Sie es erneut."},
    {120, "Die Datensatzgrösse der Dbase-Datei ist zu gross (max. 1K)."},
    {122, " "},
    {123, "Januar"},
    {124, "Februar"},
    {125, "März"},
    {126, "April"},
    {127, "Mai"},
    {128, "Juni"},
    {129, "Juli"},
    {130, "August"},
    {131, "September"},
    {132, "Oktober"},
    {133, "November"},
    {134, "Dezember"},
    {140, "storniert"},
    {141, "Jahrgang "},
    {142, "Datum"},
    {143, "Beleg"},
    {144, "Buchungstext"},
    {145, "Einnahme"},
    {146, "Ausgabe"},
    {147, "USt%"},
    {148, "Konto"},
    {149, "Grün"},
    {150, "Hellblau"},
    {151, "Rot"},
    {152, "Blau"},
    {153, "Braun"},
    {154, "Grau"},
    {155, "Gelb"},
    {156, "Dunkelblau"},
    {157, "Jan"},
    {158, "Feb"},
    {159, "Mär"},
    {160, "Apr"},
    {161, "Mai"},
    {162, "Jun"},
    {163, "Jul"},
    {164, "Aug"},
    {165, "Sep"},
    {166, "Okt"},
    {167, "Nov"},
    {168, "Dez"},
    {169, "Fixedsys"},
    {170, "Alles"},
    {171, "Jahresauswertung"},
    {172, "1. Quartal"},
    {173, "2. Quartal"},
    {174, "3. Quartal"},
    {175, "Verlust"},
    {176, "Gewinn"},
    {177, "Offene Posten"},
    {178, "Betrag"},
    {179, "Offen"},
    {180, "Vom Finanzamt zu erstatten"},
    {181, "An das Finanzamt zu zahlen"},
    {182, "Keine Zahlung"},
    {184, "Kassenbuch "},
    {192, "Übertrag"},
    {193, "Bestand"},
    {194, "Weiter auf Seite "},
    {195, "Einnahmen/Ausgaben-Liste  - "},
    {196, "Belege"},
    {197, "Beleg "},
    {198, ", Seite "},
    {199, "Offene Posten-Liste"},
    {200, "Teilzahlung"},
    {201, "Summe der offenen Forderungen: "},
    {202, "Grafik &ändern..."},
    {203, "Ausdruck nicht möglich!\nLassen Sie den Jahrgang erst richtig sortieren.\n(Programmteil 'Belege sortieren', nach Datum, aufsteigend)"},
    {205, "4. Quartal"},
    {206, "Belege aus Invoria übernehmen"},
    {207, "Kann die Schnittstellendatei nicht finden!"},
    // Our own, for the limits of a year and of voucher numbers.
    {250, "Die Jahrgangsdatei enthält mehr als 32767 Belege!\nNur die ersten 32767 Belege wurden eingelesen.\nBitte teilen Sie den Jahrgang auf."},
    {251, "Der Jahrgang ist voll!\nEin Jahrgang kann höchstens 32767 Belege aufnehmen."},
    {252, "Die neuen Belegnummern müssen zwischen 1 und 32767 liegen!\nBitte Start-Nr. oder Schrittweite ändern."},
    {260, "Die OP-Nummern sind aufgebraucht!\nEs können höchstens 32768 Offene Posten erfasst werden."},
};

} // namespace

// Covers the whole script and not just its strings, because the error list comes from the single
// parse that also yields the menus and pictures. If this fails, look here first: failures in the
// other tests may only follow from a parse problem.
TEST(LdgStringTable, TheScriptReadsWithoutProblems)
{
    EXPECT_TRUE(ldg::test::ldgResourceErrors().empty());
}

// Checks one direction, that each row of kTexts is in the resources. Strings that exist only in
// the resources pass unnoticed here and are left to the count test below.
TEST(LdgStringTable, HoldsEveryTextWithItsExactWording)
{
    for (const Text& t : kTexts) {
        const std::string* text = ldgResources().string(t.id);
        // Stops the test at the first missing id, because the next line dereferences the pointer.
        // A wrong wording is only an EXPECT, so the loop goes on and one run lists all differing
        // texts up to that point.
        ASSERT_NE(text, nullptr) << "string " << t.id;
        // Both sides are Windows-1252 here, and the comparison is byte for byte, without trimming
        // or folding of case.
        EXPECT_EQ(*text, ansi(t.utf8)) << "string " << t.id;
    }
}

// Works together with the test above: if each listed id is found and the ids are distinct, equal
// counts leave no room for an extra string. On its own it would miss a string that was swapped for
// another, since the count stays the same.
TEST(LdgStringTable, HoldsNoTextBeyondThoseTheProgramLoads)
{
    EXPECT_EQ(ldgResources().strings.size(), std::size(kTexts));
}

// Guards the arithmetic on ids: a month's name is at 122 plus its number and its short label at
// 156 plus its number. Renumbering these entries in both the script and kTexts would still satisfy
// the wording test, but not this one.
TEST(LdgStringTable, MonthNamesFollowTheBlankEntryInCalendarOrder)
{
    const char* months[] = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                            "Juli", "August", "September", "Oktober", "November", "Dezember"};
    // The entry at offset 0 holds one space and not a month, so January falls on offset 1.
    EXPECT_EQ(*ldgResources().string(122), " ");
    // Runs from 1 to 12 to match the id offsets, hence the m - 1 for the array. For m = 1 it reads
    // 123 and 157, for m = 12 it reads 134 and 168.
    for (int m = 1; m <= 12; ++m) {
        // The conversion must come before the cut to three characters in the label check below,
        // because substr() counts bytes. March is 4 bytes in Windows-1252 and gives "Mär", while
        // in UTF-8 the umlaut takes two bytes and the same cut would lose the r.
        EXPECT_EQ(*ldgResources().string(122 + m), ansi(months[m - 1]));
        // The three-letter labels of the line chart begin like the month names.
        EXPECT_EQ(*ldgResources().string(156 + m), ansi(months[m - 1]).substr(0, 3));
    }
}

// Spells the expected bytes out instead of calling ansi(), so it does not depend on the conversion
// the other tests use on their expected texts. An error shared by that conversion and the parser
// would cancel out there but shows up here.
TEST(LdgStringTable, UmlautsAreSingleWindows1252Bytes)
{
    // FC is ü in Windows-1252, which makes the word 4 bytes long; in UTF-8 it would be 5. The
    // escape ends by itself before the n, which is not a hex digit.
    EXPECT_EQ(*ldgResources().string(149), std::string("Gr\xFCn"));
    // The literal is split because a hex escape takes in as many hex digits as follow. Written in
    // one piece, the b and e of the word would join the DC and form a value too large for a char.
    EXPECT_EQ(*ldgResources().string(192), std::string("\xDC" "bertrag"));
}
