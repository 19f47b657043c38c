// Print jobs on the PDF printer of WIN.INI, read back from the PDF: pages,
// page size, where text, lines, rectangles and bitmaps came out.
#include "platform/print/Printer.h"
#include "platform/qt/Gdi.h"

#include "support/PrintedPdf.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cmath>
#include <filesystem>

namespace ldg::plat {
namespace {

using test::PrintedPdf;

class PdfPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pc.writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=" + test::pdfPrinterEntry() + "\r\n");
    }

    // A 5 mm high Arial, selected; the caller deletes it after selecting the stock font back.
    static Hfont selectFont(Hdc dc, int weight = 400)
    {
        // The height of 50 is in logical units, so it is 5 mm only on a context set to
        // MM_LOMETRIC.
        Hfont font = createFont(LogFont{50, 0, weight, false, false, "Arial"});
        selectObject(dc, font);
        return font;
    }

    test::TempPc m_pc;
};

TEST_F(PdfPrinterTest, TwoPageJobBecomesOneA4PdfWithTextWhereItWasDrawn)
{
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(printerResolution(dc), 600);
    EXPECT_EQ(getDeviceCaps(dc, LOGPIXELSY), 600);
    const Size page = physicalPageSize(dc);
    // 210 mm at 600 dpi are about 4961 pixels and 297 mm about 7016; the 3 pixels allowed are some
    // 0.13 mm.
    EXPECT_NEAR(page.cx, 210.0 / 25.4 * 600, 3);
    EXPECT_NEAR(page.cy, 297.0 / 25.4 * 600, 3);

    setMapMode(dc, MM_LOMETRIC);
    setBkMode(dc, TRANSPARENT);
    Hfont font = selectFont(dc);
    // Printouts measure their fonts before the job starts.
    const Size measured = getTextExtent(dc, "Erste Seite");
    EXPECT_NEAR(measured.cy, 50, 10);
    ASSERT_TRUE(startDoc(dc, "Kassenbuch Januar 1993, Seite 1"));
    ASSERT_TRUE(startPage(dc));
    // Starting the job must not change the metrics, or a layout measured beforehand would no
    // longer fit the page.
    EXPECT_EQ(getTextExtent(dc, "Erste Seite"), measured);
    textOut(dc, 200, -300, "Erste Seite");
    // The literal is split because "b" and "e" are hex digits and would otherwise be read as part
    // of the \x escape.
    textOut(dc, 1000, -2500, "\xDC" "bertrag");   // Windows-1252 "Übertrag"
    ASSERT_TRUE(endPage(dc));
    ASSERT_TRUE(startPage(dc));
    textOut(dc, 500, -1000, "Zweite Seite");
    ASSERT_TRUE(endPage(dc));
    ASSERT_TRUE(endDoc(dc));
    // The file name is asked of the context, so this has to come before deletePrinterDC.
    const std::string file = lastPrintFile(dc);
    // A font must not be deleted while it is selected, so the stock font goes back in first.
    selectObject(dc, getStockObject(SYSTEM_FONT));
    deleteObject(font);
    deletePrinterDC(dc);

    EXPECT_EQ(file, m_pc.host("c/pdf/Kassenbuch Januar 1993, Seite 1.pdf"));
    const PrintedPdf pdf(file);
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages().size(), 2u);
    for (const auto& p : pdf.pages()) {
        EXPECT_NEAR(p.widthMm, 210.0, 0.5);
        EXPECT_NEAR(p.heightMm, 297.0, 0.5);
    }
    struct Expected {
        int page;
        const char* word;
        double left;
        double top;
    };
    // Millimetres from the top left: the textOut at (1000, -2500) is expected at 100 mm across and
    // 250 mm down. The words are UTF-8 here, though textOut was given Windows-1252.
    const Expected expected[] = {
        {0, "Erste", 20.0, 30.0}, {0, "Übertrag", 100.0, 250.0}, {1, "Zweite", 50.0, 100.0}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.word);
        const test::PdfWord* w = pdf.pages()[static_cast<std::size_t>(e.page)].find(e.word);
        // The assertion stops the test before a missing word's null pointer is used below.
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->left, e.left, 1.0);
        EXPECT_NEAR(w->top, e.top, 1.0);
        EXPECT_NEAR(w->bottom - w->top, 5.0, 1.0);
    }
    EXPECT_EQ(pdf.pages()[1].find("Erste"), nullptr);
}

TEST_F(PdfPrinterTest, AnAskedForWidthCondensesTheFontOnPaperAsMeasured)
{
    // 4.2 mm high, 1.2 mm average width: the printouts' condensed fonts.
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    setMapMode(dc, MM_LOMETRIC);
    Hfont natural = createFont(LogFont{42, 0, 400, false, false, "Arial"});
    // Only the width differs from the font above: 0 leaves the natural width, 12 asks for an
    // average of 1.2 mm.
    Hfont narrow = createFont(LogFont{42, 12, 400, false, false, "Arial"});
    selectObject(dc, natural);
    const int naturalWidth = getTextExtent(dc, "Kassenbuch").cx;
    selectObject(dc, narrow);
    EXPECT_NEAR(getTextMetrics(dc).aveCharWidth, 12, 1);
    const Size measured = getTextExtent(dc, "Kassenbuch");
    EXPECT_LT(measured.cx, naturalWidth * 3 / 4);
    // The lambda leaves the natural font selected, which is why the narrow one is selected again
    // before the job starts. Condensing may change the width only, not the height.
    EXPECT_EQ(measured.cy, [&] { selectObject(dc, natural); return getTextExtent(dc, "Kassenbuch").cy; }());
    selectObject(dc, narrow);
    ASSERT_TRUE(startDoc(dc, "Schmal"));
    textOut(dc, 200, -200, "Kassenbuch");
    ASSERT_TRUE(endPage(dc));
    ASSERT_TRUE(endDoc(dc));
    selectObject(dc, getStockObject(SYSTEM_FONT));
    deleteObject(natural);
    deleteObject(narrow);
    deletePrinterDC(dc);

    const PrintedPdf pdf(m_pc.host("c/pdf/Schmal.pdf"));
    ASSERT_EQ(pdf.pages().size(), 1u);
    const test::PdfWord* w = pdf.pages()[0].find("Kassenbuch");
    ASSERT_NE(w, nullptr);
    // The measured width is in tenths of a millimetre, hence the division by 10 to compare it with
    // the PDF.
    EXPECT_NEAR(w->right - w->left, measured.cx / 10.0, 0.6);
}

TEST_F(PdfPrinterTest, SmallFontsKeepTheirHeightOnPaper)
{
    // 1.4 mm (4 points) stays 1.4 mm: the screen's smallest legible size is no matter here.
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    setMapMode(dc, MM_LOMETRIC);
    for (int height : {14, 28, 42}) {
        Hfont font = createFont(LogFont{height, 0, 400, false, false, "Arial"});
        selectObject(dc, font);
        // For 14 the extent must lie within 16.1 ± 2.8 units, so between 13.3 and 18.9; a font
        // raised to a larger minimum size would fall outside.
        EXPECT_NEAR(getTextExtent(dc, "A").cy, height * 1.15, height * 0.2) << height;
        selectObject(dc, getStockObject(SYSTEM_FONT));
        deleteObject(font);
    }
    deletePrinterDC(dc);
}

TEST_F(PdfPrinterTest, DrawingAfterANewFrameGoesOnTheNextPage)
{
    // The old way: no start of page, only the new frame after each page.
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    setMapMode(dc, MM_LOMETRIC);
    Hfont font = selectFont(dc, 700);
    ASSERT_TRUE(startDoc(dc, "Neue Seiten"));
    for (const char* text : {"Alpha", "Beta", "Gamma"}) {
        textOut(dc, 200, -200, text);
        // Ends the current page; the next textOut opens another by itself. After "Gamma" nothing
        // more is drawn, so endDoc must not add a fourth page.
        ASSERT_TRUE(endPage(dc));
    }
    ASSERT_TRUE(endDoc(dc));
    selectObject(dc, getStockObject(SYSTEM_FONT));
    deleteObject(font);
    deletePrinterDC(dc);

    const PrintedPdf pdf(m_pc.host("c/pdf/Neue Seiten.pdf"));
    ASSERT_EQ(pdf.pages().size(), 3u);   // no blank page after the last frame
    const char* expected[] = {"Alpha", "Beta", "Gamma"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Exactly one word per page shows that no text was repeated or left on the page before.
        ASSERT_EQ(pdf.pages()[i].words.size(), 1u) << i;
        const test::PdfWord& w = pdf.pages()[i].words.front();
        EXPECT_EQ(w.text, expected[i]);
        EXPECT_NEAR(w.left, 20.0, 1.0);
        EXPECT_NEAR(w.top, 20.0, 1.0);
    }
}

TEST_F(PdfPrinterTest, LinesRectanglesAndBitmapsComeOut)
{
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    setMapMode(dc, MM_LOMETRIC);
    ASSERT_TRUE(startDoc(dc, "Formen"));
    // A black box 20 x 20 mm at (20 mm, 20 mm).
    selectObject(dc, getStockObject(BLACK_BRUSH));
    // The y values are negative because the box lies below the origin at the page's top edge.
    rectangle(dc, 200, -200, 400, -400);
    // A 1 mm thick line at 100 mm down, from 20 to 180 mm.
    Hpen pen = createPen(PS_SOLID, 10, rgb(0, 0, 0));
    selectObject(dc, pen);
    moveTo(dc, 200, -1000);
    lineTo(dc, 1800, -1000);
    // A red 16-colour bitmap stretched over 20 x 20 mm at (100 mm, 20 mm).
    std::vector<std::uint8_t> red(8 * 8, 9);   // bright red
    Hbitmap bitmap = createBitmap16(8, 8, red.data());
    Hdc memory = createCompatibleDC(dc);
    Hgdiobj old = selectObject(memory, bitmap);
    // With MM_TEXT the source rectangle of stretchBlt counts in bitmap pixels, whatever the
    // mapping of the printer context.
    setMapMode(memory, MM_TEXT);
    // The negative height makes the target run downwards from 20 to 40 mm, since y grows upwards
    // in MM_LOMETRIC.
    stretchBlt(dc, 1000, -200, 200, -200, memory, 0, 0, 8, 8, SRCCOPY);
    ASSERT_TRUE(endPage(dc));
    ASSERT_TRUE(endDoc(dc));
    const std::string file = lastPrintFile(dc);
    // The bitmap has to leave the memory context before either of them is deleted.
    selectObject(memory, old);
    deleteDC(memory);
    deleteObject(bitmap);
    selectObject(dc, getStockObject(BLACK_PEN));
    selectObject(dc, getStockObject(WHITE_BRUSH));
    deleteObject(pen);
    deletePrinterDC(dc);

    // 254 dpi: one pixel per 0.1 mm.
    const QImage page = PrintedPdf::render(file, 0, 254);
    ASSERT_FALSE(page.isNull());
    // Pixel numbers equal the logical coordinates without the minus sign: the box drawn from 200
    // to 400 is sampled at 300.
    const auto at = [&](int x, int y) { return QColor(page.pixel(x, y)); };
    EXPECT_LT(at(300, 300).lightness(), 40);      // inside the box
    EXPECT_GT(at(450, 300).lightness(), 220);     // beside it
    EXPECT_LT(at(1000, 1000).lightness(), 40);    // on the line
    // The 10 unit pen covers about 995 to 1005, so 1030 is well clear of the line and its soft
    // edge.
    EXPECT_GT(at(1000, 1030).lightness(), 220);   // below it
    // The middle of the bitmap, which spans 1000 to 1200 across and 200 to 400 down.
    const QColor bmp = at(1100, 300);
    EXPECT_GT(bmp.red(), 200);
    EXPECT_LT(bmp.green(), 60);
}

TEST_F(PdfPrinterTest, SecondJobOfTheSameNameGetsANumber)
{
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    Hfont font = selectFont(dc);
    for (const char* text : {"eins", "zwei"}) {
        ASSERT_TRUE(startDoc(dc, "Liste"));
        // No map mode is set in this test, so y is positive down the page.
        textOut(dc, 100, 100, text);
        endPage(dc);
        ASSERT_TRUE(endDoc(dc));
    }
    selectObject(dc, getStockObject(SYSTEM_FONT));
    deleteObject(font);
    deletePrinterDC(dc);

    const PrintedPdf first(m_pc.host("c/pdf/Liste.pdf"));
    const PrintedPdf second(m_pc.host("c/pdf/Liste (2).pdf"));
    ASSERT_EQ(first.pages().size(), 1u);
    ASSERT_EQ(second.pages().size(), 1u);
    EXPECT_NE(first.pages()[0].find("eins"), nullptr);
    EXPECT_NE(second.pages()[0].find("zwei"), nullptr);
}

TEST_F(PdfPrinterTest, AbortedJobLeavesNoFileAndTheContextPrintsOn)
{
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(startDoc(dc, "Abgebrochen"));
    EXPECT_FALSE(startDoc(dc, "Zweiter"));   // one job at a time
    rectangle(dc, 10, 10, 100, 100);
    // This succeeds only if the refused second startDoc left the first job open.
    ASSERT_TRUE(abortDoc(dc));
    EXPECT_FALSE(std::filesystem::exists(m_pc.host("c/pdf/Abgebrochen.pdf")));
    // The abort has already ended the job, so there is none left to finish.
    EXPECT_FALSE(endDoc(dc));
    ASSERT_TRUE(startDoc(dc, "Leer"));
    ASSERT_TRUE(endDoc(dc));   // nothing drawn: one blank page
    EXPECT_EQ(PrintedPdf(m_pc.host("c/pdf/Leer.pdf")).pages().size(), 1u);
    deletePrinterDC(dc);
}

TEST_F(PdfPrinterTest, DeletingTheContextMidJobEndsTheJob)
{
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(startDoc(dc, "Halb"));
    rectangle(dc, 10, 10, 100, 100);
    // Deleting through the general call must also drop the open job and its registration as a
    // printer context, as the next two checks show.
    ASSERT_TRUE(deleteDC(dc)); // the layer's own delete
    EXPECT_FALSE(isPrinterDC(dc));
    EXPECT_FALSE(std::filesystem::exists(m_pc.host("c/pdf/Halb.pdf")));
    // A new context works as before.
    Hdc next = defaultPrinterDC();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(startDoc(next, "Ganz"));
    ASSERT_TRUE(endDoc(next));
    EXPECT_TRUE(deletePrinterDC(next));
    EXPECT_TRUE(std::filesystem::exists(m_pc.host("c/pdf/Ganz.pdf")));
}

TEST_F(PdfPrinterTest, PaperFromTheDriverSection)
{
    // Replaces the WIN.INI from SetUp. The paper settings stand in a section named after driver
    // and port, and must be there before the context is made.
    m_pc.writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=" + test::pdfPrinterEntry("C:\\AUS\\PDF") +
                                                "\r\n[PDF,C:\\AUS\\PDF]\r\npaper=A5\r\norientation=landscape\r\n");
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    // The PDF's page box is in whole points: within a quarter millimetre.
    EXPECT_NEAR(physicalPageSize(dc).cx, 210.0 / 25.4 * 600, 6);
    EXPECT_NEAR(physicalPageSize(dc).cy, 148.0 / 25.4 * 600, 6);
    ASSERT_TRUE(startDoc(dc, "Quer"));
    ASSERT_TRUE(endDoc(dc));
    deletePrinterDC(dc);
    // The port C:\AUS\PDF is found under lower-case names on the host.
    const PrintedPdf pdf(m_pc.host("c/aus/pdf/Quer.pdf"));
    ASSERT_EQ(pdf.pages().size(), 1u);
    EXPECT_NEAR(pdf.pages()[0].widthMm, 210.0, 0.5);
    EXPECT_NEAR(pdf.pages()[0].heightMm, 148.0, 0.5);
}

} // namespace
} // namespace ldg::plat
