// When no printer context can be made, and calls on contexts that are none.
#include "platform/print/Printer.h"
#include "platform/qt/Gdi.h"

#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ldg::plat {
namespace {

TEST(PrinterContextTest, NoneWithoutAUsableEntry)
{
    test::TempPc pc;
    pc.writeHostFile("c/windows/win.ini", "[windows]\r\nload=\r\n");
    EXPECT_EQ(defaultPrinterDC(), nullptr);   // no "device" entry

    const char* entries[] = {
        "Drucker",                          // no driver
        "Drucker,HPPCL,LPT1:",              // a driver we do not have
        "Drucker,CUPS,",                    // no such queue
        "kein-solcher-drucker,CUPS,lp",     // no such queue
        "PDF-Drucker,PDF,Q:\\PDF",          // no drive Q:
        "PDF-Drucker,PDF,C:\\..\\..\\tmp",  // above the drive's root
        "PDF-Drucker,PDF,\\\\server\\pdf",  // a network share
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        pc.writeHostFile("c/windows/win.ini", std::string("[windows]\r\ndevice=") + entry + "\r\n");
        Hdc dc = defaultPrinterDC();
        EXPECT_EQ(dc, nullptr);
        if (dc != nullptr)
            deletePrinterDC(dc);
    }
    // Nothing was created outside the drive, nor the drive Q:.
    EXPECT_FALSE(std::filesystem::exists(pc.host("q")));
}

TEST(PrinterContextTest, DriverNamesIgnoreCase)
{
    test::TempPc pc;
    Hdc dc = createPrinterDC("pdf", "PDF-Drucker", "c:\\pdf");
    ASSERT_NE(dc, nullptr);
    EXPECT_TRUE(isPrinterDC(dc));
    EXPECT_TRUE(deletePrinterDC(dc));
}

TEST(PrinterContextTest, JobCallsOnOtherContextsFail)
{
    Hdc screen = getDC(0);
    EXPECT_FALSE(isPrinterDC(screen));
    EXPECT_FALSE(startDoc(screen, "x"));
    EXPECT_FALSE(startPage(screen));
    EXPECT_FALSE(endPage(screen));
    EXPECT_FALSE(endDoc(screen));
    EXPECT_FALSE(abortDoc(screen));
    EXPECT_EQ(physicalPageSize(screen), Size{});
    EXPECT_FALSE(deletePrinterDC(screen));
    releaseDC(0, screen);
    EXPECT_FALSE(startDoc(nullptr, "x"));
}

TEST(PrinterContextTest, PageCallsOutsideADocumentFail)
{
    test::TempPc pc;
    Hdc dc = createPrinterDC("PDF", "PDF-Drucker", "C:\\PDF");
    ASSERT_NE(dc, nullptr);
    EXPECT_FALSE(startPage(dc));
    EXPECT_FALSE(endPage(dc));
    EXPECT_FALSE(endDoc(dc));
    EXPECT_FALSE(std::filesystem::exists(pc.host("c/pdf")));   // made at the first job
    deletePrinterDC(dc);
}

} // namespace
} // namespace ldg::plat
