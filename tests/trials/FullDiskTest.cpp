// A full disk under every save: a small tmpfs as drive C: where the machine
// lets us mount one (root), else the file-size limit. Each save reports the
// write error (message 3), the file under its name stays as it was and the
// data in memory is unchanged; once there is room again the save works.
#include "support/FileSizeLimit.h"
#include "support/TempPc.h"

#include "common/core/Status.h"
#include "exchange/core/DbfStatus.h"
#include "exchange/core/DbfTable.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "platform/dos/DosFile.h"
#include "state/core/AccountFile.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <vector>

namespace ldg {
namespace {

// All files lie directly in the root of C:, the folder the small disk is mounted on, so no
// directory has to be created after mounting.
const char* const kYear = "C:\\LDG.93";
const char* const kItems = "C:\\LDG.OP";
const char* const kSettings = "C:\\LDG.IN";
const char* const kAccounts = "C:\\LDG.GR";
const char* const kTable = "C:\\LDG.DBF";

// Adds to whatever the list already holds and starts the numbering at 0 on each call. The modified
// flag is left to the caller.
void addVouchers(YearData& year, int count)
{
    for (int i = 0; i < count; ++i) {
        VoucherNode* node = VoucherList::newVoucher();
        std::snprintf(node->voucher.bookingText, sizeof node->voucher.bookingText, "Beleg %d", i);
        node->voucher.income = 1.0f;
        year.vouchers().append(node);
    }
}

void addItems(OpenItemData& items, int count)
{
    for (int i = 0; i < count; ++i) {
        OpenItemNode* node = OpenItemList::newOpenItem();
        node->item.amount = 2.0f;
        items.items().append(node);
    }
}

// Joins the header and the vouchers in list order as raw memory, so a change in content, order or
// number shows up in one string comparison. The list pointers stay out because only the voucher
// part of each node is copied.
std::string yearImage(const YearData& year)
{
    std::string image(reinterpret_cast<const char*>(&year.header()), sizeof(YearHeader));
    for (const VoucherNode* n = year.vouchers().head(); n; n = n->next)
        image.append(reinterpret_cast<const char*>(&n->voucher), sizeof(Voucher));
    return image;
}

// Same idea as yearImage, for the open items.
std::string itemImage(const OpenItemData& items)
{
    std::string image(reinterpret_cast<const char*>(&items.header()), sizeof(OpenItemFileHeader));
    for (const OpenItemNode* n = items.items().head(); n; n = n->next)
        image.append(reinterpret_cast<const char*>(&n->item), sizeof(OpenItem));
    return image;
}

// Returns the first error met. The table is closed in any case, and the result of closing counts
// when all else went well, since a write error may surface only when the file is closed.
int createTable(int records)
{
    DbfTable table;
    table.setPath(kTable);
    table.setVersion(0x03);
    table.addField(DbfField::make("TEXT", 'C', 100, 0));
    int status = dbfCreate(table, false);
    const std::string record(static_cast<std::size_t>(table.recordLength()), ' ');
    // Stops at the first record that fails, so that its status is the one returned.
    for (int i = 0; i < records && status == kDbfOk; ++i)
        status = dbfAppendRecord(table, record.data());
    const int closed = dbfClose(&table);
    return status == kDbfOk ? closed : status;
}

// Drive C: on a small tmpfs, or nothing where mounting is not allowed.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder) : m_folder(folder)
    {
        // Mounting needs privileges; a refusal is no test failure but is remembered, and the test
        // then uses the file-size limit. The mount hides what the folder held before, so it must
        // happen before any file is written.
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") == 0;
    }
    ~SmallDisk()
    {
        // A detached unmount succeeds even if a file on the disk is still open.
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }

private:
    std::string m_folder;
    bool m_mounted = false;
};

TEST(FullDiskTest, EverySaveReportsItAndKeepsFileAndMemory)
{
    test::TempPc pc;
    // Declared after the PC and therefore destroyed before it: the disk is unmounted first, and
    // the PC can then delete its folder.
    SmallDisk disk(pc.host("c"));
    // The previous versions, small enough for the disk.
    YearData year;
    year.header().year = 1993;
    addVouchers(year, 100);
    ASSERT_EQ(saveYearFile(year, nullptr, kYear, true), kStatusOk);
    OpenItemData items;
    addItems(items, 50);
    ASSERT_EQ(saveOpenItemList(items, nullptr, kItems, true), kStatusOk);
    addItems(items, 50); // the save freed the list
    ProgramSettings settings{};
    std::strcpy(settings.name, "Vorher");
    ASSERT_EQ(saveSettings(settings, PrintOptions{}, kSettings), kStatusOk);
    const std::vector<std::string> accounts = {"Porto", "Miete", "Privat", "Kasse", "Bank", "Strom"};
    ASSERT_TRUE(writeAccountFile(kAccounts, accounts));
    ASSERT_EQ(createTable(2), kDbfOk);
    // Read back from the host after the good saves; these bytes are what the failed saves must
    // leave behind. The table is not among them, only its status is checked.
    const std::string before[] = {pc.readHostFile("c/ldg.93"), pc.readHostFile("c/ldg.op"),
                                  pc.readHostFile("c/ldg.in"), pc.readHostFile("c/ldg.gr")};

    // Larger versions, on a disk that is full.
    addVouchers(year, 4000);
    // The flag is set by hand so that the checks below can show that a failed save does not clear
    // it.
    year.setModified(true);
    // The added vouchers alone come to 4000 times 170, or 680000 bytes: far beyond the file-size
    // limit, yet small enough for the 2 MB disk once it is free again.
    addItems(items, 2000);
    items.setModified(true);
    std::strcpy(settings.name, "Nachher");
    // At 74 bytes a name, seven names make 518 bytes, so even this small file exceeds the limit of
    // 300.
    const std::vector<std::string> more = {"Porto", "Miete", "Privat", "Kasse", "Bank", "Strom", "Neu"};
    // The images are taken after the data has grown and just before the failing saves, so any
    // later difference comes from those saves.
    const std::string yearBefore = yearImage(year);
    const std::string itemsBefore = itemImage(items);
    const ProgramSettings settingsBefore = settings;
    {
        // Declared outside the branch so that the limit stays in force for all the saves below and
        // ends with this block.
        std::unique_ptr<test::FileSizeLimit> limit;
        if (disk.mounted()) {
            // Filled up to the last byte.
            std::ofstream filler(pc.host("c/filler"), std::ios::binary);
            const std::string block(4096, 'f');
            // Writes blocks until the stream reports a failure, which is how the loop ends.
            while (filler.write(block.data(), block.size()))
                ;
            filler.close();
            // A second file claims room the first may have left over when its last block failed.
            std::ofstream(pc.host("c/filler2"), std::ios::binary) << std::string(4096, 'f');
        } else {
            limit = std::make_unique<test::FileSizeLimit>(300);
        }
        EXPECT_EQ(saveYearFile(year, nullptr, kYear, false), kStatusWriteError);
        EXPECT_EQ(saveOpenItemList(items, nullptr, kItems, false), kStatusWriteError);
        EXPECT_EQ(saveSettings(settings, PrintOptions{}, kSettings), kStatusWriteError);
        EXPECT_FALSE(writeAccountFile(kAccounts, more));
        // Any error will do here, whether it comes from creating, appending or closing.
        EXPECT_NE(createTable(100), kDbfOk);
    }
    EXPECT_EQ(yearImage(year), yearBefore);
    EXPECT_TRUE(year.isModified());
    EXPECT_EQ(itemImage(items), itemsBefore);
    EXPECT_TRUE(items.isModified());
    EXPECT_EQ(std::memcmp(&settings, &settingsBefore, sizeof settings), 0);
    const std::string after[] = {pc.readHostFile("c/ldg.93"), pc.readHostFile("c/ldg.op"),
                                 pc.readHostFile("c/ldg.in"), pc.readHostFile("c/ldg.gr")};
    // The index in the message follows the arrays: 0 is the year, 1 the open items, 2 the settings
    // and 3 the accounts.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[i], before[i]) << "file " << i;
    // The temporary of a save bears the file's name with a $ added. A failed save must not leave
    // it behind, as it would go on taking up space.
    for (const char* leftover : {"c/ldg.93$", "c/ldg.op$", "c/ldg.in$", "c/ldg.gr$"})
        EXPECT_FALSE(std::filesystem::exists(pc.host(leftover))) << leftover;

    // Room again: every save works.
    std::filesystem::remove(pc.host("c/filler"));
    // Removing a file that does not exist is no error, so these lines also serve the run with the
    // size limit, where no filler was written.
    std::filesystem::remove(pc.host("c/filler2"));
    // The same objects are saved again without being refilled, which shows that the failed
    // attempts left them fit for use.
    EXPECT_EQ(saveYearFile(year, nullptr, kYear, false), kStatusOk);
    EXPECT_EQ(saveOpenItemList(items, nullptr, kItems, false), kStatusOk);
    EXPECT_EQ(saveSettings(settings, PrintOptions{}, kSettings), kStatusOk);
    EXPECT_TRUE(writeAccountFile(kAccounts, more));
    EXPECT_EQ(createTable(100), kDbfOk);
}

} // namespace
} // namespace ldg
