// The export in its five formats: the bytes of each line, the separator
// only in amounts and rates, the OEM conversion, the end byte of SDF, the
// progress text, the dBase table, and a full disk that leaves the previous
// file whole.
#include "ExchangeVouchers.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingSink.h"
#include "support/TempPc.h"

#include "common/core/Clock.h"
#include "common/core/Status.h"
#include "exchange/core/VoucherExport.h"
#include "platform/dos/DosMachine.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ldg {
namespace {

using namespace std::string_literals;
using test::ExchangeVoucher;

std::string zeros(std::size_t count) { return std::string(count, '\0'); }

const ExchangeVoucher kPorto{"15.03.1993", "12", "z.B. Porto", 0.0f, 12.5f, 15.0f, "Post.Amt"};
const ExchangeVoucher kRent{"01.04.1993", "13", "Miete K\xFC" "che", 450.5f, 0.0f, 7.0f, "Raumkosten"};

class VoucherExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(pc.host("c/ldg"));
        setClockForTesting([] { return LocalTime{1993, 5, 1, 10, 0}; });
    }
    void TearDown() override { setClockForTesting({}); }

    std::string exported(ExportFormat format, char decimal = ',')
    {
        EXPECT_EQ(exportVouchers(list, format, "C:\\LDG\\" + std::string(exportFileName(format)), decimal, &sink),
                  kStatusOk);
        return pc.readHostFile("c/ldg/"s + exportFileName(format));
    }

    test::TempPc pc;
    VoucherList list;
    test::RecordingSink sink;
};

TEST_F(VoucherExportTest, TextFormatsCarryTheSeparatorOnlyInAmountsAndRates)
{
    test::appendVoucher(list, kPorto);
    test::appendVoucher(list, kRent);
    const std::string porto = "z.B. Porto" + std::string(30, ' ');
    const std::string rent = "Miete K\xFC" "che" + std::string(29, ' ');
    EXPECT_EQ(exported(ExportFormat::Excel),
              "15.03.1993\t   12\t" + porto + "\t0,00\t12,50\t15,00\tPost.Amt\r\n"
              + "01.04.1993\t   13\t" + rent + "\t450,50\t0,00\t7,00\tRaumkosten\r\n");
    EXPECT_EQ(exported(ExportFormat::Sdf),
              "19930315   12" + porto + "       0,00      12,5015,00Post.Amt\r\n"
              + "19930401   13" + rent + "     450,50       0,00 7,00Raumkosten\r\n" + "\x1A");
    EXPECT_EQ(exported(ExportFormat::Ansi),
              "15.03.1993    12 " + porto + "     0,00    12,50 15,00 Post.Amt\r\n"
              + "01.04.1993    13 " + rent + "   450,50     0,00 7,00 Raumkosten\r\n");
    // "&ASCII": the same lines in code page 850, where the u-umlaut is 0x81.
    std::string oemRent = rent;
    oemRent[7] = '\x81';
    EXPECT_EQ(exported(ExportFormat::Ascii),
              "15.03.1993    12 " + porto + "     0,00    12,50 15,00 Post.Amt\r\n"
              + "01.04.1993    13 " + oemRent + "   450,50     0,00 7,00 Raumkosten\r\n");
    // A point as separator leaves everything as printf writes it.
    EXPECT_EQ(exported(ExportFormat::Excel, '.').substr(0, 62),
              "15.03.1993\t   12\t" + porto + "\t0.00");
    // Nothing is left beside the files.
    EXPECT_FALSE(std::filesystem::exists(pc.host("c/ldg/ldg.txt$")));
}

TEST_F(VoucherExportTest, TheOemCodePageIsTheMachines)
{
    test::appendVoucher(list, {"15.03.1993", "1", "\xA7 12", 1.0f, 0.0f, 0.0f, ""});
    EXPECT_EQ(exported(ExportFormat::Ascii).substr(17, 4), "\xF5 12");
    ASSERT_TRUE(dos::DosMachine::instance().setOemCodePage(437));
    EXPECT_EQ(exported(ExportFormat::Ascii).substr(17, 4), "? 12");
    dos::DosMachine::instance().setOemCodePage(850);
}

TEST_F(VoucherExportTest, AnEmptyYearGivesEmptyFilesAndSdfItsEndByte)
{
    EXPECT_EQ(exported(ExportFormat::Sdf), "\x1A");
    EXPECT_EQ(exported(ExportFormat::Excel), "");
    EXPECT_EQ(exported(ExportFormat::Ansi), "");
    const std::string dbf = exported(ExportFormat::Dbf);
    ASSERT_EQ(dbf.size(), 259u);
    EXPECT_EQ(dbf.substr(4, 4), "\0\0\0\0"s);
    EXPECT_EQ(dbf.back(), '\x1A');
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(VoucherExportTest, ProgressEvery32VouchersWithoutDividingByZero)
{
    test::appendVoucher(list, kPorto);
    exported(ExportFormat::Ansi);
    exported(ExportFormat::Dbf);
    // One voucher: k * 100 / (N - 1) would divide by zero.
    EXPECT_TRUE(sink.texts.empty());
    for (int i = 1; i < 64; ++i)
        test::appendVoucher(list, kRent);
    for (ExportFormat format : {ExportFormat::Sdf, ExportFormat::Dbf}) {
        sink.texts.clear();
        exported(format);
        EXPECT_EQ(sink.texts, (std::vector<std::string>{"50%", "101%"}));
        EXPECT_FALSE(sink.waiting);
    }
}

TEST_F(VoucherExportTest, DbaseTableHoldsEveryVoucherWithPointsAndLeapDays)
{
    test::appendVoucher(list, kPorto);
    test::appendVoucher(list, {"29.02.1996", "14", "Schaltjahr", 100.0f, 0.0f, 100.0f, "Kasse"});
    const std::string dbf = exported(ExportFormat::Dbf);
    ASSERT_EQ(dbf.size(), 258u + 2u * 129u + 1u);
    EXPECT_EQ(dbf.substr(0, 12), "\x03\x5D\x05\x01\x02\0\0\0\x02\x01\x81\0"s);
    // Byte 29 names the character set (0x57, Windows ANSI) for the readers
    // that look for it; the rest of the header's reserved bytes stay zero.
    EXPECT_EQ(dbf.substr(12, 20), zeros(17) + "\x57\0\0"s);
    EXPECT_EQ(dbf.substr(258, 129),
              " 19930315   12" "z.B. Porto" + std::string(30, ' ') + "       0.00      12.5015.00" + "Post.Amt"
                  + std::string(40, ' '));
    // 29 February of a leap year is a date; a rate of 100 is cut to 100.0.
    EXPECT_EQ(dbf.substr(387, 14), " 19960229   14");
    EXPECT_EQ(dbf.substr(387 + 76, 5), "100.0");
    EXPECT_EQ(dbf.back(), '\x1A');
}

TEST_F(VoucherExportTest, ExportingAgainOverwrites)
{
    test::appendVoucher(list, kPorto);
    test::appendVoucher(list, kRent);
    const std::string two = exported(ExportFormat::Excel);
    list.unlinkVoucher(list.tail());
    const std::string one = exported(ExportFormat::Excel);
    EXPECT_EQ(one, two.substr(0, one.size()));
    EXPECT_LT(one.size(), two.size());
}

TEST_F(VoucherExportTest, AFullDiskLeavesThePreviousFileWhole)
{
    test::appendVoucher(list, kPorto);
    for (ExportFormat format : {ExportFormat::Sdf, ExportFormat::Dbf}) {
        const std::string before = exported(format);
        for (int i = 0; i < 2000; ++i)
            test::appendVoucher(list, kRent);
        const std::string path = "C:\\LDG\\"s + exportFileName(format);
        {
            test::FileSizeLimit limit(64 * 1024);
            EXPECT_EQ(exportVouchers(list, format, path, ',', nullptr), kStatusWriteError);
        }
        EXPECT_EQ(pc.readHostFile("c/ldg/"s + exportFileName(format)), before);
        EXPECT_FALSE(std::filesystem::exists(pc.host("c/ldg/"s + exportFileName(format) + "$")));
        list.clear();
        test::appendVoucher(list, kPorto);
    }
    // A folder that does not exist: nothing to create the file in.
    EXPECT_EQ(exportVouchers(list, ExportFormat::Excel, "C:\\NIRGENDS\\ldg.xls", ',', nullptr), kStatusWriteError);
    EXPECT_EQ(exportVouchers(list, ExportFormat::Dbf, "C:\\NIRGENDS\\ldg.dbf", ',', nullptr), kStatusWriteError);
}

} // namespace
} // namespace ldg
