// The dBase import: mapping names to fields, one voucher per valid record,
// the conversions of each field kind, the tables it refuses, the stop at a
// broken record, and tables written by GDAL.
#include "DbfBytes.h"
#include "support/RecordingSink.h"
#include "support/TempPc.h"

#include "exchange/core/DbfImport.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace ldg {
namespace {

using test::FieldSpec;

// The DOS spelling of the file that writeTable puts at c/daten/buch.dbf on the host, so each open
// also goes through the drive and letter-case mapping.
const char* const kPath = "C:\\DATEN\\BUCH.DBF";
using Names = std::array<std::string, kImportTargets>;

// DATUM D8, TEXT C60, BETRAG N10.2, KONTO C60, STEUER C6.
const std::vector<FieldSpec> kFields = {
    {"DATUM", 'D', 8}, {"TEXT", 'C', 60}, {"BETRAG", 'N', 10, 2}, {"KONTO", 'C', 60}, {"STEUER", 'C', 6}};

// Builds one raw record of 145 bytes for kFields: the flag, then 8 + 60 + 10 + 60 + 6 bytes. The
// date goes in as given and must be exactly 8 characters, or the fields after it shift. A blank
// flag marks a valid record, '*' a deleted one.
std::string record(char flag, const std::string& date, const std::string& text, const std::string& amount,
                   const std::string& account, const std::string& vat)
{
    // Cuts as well as pads: resize shortens a longer text to the field's width.
    auto left = [](std::string s, std::size_t width) {
        s.resize(width, ' ');
        return s;
    };
    // Right-aligned as dBase stores numbers. The amount may have at most 10 characters; a longer
    // one would wrap the unsigned subtraction and make the string constructor throw.
    std::string amountField = std::string(10 - amount.size(), ' ') + amount;
    return std::string(1, flag) + date + left(text, 60) + amountField + left(account, 60) + left(vat, 6);
}

// A voucher copied into plain values, so that whole lists compare in a single EXPECT_EQ. The
// floats are compared exactly, which means expected values must be written as the float nearest to
// the amount in the table.
struct ImportedVoucher {
    std::string date;
    std::string number;
    std::string text;
    float income;
    float expense;
    float vat;
    std::string account;
    int month;
    bool operator==(const ImportedVoucher&) const = default;
};

// GoogleTest prints a value through this operator when a comparison fails. It has to stay in the
// namespace of the type to be found.
std::ostream& operator<<(std::ostream& out, const ImportedVoucher& v)
{
    return out << v.date << "|" << v.number << "|" << v.text << "|" << v.income << "|" << v.expense << "|" << v.vat
               << "|" << v.account << "|" << v.month;
}

class DbfImportTest : public testing::Test {
protected:
    // The opening balance of 1000 keeps ordinary expenses from turning the balance negative; a
    // test that wants that result sets the balance to 0 itself.
    void SetUp() override
    {
        std::filesystem::create_directories(pc.host("c/daten"));
        year.header().year = 1993;
        year.header().openingBalance = 1000.0f;
    }
    void writeTable(const std::string& bytes) { pc.writeHostFile("c/daten/buch.dbf", bytes); }
    // The vouchers in list order.
    std::vector<ImportedVoucher> vouchers() const
    {
        std::vector<ImportedVoucher> out;
        for (const VoucherNode* n = year.vouchers().head(); n; n = n->next) {
            const Voucher& v = n->voucher;
            out.push_back({v.bookingDate, v.voucherNumber, v.bookingText, v.income, v.expense, v.vatRate, v.account,
                           v.month});
        }
        return out;
    }
    // Runs the import in its required order: open, map, run. The names stand for date, number,
    // text, income, expense, VAT rate and account, in that order, and an empty name leaves its
    // target unmapped. Repeated calls add to the same year. The checks are EXPECT because ASSERT
    // can't be used in a function that returns a value.
    ImportOutcome importWith(const Names& names, bool oem = false, char decimal = ',')
    {
        DbfImport import;
        EXPECT_EQ(import.open(kPath), 0);
        EXPECT_EQ(import.map(names), 0);
        return import.run(year, decimal, oem, &sink);
    }

    test::TempPc pc;
    YearData year;
    test::RecordingSink sink;
};

TEST_F(DbfImportTest, OneVoucherPerValidRecord)
{
    // The second record is deleted and must be skipped. The third has texts wider than the
    // voucher's fields: 45 letters are cut to 40 in the text and 55 to 47 in the account.
    writeTable(test::dbfFile(kFields, {record(' ', "19930315", "Porto", "12.50", "Post", "15"),
                                       record('*', "19930316", "storniert", "1.00", "Post", "15"),
                                       record(' ', "19930401", std::string(45, 'T'), "450.5", std::string(55, 'K'),
                                              "7.00  ")}));
    // Names in any letter case; the number comes from the record's position,
    // whatever field it names.
    const ImportOutcome outcome = importWith({"datum", "Datum", "TEXT", "", "betrag", "steuer", "konto"});
    EXPECT_EQ(outcome.message, 0);
    // The deleted record isn't added but still counts as a position, so the third record becomes
    // number 3, not 2.
    EXPECT_EQ(outcome.added, 2);
    // 1000 - 12.50 - 450.50 leaves 537.
    EXPECT_FALSE(outcome.negativeBalance);
    // Sorted by date, newest first.
    EXPECT_EQ(vouchers(),
              (std::vector<ImportedVoucher>{
                  {"01.04.1993", "    3", std::string(40, 'T'), 0.0f, 450.5f, 7.0f, std::string(47, 'K'), 4},
                  {"15.03.1993", "    1", "Porto" + std::string(35, ' '), 0.0f, 12.5f, 15.0f,
                   "Post" + std::string(43, ' '), 3}}));
    EXPECT_TRUE(year.isModified());
    EXPECT_TRUE(year.vouchers().isOrdered());
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"0%"}));
}

TEST_F(DbfImportTest, TextsAreConvertedFromOemOnRequest)
{
    // The literal is split after \x81 because the c of "che" is a hex digit and would be read as
    // part of the escape. In code page 850, 0x81 and 0x84 are the umlauts that Windows ANSI has at
    // 0xFC and 0xE4.
    writeTable(test::dbfFile(kFields, {record(' ', "19930315", "K\x81" "che", "1", "R\x84ume", "")}));
    importWith({"", "", "TEXT", "BETRAG", "", "", "KONTO"}, true);
    // ASSERT, since the lines below index the first voucher.
    ASSERT_EQ(vouchers().size(), 1u);
    EXPECT_EQ(vouchers()[0].text.substr(0, 5), "K\xFC" "che");
    EXPECT_EQ(vouchers()[0].account.substr(0, 5), "R\xE4ume");
    // Nothing mapped to the date and the number: they stay empty.
    EXPECT_EQ(vouchers()[0].date, "");
    EXPECT_EQ(vouchers()[0].number, "");
    EXPECT_EQ(vouchers()[0].income, 1.0f);
}

TEST_F(DbfImportTest, MappingNamesMustBeFieldsOfTheTable)
{
    writeTable(test::dbfFile(kFields, {record(' ', "19930315", "Porto", "12.50", "Post", "15")}));
    DbfImport import;
    ASSERT_EQ(import.open(kPath), 0);
    EXPECT_EQ(import.fieldNames(), (std::vector<std::string>{"DATUM", "TEXT", "BETRAG", "KONTO", "STEUER"}));
    // A single unknown name, PREIS, refuses the whole mapping although DATUM exists.
    EXPECT_EQ(import.map({"DATUM", "", "", "PREIS", "", "", ""}), str::IllegalImportField);
    // Mapping nothing is no error for map; a caller learns of it through anyMapped. That it is
    // false here also shows that DATUM from the refused call doesn't linger.
    EXPECT_EQ(import.map({"", "", "", "", "", "", ""}), 0);
    EXPECT_FALSE(import.anyMapped());
    EXPECT_EQ(import.map({"", "", "", "", "", "", "konto"}), 0);
    EXPECT_TRUE(import.anyMapped());
    std::vector<std::string> names;
    // The free function lists the names without an import object and must find the same five
    // fields.
    EXPECT_EQ(dbfFieldNames(kPath, names), 0);
    EXPECT_EQ(names.size(), 5u);
}

// One table that open must refuse. The name becomes part of the test's name, so it has to be
// unique and free of blanks and punctuation.
struct RefusedCase {
    const char* name;
    std::string bytes;
    int message;
};

class DbfImportRefusesTest : public DbfImportTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(DbfImportRefusesTest, OddTablesGetTheirMessageAndChangeNothing)
{
    writeTable(GetParam().bytes);
    DbfImport import;
    // The refusal comes from open itself, before any mapping or run, so the year can't have been
    // touched.
    EXPECT_EQ(import.open(kPath), GetParam().message);
    EXPECT_FALSE(import.isOpen());
    EXPECT_TRUE(year.vouchers().isEmpty());
    EXPECT_FALSE(year.isModified());
    // The file is read back to show that a refused table isn't rewritten.
    EXPECT_EQ(pc.readHostFile("c/daten/buch.dbf"), GetParam().bytes);
}

std::string withVersion(std::string bytes, char version)
{
    // The version is the first byte of a dBase header. The other bytes stay as they were, so only
    // the version can cause the refusal. The bytes must not be empty.
    bytes[0] = version;
    return bytes;
}

// RecordOf1024 adds up to 1 flag byte + 7 * 128 + 127 = 1024, one more than is accepted.
// FieldLongerThanRecord declares a record of 5 bytes but a TEXT field of 40; its header length 32
// + 32 + 2 covers the header, one descriptor, the 0x0D and a zero byte. That zero is appended as a
// char because a string literal would end before it. The last argument names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Tables, DbfImportRefusesTest,
    testing::Values(
        RefusedCase{"ShortFile", std::string("\x03\x5D\x03", 3), str::ImportFailed},
        RefusedCase{"LaterVersion", withVersion(test::dbfFile(kFields, {}), 0x30), str::ImportFailed},
        RefusedCase{"RecordOf1024", test::dbfFile({{"A", 'C', 128}, {"B", 'C', 128}, {"C", 'C', 128}, {"D", 'C', 128},
                                                   {"E", 'C', 128}, {"F", 'C', 128}, {"G", 'C', 128}, {"H", 'C', 127}},
                                                  {}),
                    str::ImportRecordTooLong},
        RefusedCase{"FieldLongerThanRecord",
                    test::dbfHeaderBytes(0x03, 0, 32 + 32 + 2, 5) + test::dbfDescriptor("TEXT", 'C', 40) + "\x0D" + '\0',
                    str::ImportFailed},
        RefusedCase{"EmptyFile", "", str::ImportFailed},
        RefusedCase{"ZeroRecordLength", test::dbfHeaderBytes(0x03, 2, 2, 0) + "\x1A", str::ImportFailed}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DbfImportTest, ARecordOf1023BytesIsAccepted)
{
    // The other side of the limit: 1 + 7 * 128 + 126 = 1023.
    writeTable(test::dbfFile({{"A", 'C', 128}, {"B", 'C', 128}, {"C", 'C', 128}, {"D", 'C', 128}, {"E", 'C', 128},
                              {"F", 'C', 128}, {"G", 'C', 128}, {"H", 'C', 126}},
                             {}));
    DbfImport import;
    EXPECT_EQ(import.open(kPath), 0);
}

TEST_F(DbfImportTest, ABrokenRecordStopsTheRunAndKeepsWhatCameBefore)
{
    std::string bytes = test::dbfFile(kFields, {record(' ', "19930315", "Porto", "12.50", "Post", "15"),
                                                record(' ', "19930316", "Papier", "3.10", "Buero", "15"),
                                                record(' ', "19930317", "Toner", "40.00", "Buero", "15")});
    // The third record breaks off inside BETRAG.
    bytes.resize(bytes.size() - 1 - 73);
    writeTable(bytes);
    const ImportOutcome outcome = importWith({"DATUM", "", "TEXT", "BETRAG", "", "", ""});
    EXPECT_EQ(outcome.message, str::ImportFailed);
    // Counted from 0, so 2 is the third record.
    EXPECT_EQ(outcome.stoppedAt, 2u);
    // DATUM and TEXT are mapped too but could still be read; the field named is the first that
    // could not.
    EXPECT_EQ(outcome.field, "BETRAG");
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(vouchers().size(), 2u);
    EXPECT_TRUE(year.isModified());
}

TEST_F(DbfImportTest, OnlyExpensesIntoAnEmptyYearMakeTheBalanceNegative)
{
    // Replaces the 1000 from SetUp: 0 - 12.50 is below zero.
    year.header().openingBalance = 0.0f;
    writeTable(test::dbfFile(kFields, {record(' ', "19930315", "Porto", "12.50", "Post", "15")}));
    EXPECT_TRUE(importWith({"DATUM", "", "", "", "BETRAG", "", ""}).negativeBalance);
    EXPECT_EQ(vouchers()[0].expense, 12.5f);
}

TEST_F(DbfImportTest, AFullYearStopsTheImport)
{
    // Leaves exactly one free place. The first record takes it and the second, index 1, finds the
    // year full.
    for (int i = 0; i < VoucherList::kMaxVouchers - 1; ++i)
        year.vouchers().append(VoucherList::newVoucher());
    writeTable(test::dbfFile(kFields, {record(' ', "19930315", "Porto", "12.50", "Post", "15"),
                                       record(' ', "19930316", "Papier", "3.10", "Buero", "15")}));
    const ImportOutcome outcome = importWith({"DATUM", "", "", "BETRAG", "", "", ""});
    EXPECT_EQ(outcome.message, str::ImportYearFull);
    EXPECT_EQ(outcome.stoppedAt, 1u);
    EXPECT_EQ(outcome.added, 1);
    EXPECT_TRUE(year.vouchers().isFull());
}

TEST_F(DbfImportTest, MemoTablesImportWithOrWithoutTheirMemoFile)
{
    // The record is the flag, 8 bytes of date, 10 of memo block number and 8 of amount. 0x83 is
    // the version byte of a dBase III table with memos.
    const std::string bytes = test::dbfFile({{"DATUM", 'D', 8}, {"NOTIZ", 'M', 10}, {"BETRAG", 'N', 8, 2}},
                                            {" 19930315         1   12.50"}, 0x83);
    writeTable(bytes);
    importWith({"DATUM", "", "", "BETRAG", "", "", ""});
    // The first run had no memo file beside the table, the second has one. Both add their voucher
    // to the same year, hence two in the list.
    pc.writeHostFile("c/daten/buch.dbt", std::string(512, '\0'));
    importWith({"DATUM", "", "", "BETRAG", "", "", ""});
    ASSERT_EQ(vouchers().size(), 2u);
    EXPECT_EQ(vouchers()[0].date, "15.03.1993");
    EXPECT_EQ(vouchers()[1].income, 12.5f);
}

// Tables written by GDAL's ogr2ogr from a CSV file, one record deleted by GDAL.
TEST_F(DbfImportTest, TablesWrittenByGdalImport)
{
    const std::string folder = pc.host("gdal");
    std::filesystem::create_directories(folder);
    pc.writeHostFile("gdal/buch.csv", "DATUM,BELEG,TEXT,BETRAG,KONTO\n"
                                      "1993-03-15,7,Porto,12.50,Post\n"
                                      "1993-04-01,8,Miete K\xC3\xBC" "che,450.00,Raum\n"
                                      "1993-05-02,9,Strom,80.10,Energie\n");
    // GDAL takes the column types from this companion file; it is what gives DATUM a date field
    // and KONTO a width of 30.
    pc.writeHostFile("gdal/buch.csvt", "\"Date\",\"Integer(5)\",\"String(60)\",\"Real(10.2)\",\"String(30)\"\n");
    const std::string out = pc.host("c/daten");
    // SetUp has already made this folder; it is removed so that ogr2ogr creates its output from
    // nothing.
    std::filesystem::remove_all(out);
    ASSERT_EQ(std::system(("ogr2ogr -f 'ESRI Shapefile' " + out + " " + folder + "/buch.csv 2>&1").c_str()), 0);
    // AUTO_REPACK=NO keeps the deleted record in the file with its mark. Repacked, the table would
    // have only two records, and the import's skipping would go untested.
    ASSERT_EQ(std::system(("ogrinfo -q -oo AUTO_REPACK=NO " + out + "/buch.dbf -dialect SQLite"
                           " -sql 'DELETE FROM buch WHERE BELEG = 8' >/dev/null 2>&1")
                              .c_str()),
              0);
    // BELEG is mapped to the number but its 7 and 9 don't appear: the vouchers get 1 and 3 from
    // their positions. Accounts come out 30 characters long, the width of the field.
    const ImportOutcome outcome = importWith({"DATUM", "BELEG", "TEXT", "", "BETRAG", "", "KONTO"});
    EXPECT_EQ(outcome.message, 0);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(vouchers(), (std::vector<ImportedVoucher>{
                              {"02.05.1993", "    3", "Strom" + std::string(35, ' '), 0.0f, 80.1f, 0.0f,
                               "Energie" + std::string(23, ' '), 5},
                              {"15.03.1993", "    1", "Porto" + std::string(35, ' '), 0.0f, 12.5f, 0.0f,
                               "Post" + std::string(26, ' '), 3}}));
}

} // namespace
} // namespace ldg
