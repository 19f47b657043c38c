// Printing on queues of a real, private CUPS scheduler: a job per document
// with the PDF printer's pages, a queue that refuses jobs failing the job,
// the first start adopting the service's default queue, and the printer
// setup's entries in WIN.INI.
#include "platform/dos/DosMachine.h"
#include "platform/print/PrintService.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterSetup.h"
#include "platform/qt/Gdi.h"

#include "support/PrintedPdf.h"
#include "support/PrivateCups.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace ldg::plat {
namespace {

using test::PrintedPdf;
using test::PrivateCups;

class SystemPrinterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_cups = new PrivateCups; }
    static void TearDownTestSuite()
    {
        delete s_cups;
        s_cups = nullptr;
    }
    void SetUp() override
    {
        if (!s_cups->installed())
            GTEST_SKIP() << "NOTE: no CUPS on this machine, system printing untested: " << s_cups->whyNot();
        ASSERT_TRUE(s_cups->running()) << s_cups->whyNot();
    }

    // One page with two words, as the cash book draws them.
    static bool printPage(Hdc dc, const std::string& title)
    {
        setMapMode(dc, MM_LOMETRIC);
        setBkMode(dc, TRANSPARENT);
        Hfont font = createFont(LogFont{50, 0, 400, false, false, "Arial"});
        selectObject(dc, font);
        bool ok = startDoc(dc, title);
        if (ok) {
            textOut(dc, 200, -300, "Kassenbuch");
            textOut(dc, 1000, -2500, "\xDC" "bertrag");
            ok = endPage(dc) && endDoc(dc);
        }
        selectObject(dc, getStockObject(SYSTEM_FONT));
        deleteObject(font);
        return ok;
    }

    std::string saved(const std::string& bytes, const std::string& name) const
    {
        const std::string path = m_pc.host(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static PrivateCups* s_cups;
    test::TempPc m_pc;
};

PrivateCups* SystemPrinterTest::s_cups = nullptr;

TEST_F(SystemPrinterTest, EachDocumentIsAJobWithThePdfPrintersPage)
{
    ASSERT_TRUE(s_cups->addQueue("Kasse"));
    Hdc dc = createPrinterDC("CUPS", "Kasse", "");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(printerResolution(dc), 600);
    ASSERT_TRUE(printPage(dc, "Kassenbuch Januar 1993, Seite 1"));
    ASSERT_TRUE(printPage(dc, "Kassenbuch Januar 1993, Seite 2"));
    deletePrinterDC(dc);

    const auto jobs = s_cups->jobs("Kasse");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, "Kassenbuch Januar 1993, Seite 1");
    EXPECT_EQ(jobs[1].title, "Kassenbuch Januar 1993, Seite 2");

    // The same page on the PDF printer: same words in the same places.
    Hdc pdfDc = createPrinterDC("PDF", "PDF-Drucker", "C:\\PDF");
    ASSERT_NE(pdfDc, nullptr);
    ASSERT_TRUE(printPage(pdfDc, "Vergleich"));
    const PrintedPdf local(lastPrintFile(pdfDc));
    deletePrinterDC(pdfDc);
    const PrintedPdf queued(saved(s_cups->documentOf(jobs[0].id), "job.pdf"));
    ASSERT_TRUE(queued.ok());
    ASSERT_TRUE(local.ok());
    ASSERT_EQ(queued.pages().size(), 1u);
    ASSERT_EQ(local.pages().size(), 1u);
    EXPECT_NEAR(queued.pages()[0].widthMm, 210.0, 0.5);
    for (const char* word : {"Kassenbuch", "\xC3\x9C" "bertrag"}) {
        SCOPED_TRACE(word);
        const test::PdfWord* a = queued.pages()[0].find(word);
        const test::PdfWord* b = local.pages()[0].find(word);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(a->left, b->left, 0.1);
        EXPECT_NEAR(a->top, b->top, 0.1);
    }
}

TEST_F(SystemPrinterTest, QueueRefusingJobsFailsTheJobAndKeepsNothing)
{
    ASSERT_TRUE(s_cups->addQueue("Gesperrt"));
    ASSERT_TRUE(s_cups->refuseJobs("Gesperrt"));
    Hdc dc = createPrinterDC("CUPS", "Gesperrt", "");
    ASSERT_NE(dc, nullptr);   // the queue exists
    EXPECT_FALSE(printPage(dc, "Kassenbuch Januar 1993, Seite 1"));
    // The context is ready for the next try; nothing was left running.
    EXPECT_FALSE(endDoc(dc));
    deletePrinterDC(dc);
    EXPECT_TRUE(s_cups->jobs("Gesperrt").empty());
}

TEST_F(SystemPrinterTest, MissingQueueGivesNoContext)
{
    EXPECT_EQ(createPrinterDC("CUPS", "Nirgends", ""), nullptr);
}

TEST_F(SystemPrinterTest, FirstStartAdoptsTheServiceDefaultAndKeepsThePdfPrinter)
{
    ASSERT_TRUE(s_cups->addQueue("Buero"));
    ASSERT_TRUE(s_cups->addQueue("Lager"));
    ASSERT_TRUE(s_cups->setDefault("Lager"));
    dos::DosMachine::instance().ensureFirstStart();
    EXPECT_EQ(print::adoptServiceDefaultPrinter(), "Lager");
    const std::string win = m_pc.readHostFile("c/windows/win.ini");
    EXPECT_NE(win.find("device=Lager,CUPS,\r\n"), std::string::npos) << win;
    EXPECT_NE(win.find("PDF-Drucker=PDF,C:\\PDF\r\n"), std::string::npos) << win;
    EXPECT_NE(win.find("Lager=CUPS,\r\n"), std::string::npos) << win;

    // The setup offers the PDF printer first, then every queue.
    std::vector<std::string> labels;
    for (const auto& printer : print::availablePrinters())
        labels.push_back(print::printerLabel(printer));
    EXPECT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0], "PDF-Drucker an C:\\PDF");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Buero an CUPS"), labels.end());

    // The default printer's line is what the next print uses.
    ASSERT_TRUE(print::setDefaultPrinter(print::PrinterDevice{"Buero", "CUPS", ""}));
    Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(printPage(dc, "Nach der Einrichtung"));
    deletePrinterDC(dc);
    const auto jobs = s_cups->jobs("Buero");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Nach der Einrichtung");
}

TEST_F(SystemPrinterTest, WithoutADefaultQueueThePdfPrinterStays)
{
    ASSERT_TRUE(s_cups->addQueue("Ohne"));
    s_cups->removeQueue("Lager");   // the default of the test before, if it ran
    if (!print::printServiceDefaultQueue().empty())
        GTEST_SKIP() << "the service made a default queue by itself";
    dos::DosMachine::instance().ensureFirstStart();
    EXPECT_EQ(print::adoptServiceDefaultPrinter(), "");
    EXPECT_NE(m_pc.readHostFile("c/windows/win.ini").find("device=PDF-Drucker,PDF,C:\\PDF\r\n"), std::string::npos);
}

TEST(PrinterSetupTest, EntriesThatCannotBeReadBackAreNotOffered)
{
    struct Case {
        const char* name;
        bool fits;
    };
    const Case cases[] = {
        {"Kasse", true},
        {"HP_LaserJet_4", true},
        {"a,b", false},           // the entry's separator
        {"a=b", false},           // the key's end in [devices]
        {"K\xC3\xBC" "che", false},  // UTF-8 from the service, not Windows-1252
        {"", false},
        {"123456789012345678901234567890123456789012345678901234567", true},    // 57 + ",CUPS," = 63
        {"1234567890123456789012345678901234567890123456789012345678", false},  // 64: would be cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(print::fitsDeviceEntry(print::PrinterDevice{c.name, "CUPS", ""}), c.fits);
    }
}

} // namespace
} // namespace ldg::plat
