// The exported table in the tools people read dBase files with: Debian's
// python3-dbfread and GDAL's ogrinfo must open it without a warning and
// find every value, umlauts and the leap day included.
#include "ExchangeVouchers.h"
#include "support/TempPc.h"

#include "common/core/Status.h"
#include "exchange/core/VoucherExport.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace ldg {
namespace {

// Output and exit status of a shell command, stderr included.
std::string run(const std::string& command, int& status)
{
    std::string out;
    // Runs through the shell. Merging stderr into the output lets the tests see warnings as well
    // as values.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        // No process was started; -1 can't be mistaken for success.
        status = -1;
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    // Exactly the bytes read are appended, so the buffer needs no terminating zero.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), got);
    // Waits for the command to end. The result is a wait status, not the plain exit code: an exit
    // with 1 usually arrives as 256. Only the comparison with 0 is meaningful here.
    status = ::pclose(pipe);
    return out;
}

class DbfPeersTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(pc.host("c/ldg"));
        test::appendVoucher(list, {"15.03.1993", "12", "z.B. Porto", 0.0f, 12.5f, 15.0f, "Post"});
        test::appendVoucher(list, {"29.02.1996", "13", "Miete K\xFC" "che", 1450.75f, 0.0f, 7.0f, "R\xE4ume"});
        // A failed ASSERT in SetUp keeps the test body from running on a missing table.
        ASSERT_EQ(exportVouchers(list, ExportFormat::Dbf, "C:\\LDG\\ldg.dbf", ',', nullptr), kStatusOk);
        // The tools are host programs and know no drive letters, so they get the host path.
        table = pc.host("c/ldg/ldg.dbf");
    }

    test::TempPc pc;
    VoucherList list;
    std::string table;
};

TEST_F(DbfPeersTest, DbfreadReadsEveryValue)
{
    // The Debian package's interpreter; warnings count as failures.
    const std::string script =
        "import dbfread, sys\n"
        "t = dbfread.DBF(sys.argv[1])\n"
        "print([f.name + f.type + str(f.length) + '.' + str(f.decimal_count) for f in t.fields])\n"
        "for r in t: print(repr(list(r.values())))\n";
    int status = 0;
    // The script stands in double quotes for the shell, so it must itself use only single quotes
    // and contain no dollar sign or backslash.
    const std::string out = run("/usr/bin/python3 -W error -c \"" + script + "\" " + table, status);
    EXPECT_EQ(status, 0) << out;
    // Name, type letter and size run together in the first line: AUSGABEN11.2 is the field AUSGABE
    // of type N with 11.2. The umlauts go into the table as single ANSI bytes and come back as
    // UTF-8, so the reader must have recognised the character set.
    EXPECT_EQ(out,
              "['DATUMD8.0', 'BELEGN5.0', 'TEXTC40.0', 'EINNAHMEN11.2', 'AUSGABEN11.2', 'USTN5.2', 'KONTOC48.0']\n"
              "[datetime.date(1993, 3, 15), 12, 'z.B. Porto', 0.0, 12.5, 15.0, 'Post']\n"
              "[datetime.date(1996, 2, 29), 13, 'Miete K\xC3\xBC" "che', 1450.75, 0.0, 7.0, 'R\xC3\xA4ume']\n");
}

TEST_F(DbfPeersTest, OgrinfoReadsEveryValue)
{
    int status = 0;
    const std::string out = run("ogrinfo -ro -al -q " + table, status);
    EXPECT_EQ(status, 0) << out;
    // ogrinfo can warn and still exit with 0, so its output is searched too.
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    // Looks for fragments rather than the whole output, which leaves the tool's layout free to
    // differ.
    for (const char* expected : {"DATUM (Date) = 1993/03/15", "BELEG (Integer) = 12", "TEXT (String) = z.B. Porto",
                                 "AUSGABE (Real) = 12.50", "UST (Real) = 15.00", "KONTO (String) = Post",
                                 "DATUM (Date) = 1996/02/29", "TEXT (String) = Miete K\xC3\xBC" "che",
                                 "EINNAHME (Real) = 1450.75", "KONTO (String) = R\xC3\xA4ume"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

} // namespace
} // namespace ldg
