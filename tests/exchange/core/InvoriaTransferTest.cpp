// The interface file of the invoicing program, as the stand-in writes it:
// its place from IVR.INI, 107-byte records read into the one image (a short
// last record keeps the rest of the one before), the offered number, and the
// voucher made from the image.
#include "support/TempPc.h"

#include "exchange/core/InvoriaTransfer.h"
#include "tools/invoria_standin/InvoriaWriter.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <sstream>
#include <tuple>

namespace ldg {
namespace {

using invoria::Invoice;

class InvoriaTransferTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(pc.host("c/windows")); }

    test::TempPc pc;
};

TEST_F(InvoriaTransferTest, TheStandInWritesWhatTheTransferReads)
{
    // The path used as long as nothing names a folder for the invoicing program.
    EXPECT_EQ(invoriaInterfacePath(), "\\ivr.itf");
    EXPECT_FALSE(invoriaInterfaceFileExists());
    // Mixes what the parser has to cope with: a comment, an empty line, amounts with comma and
    // with point, and UTF-8 umlauts that come back as ANSI from the interface file.
    std::istringstream list("# Datum;Text;Betrag;USt;Konto\n"
                            "05.11.1993;Rechnung 17 M\xC3\xBCller;119,00;19;Erl\xC3\xB6se\n"
                            "\n"
                            "06.11.1993;Rechnung 18;53.50;7;Kasse\n");
    std::vector<Invoice> invoices;
    std::string error;
    ASSERT_TRUE(invoria::parseInvoices(list, invoices, error)) << error;
    ASSERT_TRUE(invoria::writeInterfaceFile("C:\\INVORIA", invoices));
    EXPECT_EQ(invoriaInterfacePath(), "C:\\INVORIA\\ivr.itf");
    EXPECT_TRUE(invoriaInterfaceFileExists());
    // Two records of 107 bytes each.
    EXPECT_EQ(dos::fileSize(invoriaInterfacePath()), 214);

    // A third record cut after its amount: the rate and account stay.
    const std::string partial = invoria::interfaceRecord({"07.11.1993", "Teil", 9.5f, 0.0f, "Neu"}).substr(0, 55);
    // The file is now 214 + 55 bytes long, so the last read comes up short.
    pc.writeHostFile("c/invoria/ivr.itf", pc.readHostFile("c/invoria/ivr.itf") + partial);

    InvoriaInterfaceFile file;
    ASSERT_TRUE(file.open(invoriaInterfacePath()));
    // Declared outside the loop on purpose: the short third record overwrites only the front of
    // the image, and the rate 7 and "Kasse" of the second remain instead of its own 0 and "Neu".
    // An image cleared for each record would lose them.
    Voucher image{};
    std::vector<std::tuple<std::string, std::string, float, float, std::string>> read;
    while (file.hasNext()) {
        file.readNext(image);
        // Copies the texts into strings, because the next read overwrites the image.
        read.emplace_back(image.bookingDate, image.bookingText, image.income, image.vatRate, image.account);
    }
    EXPECT_EQ(read, (std::vector<std::tuple<std::string, std::string, float, float, std::string>>{
                        {"05.11.1993", "Rechnung 17 M\xFCller", 119.0f, 19.0f, "Erl\xF6se"},
                        {"06.11.1993", "Rechnung 18", 53.5f, 7.0f, "Kasse"},
                        {"07.11.1993", "Teil", 9.5f, 7.0f, "Kasse"}}));
}

TEST_F(InvoriaTransferTest, MalformedInvoiceLinesAreNamed)
{
    // A day with one digit, an amount that isn't a number, and a line with four fields instead of
    // five.
    for (const char* line : {"5.11.1993;Text;1;19;Konto", "05.11.1993;Text;eins;19;Konto", "05.11.1993;Text;1;19"}) {
        std::istringstream list(std::string("# Kopf\n") + line + "\n");
        std::vector<Invoice> invoices;
        std::string error;
        EXPECT_FALSE(invoria::parseInvoices(list, invoices, error)) << line;
        EXPECT_EQ(error.substr(0, 7), "line 2:") << line;
    }
}

TEST_F(InvoriaTransferTest, TheImageBecomesAnIncomeVoucherOfTheYear)
{
    YearData year;
    year.header().year = 1993;
    // Starts zeroed, so month, expense and sort key are empty until the functions under test fill
    // them.
    Voucher image{};
    std::strcpy(image.bookingDate, "05.11.1993");
    std::strcpy(image.bookingText, "Rechnung 17");
    image.income = 119.0f;
    image.vatRate = 19.0f;
    std::strcpy(image.account, "Erl\xF6se");
    // The number given is the one before: 41 makes 42, right-aligned in 5 characters.
    numberTransferImage(image, 41);
    EXPECT_STREQ(image.voucherNumber, "   42");
    // ASSERT, because the list's head is dereferenced next.
    ASSERT_TRUE(addTransferredVoucher(year, image));
    const Voucher& v = year.vouchers().head()->voucher;
    EXPECT_EQ(v.month, 11);
    EXPECT_STREQ(v.voucherNumber, "   42");
    EXPECT_EQ(v.income, 119.0f);
    EXPECT_EQ(v.expense, 0.0f);
    // The date turned to year, month, day, followed by the padded number, so that plain text order
    // is date order.
    EXPECT_STREQ(v.sortKey, "19931105   42");
    EXPECT_TRUE(year.isModified());

    // Starts at 1 because the transferred voucher already takes one place.
    for (int i = 1; i < VoucherList::kMaxVouchers; ++i)
        year.vouchers().append(VoucherList::newVoucher());
    EXPECT_FALSE(addTransferredVoucher(year, image));
    // The refused voucher must not have been linked in.
    EXPECT_EQ(year.vouchers().voucherCount(), VoucherList::kMaxVouchers);
}

} // namespace
} // namespace ldg
