// The page frame on the PDF printer: the header block where the frame's
// geometry puts it, right parts aligned against R, right-aligned columns,
// the fonts released at the end, and no frame for a font the table lacks.
#include "common/ui/PageFrame.h"

#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/PrintAmounts.h"
#include "common/ui/FontTable.h"
#include "platform/print/Printer.h"
#include "platform/qt/DeviceContext.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/QtApp.h"
#include "state/core/ProgramSettings.h"

#include "support/PrintedPdf.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace ldg {
namespace {

using test::PdfPage;
using test::PdfWord;
using test::PrintedPdf;

// The tests print through the PDF printer and read the words back with their positions, so they
// check the paper and not the drawing calls. The fixture prepares what printPageFrame depends on:
// the printer entry in win.ini, the screen-font table and the global program settings. The frame's
// geometry is in tenths of a millimetre, while the PDF words are in millimetres. A frame draws on
// a DC it does not own, so the test deletes the DC itself.
constexpr double kTolerance = 0.6;   // mm: side bearings of the glyphs

// The program settings are global to the process, so the fixture copies them before filling in its
// own and puts them back afterwards; otherwise later tests would see this address.
class PageFramePrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::ensureApplication();
        // This must be written before a DC is opened, since the default printer comes from the
        // device entry. The currency byte 0x80 is the euro sign in Windows-1252.
        m_pc.writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=" + test::pdfPrinterEntry() +
                                                    "\r\n[intl]\r\nsDecimal=,\r\nsDate=.\r\nsCurrency=\x80\r\n");
        // printPageFrame accepts only a font found in this table, so with an empty table no test
        // would get a frame.
        enumerateFonts(0, nullptr, false, screenFontTable(), kScreenFontCapacity);
        m_saved = programSettings();
        ProgramSettings& s = programSettings();
        std::memset(&s, 0, sizeof s);
        storeField(s.firstName, "Erika");
        storeField(s.name, "Mustermann");
        // The literal is split because a hex escape takes in every hex digit that follows: without
        // the gap the "e" would become part of it.
        storeField(s.street, "Hauptstra\xDF" "e");
        storeField(s.country, "D-");
        storeField(s.postcode, "40210");
        storeField(s.town, "D\xFCsseldorf");
        storeField(s.telephone, "4711");
        storeField(s.fax, "4712");
        storeField(s.taxNumber, "103/5678");
        m_options.fontName = "Arial";
        m_options.fontSize = 12;
        // Margins are given in centimetres: 1.5 becomes 150 tenths of a millimetre in the
        // geometry, and 2.0 becomes 200.
        m_options.leftMargin = 1.5f;
        m_options.topMargin = 2.0f;
        m_options.lineSpacing = 1.5f;
    }
    void TearDown() override { programSettings() = m_saved; }

    test::TempPc m_pc;
    ProgramSettings m_saved{};
    PrintOptions m_options;
};

TEST_F(PageFramePrintTest, HeaderBlockComesOutInOrderAlignedAgainstTheRightEdge)
{
    plat::Hdc dc = plat::defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    auto frame = printPageFrame(dc, m_options);
    ASSERT_NE(frame, nullptr);
    const PageGeometry g = frame->geometry();
    EXPECT_EQ(g.left, 150);
    EXPECT_EQ(g.top, 200);
    // A4 is 210 by 297 mm, hence 2100 by 2970; the tolerance of 2 allows for rounding from printer
    // dots.
    EXPECT_NEAR(g.pageWidth, 2100, 2);
    EXPECT_NEAR(g.pageLength, 2970, 2);
    ASSERT_GT(g.charHeight, 30);
    ASSERT_GT(g.charWidth, 5);
    EXPECT_EQ(g.lineHeight, g.charHeight * 3 / 2);

    // The right edge is column 96, but never beyond the paper when a wide font pushes that column
    // out.
    const int right = std::min(g.columnX(96), g.pageWidth);
    const std::string amount = printAmountText(1234.5, ',');
    // The labels are placed by the width of a whole line with a zero date as its value. The
    // currency line is measured with the date pattern too, although its real value is a single
    // sign.
    const int dateRef = frame->textWidth("Druckdatum: 00.00.0000");
    const int currencyRef = frame->textWidth("W\xE4hrung: 00.00.0000");
    const int amountWidth = frame->textWidth(amount);
    ASSERT_TRUE(plat::startDoc(dc, "Seitenrahmen"));
    frame->drawHeader(right);
    frame->selectBoldFont();
    // Column 84 plus 12 characters ends at column 96. Row 5 lies below the four header lines, rows
    // 0 to 3.
    frame->drawRight(84, 12, g.top + 5 * g.lineHeight, amount);
    frame->drawLeft(13, g.top + 5 * g.lineHeight, "Buchungstext");
    ASSERT_TRUE(plat::endPage(dc));
    ASSERT_TRUE(plat::endDoc(dc));
    // The file name has to be fetched while the DC exists, and the frame goes before the DC
    // because its fonts are selected there.
    const std::string file = plat::lastPrintFile(dc);
    frame.reset();
    plat::deletePrinterDC(dc);

    const PrintedPdf pdf(file);
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages().size(), 1u);
    const PdfPage& page = pdf.pages()[0];
    // A missing word is reported by name and replaced with an empty one, so the remaining checks
    // still run instead of following a null pointer.
    auto word = [&](const std::string& text) {
        const PdfWord* w = page.find(text);
        EXPECT_NE(w, nullptr) << text;
        return w != nullptr ? *w : PdfWord{};
    };
    // Converts the geometry's units: a left edge of 150 becomes 15.0 mm.
    const double mm = 0.1;
    const std::string today = todayText('.');
    // Line by line: left part at L, right parts against R.
    const char* lefts[] = {"Erika", "Hauptstra\xC3\x9F" "e", "D-40210", "Telefon/Fax"};
    // The PDF words come back as UTF-8, while the program draws Windows-1252: the byte E4 returns
    // as C3 A4.
    const char* labels[] = {"Druckdatum:", "W\xC3\xA4hrung:", "Steuernr.:"};
    const std::string values[] = {today, "\xE2\x82\xAC", "103/5678"}; // "€"
    double previousTop = 0;
    for (int line = 0; line < 4; ++line) {
        const PdfWord left = word(lefts[line]);
        EXPECT_NEAR(left.left, g.left * mm, kTolerance) << lefts[line];
        EXPECT_GT(left.top, previousTop) << lefts[line];
        // Lines are H apart; the text cell starts at T.
        EXPECT_NEAR(left.top - word(lefts[0]).top, line * g.lineHeight * mm, kTolerance) << lefts[line];
        previousTop = left.top;
        // The phone line has no right part, and labels and values hold only three entries; going
        // on would read past their end.
        if (line == 3)
            break;
        const PdfWord label = word(labels[line]);
        const PdfWord value = word(values[line]);
        EXPECT_NEAR(label.top, left.top, kTolerance) << labels[line];
        EXPECT_NEAR(value.top, left.top, kTolerance) << values[line];
        EXPECT_NEAR(value.right, right * mm, kTolerance) << values[line];
        EXPECT_LT(label.right, value.left) << labels[line];
    }
    EXPECT_GT(word("Erika").top, g.top * mm - kTolerance);
    EXPECT_LT(word("Erika").top, (g.top + g.charHeight) * mm);
    // The label starts where the pattern line would start, while the value itself ends at the
    // right edge. A short value such as the euro sign therefore leaves a gap after its label.
    EXPECT_NEAR(word("Druckdatum:").left, (right - dateRef) * mm, kTolerance);
    EXPECT_NEAR(word("W\xC3\xA4hrung:").left, (right - currencyRef) * mm, kTolerance);
    EXPECT_LT(word("Mustermann").left, word("Druckdatum:").left);
    EXPECT_NE(page.find("D\xC3\xBCsseldorf"), nullptr);
    EXPECT_NE(page.find("4711"), nullptr);
    EXPECT_NE(page.find("4712"), nullptr);
    // Right-aligned column: 84 + 12 character widths from L.
    const PdfWord printed = word("1234,50");
    EXPECT_NEAR(printed.right, g.columnX(96) * mm, kTolerance);
    EXPECT_NEAR(printed.right, (g.columnX(84) + 12 * g.charWidth) * mm, kTolerance);
    EXPECT_GT(printed.right - printed.left, (amountWidth * mm) / 2);
    EXPECT_NEAR(word("Buchungstext").left, g.columnX(13) * mm, kTolerance);
}

TEST_F(PageFramePrintTest, ReleaseSelectsTheStockFixedFontAndDeletesBothFonts)
{
    plat::Hdc dc = plat::defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    auto frame = printPageFrame(dc, m_options);
    ASSERT_NE(frame, nullptr);
    frame->selectBoldFont();
    const int boldWidth = frame->textWidth("Bestand");
    frame->selectNormalFont();
    // The same word must come out wider in bold, which shows that the two select calls really
    // switch fonts.
    EXPECT_GT(boldWidth, frame->textWidth("Bestand"));
    frame->release();
    // GDI does not delete a font properly while it is selected into a DC, so release has to put a
    // stock font in its place.
    EXPECT_EQ(dc->font, plat::getStockObject(plat::ANSI_FIXED_FONT));
    // A second release must do no harm.
    frame->release();   // the leak checker sees fonts left undeleted
    plat::deletePrinterDC(dc);
}

TEST_F(PageFramePrintTest, AFontMissingFromTheTableGivesNoFrame)
{
    plat::Hdc dc = plat::defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    // The lookup is case-sensitive, so "arial" does not find "Arial". The empty name must not
    // match a free slot of the table, whose face name is empty as well.
    for (const char* face : {"arial", "Arial Narrow Gone", ""}) {
        m_options.fontName = face;
        EXPECT_EQ(printPageFrame(dc, m_options), nullptr) << face;
    }
    EXPECT_EQ(printPageFrame(nullptr, PrintOptions{}), nullptr);
    plat::deletePrinterDC(dc);
}

} // namespace
} // namespace ldg
