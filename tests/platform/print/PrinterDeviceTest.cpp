// The printer entry of WIN.INI, paper names and PDF file names.
#include "platform/print/PaperFormat.h"
#include "platform/print/PdfFileName.h"
#include "platform/print/PrinterDevice.h"

#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ldg::print {
namespace {

// Checks the helpers that turn settings into a print target: splitting the WIN.INI device entry,
// making and claiming a PDF file name, and looking up the paper. The functions are called
// directly, without a printer context. Only the tests that read WIN.INI or claim files need a
// TempPc.
TEST(PrinterDeviceTest, SplitsAtTheFirstTwoCommas)
{
    struct Case {
        const char* entry;
        bool ok;
        const char* name;
        const char* driver;
        const char* port;
    };
    // Blanks around the driver are dropped, and later commas stay in the port, as in "lp,extra".
    // Name and port may be empty; a missing second comma or an empty driver makes the entry
    // invalid.
    const Case cases[] = {
        {"PDF-Drucker,PDF,C:\\PDF", true, "PDF-Drucker", "PDF", "C:\\PDF"},
        {"HP LaserJet 4, CUPS ,lp,extra", true, "HP LaserJet 4", "CUPS", "lp,extra"},
        {",PDF,", true, "", "PDF", ""},
        {"PDF-Drucker", false, "", "", ""},
        {"PDF-Drucker,PDF", false, "", "", ""},
        {"Name,,C:\\PDF", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto d = parsePrinterDevice(c.entry);
        ASSERT_EQ(d.has_value(), c.ok);
        if (d) {
            EXPECT_EQ(d->name, c.name);
            EXPECT_EQ(d->driver, c.driver);
            EXPECT_EQ(d->port, c.port);
        }
    }
}

TEST(PrinterDeviceTest, ReadsAtMost63CharactersOfWinIni)
{
    test::TempPc pc;
    const std::string longPort = "C:\\" + std::string(80, 'X');
    pc.writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=PDF-Drucker,PDF," + longPort + "\r\n");
    const auto d = defaultPrinterDevice();
    ASSERT_TRUE(d.has_value());
    // "PDF-Drucker,PDF," takes 16 of the 63 characters, so 47 of the port's 83 remain.
    EXPECT_EQ(d->port.size(), 63u - std::string("PDF-Drucker,PDF,").size());
}

TEST(PdfFileNameTest, DocumentNamesBecomeSafeStems)
{
    // Names come in as Windows-1252 and leave as UTF-8. Dots and blanks are stripped at both ends,
    // and a name with nothing left becomes "Dokument".
    const std::pair<std::string, std::string> cases[] = {
        {"Kassenbuch Januar 1993, Seite 1", "Kassenbuch Januar 1993, Seite 1"},
        {"\xDC" "bertrag M\xE4rz", "Übertrag März"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"Zeile\teins\n", "Zeile_eins_"},
        {"  ..versteckt.. ", "versteckt"},
        {"", "Dokument"},
        {"...", "Dokument"},
        {std::string(200, 'x'), std::string(120, 'x')},
    };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(safeFileStem(name), stem) << name;
    // A cut never splits a UTF-8 sequence.
    const std::string umlauts = safeFileStem(std::string(150, '\xE4'));
    // Each "ä" takes two bytes in UTF-8, so the limit of 120 bytes keeps 60 of the 150 letters.
    EXPECT_EQ(umlauts.size(), 120u);
}

TEST(PdfFileNameTest, LaterJobsOfOneNameGetNumbers)
{
    test::TempPc pc;
    const std::string folder = pc.host("c");
    EXPECT_EQ(claimPdfFile(folder, "Liste"), folder + "/Liste.pdf");
    // Nothing is written between the calls, so the first claim itself must occupy the name.
    EXPECT_EQ(claimPdfFile(folder, "Liste"), folder + "/Liste (2).pdf");
    EXPECT_EQ(claimPdfFile(folder, "Liste"), folder + "/Liste (3).pdf");
    // A missing folder gives an empty path.
    EXPECT_EQ(claimPdfFile(folder + "/fehlt", "Liste"), "");
}

TEST(PaperFormatTest, NamesAndOrientation)
{
    EXPECT_EQ(paperFormat("", "").name, "A4");
    // An unknown paper name falls back to A4 instead of failing.
    EXPECT_DOUBLE_EQ(paperFormat("unbekannt", "").widthMm, 210.0);
    const PaperFormat a5 = paperFormat("a5", "Landscape");
    EXPECT_EQ(a5.name, "A5");
    EXPECT_TRUE(a5.landscape);
    EXPECT_DOUBLE_EQ(a5.widthMm, 210.0);
    EXPECT_DOUBLE_EQ(a5.heightMm, 148.0);
    EXPECT_DOUBLE_EQ(paperFormat("Letter", "portrait").heightMm, 279.4);
}

} // namespace
} // namespace ldg::print
