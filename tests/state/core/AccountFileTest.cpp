#include "state/core/AccountFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

using namespace ldg;

namespace {

// The name has to be shorter than kAccountRecordSize: replace() would let a longer one grow the
// string past one record.
std::string record(const std::string& name)
{
    std::string r(kAccountRecordSize, '\0');
    r.replace(0, name.size(), name);
    return r;
}

} // namespace

TEST(AccountFile, ReadsRecordsAsStored)
{
    test::TempPc pc;
    pc.writeHostFile("c/ldg/ldg.gr", record("Waren") + record("B\xFCro") + record("Waren"));
    auto names = readAccountFile("C:\\LDG\\LDG.GR");
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"Waren", "B\xFCro", "Waren"}));

    // An empty file is a valid, empty list; a missing one gives no value, so the two can be told
    // apart.
    pc.writeHostFile("c/ldg/leer.gr", "");
    ASSERT_TRUE(readAccountFile("C:\\LDG\\LEER.GR").has_value());
    EXPECT_TRUE(readAccountFile("C:\\LDG\\LEER.GR")->empty());
    EXPECT_FALSE(readAccountFile("C:\\LDG\\FEHLT.GR").has_value());

    // A cut-off last record reads over what the record before left behind.
    pc.writeHostFile("c/ldg/kurz.gr", record("Porto und Telefon") + "Miete");
    // "Miete" covers the first five characters of "Porto und Telefon", and " und Telefon" stays
    // behind it.
    names = readAccountFile("C:\\LDG\\KURZ.GR");
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"Porto und Telefon", "Miete und Telefon"}));
    // A name without its zero is cut to what a record can write back.
    pc.writeHostFile("c/ldg/voll.gr", std::string(kAccountRecordSize, 'X'));
    EXPECT_EQ(readAccountFile("C:\\LDG\\VOLL.GR")->front().size(), kAccountRecordSize - 1);
}

TEST(AccountFile, WritesWholeRecordsAndKeepsTheOldFileOnFailure)
{
    test::TempPc pc;
    const std::string name46(46, 'k');
    pc.writeHostFile("c/ldg/ldg.gr", record("Alt"));
    ASSERT_TRUE(writeAccountFile("C:\\LDG\\LDG.GR", {"Bank", name46, "Bank"}));
    EXPECT_EQ(pc.readHostFile("c/ldg/ldg.gr"), record("Bank") + record(name46) + record("Bank"));
    EXPECT_FALSE(pc.readHostFile("c/ldg/ldg.gr$").size());

    ASSERT_TRUE(writeAccountFile("C:\\LDG\\LDG.GR", {}));
    EXPECT_EQ(pc.readHostFile("c/ldg/ldg.gr").size(), 0u);

    EXPECT_FALSE(writeAccountFile("C:\\FEHLT\\LDG.GR", {"Bank"}));
}

TEST(AccountFile, PathFollowsTheDataDirectory)
{
    test::TempPc pc;
    EXPECT_EQ(accountFilePath(), "\\\\ldg.gr"); // no ldg.ini: names no file
    // The second call has to see the new ldg.ini, so the path must not be remembered from the
    // first.
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    EXPECT_EQ(accountFilePath(), "C:\\LDG\\ldg.gr");
}
