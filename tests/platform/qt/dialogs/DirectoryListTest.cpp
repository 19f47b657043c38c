// The directory listing over a private emulated PC: files of the pattern,
// sub-directories and drives, the current directory in a static control,
// and choosing a directory or a drive from the list.
#include "support/DialogFixture.h"

#include "platform/qt/DirectoryListing.h"
#include "support/TempPc.h"

#include "platform/dos/DosMachine.h"

namespace ldg::plat::test {
namespace {

// Reads a list box from top to bottom in the order shown. The buffer holds 63 characters and the
// terminator, so it suits short DOS names only. An LB_ERR count of -1 gives an empty result.
std::vector<std::string> entries(Hwnd dlg, int id)
{
    std::vector<std::string> out;
    const auto n = sendDlgItemMessage(dlg, id, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        char buffer[64] = {};
        sendDlgItemMessage(dlg, id, LB_GETTEXT, static_cast<WParam>(i), reinterpret_cast<LParam>(buffer));
        out.emplace_back(buffer);
    }
    return out;
}

// Selects the first entry that begins with the text, searching from the top: "kunden" is enough
// for "kunden.dbf".
void selectEntry(Hwnd dlg, int id, const std::string& text)
{
    sendDlgItemMessage(dlg, id, LB_SELECTSTRING, static_cast<WParam>(-1), reinterpret_cast<LParam>(text.c_str()));
}

TEST_F(DialogTest, DirectoryListingShowsFilesDirectoriesAndDrives)
{
    ldg::test::TempPc pc;
    pc.writeHostFile("c/daten/kunden.dbf", "x");
    pc.writeHostFile("c/daten/ARTIKEL.DBF", "x");
    pc.writeHostFile("c/daten/notiz.txt", "x");
    pc.writeHostFile("c/daten/alt/alt.dbf", "x");
    std::filesystem::create_directories(pc.host("d"));
    // The drive is mapped before the first listing, as the expected entries include "[-d-]".
    dos::DosMachine::instance().mapDrive('D', pc.host("d"));

    const Hwnd dlg = openDialog(kListDialog);
    std::string pathSpec = "C:\\DATEN\\*.dbf";
    ASSERT_TRUE(dlgDirList(dlg, pathSpec, 120, 123, DDL_DIRECTORY | DDL_DRIVES));
    // The argument is also an output: the directory part has become the current directory, and
    // only the pattern is left.
    EXPECT_EQ(pathSpec, "*.dbf");
    EXPECT_EQ(getDlgItemText(dlg, 123), "c:\\daten");
    // Files come first, in small letters and sorted, then the directories, then the drives. The
    // pattern applies to files only: "notiz.txt" is left out, while "[alt]" stays.
    EXPECT_EQ(entries(dlg, 120), (std::vector<std::string>{"artikel.dbf", "kunden.dbf", "[..]", "[alt]", "[-c-]",
                                                           "[-d-]"}));
    EXPECT_EQ(sendDlgItemMessage(dlg, 120, LB_GETCURSEL, 0, 0), LB_ERR);

    // A file: not a directory.
    std::string chosen;
    selectEntry(dlg, 120, "kunden");
    // False means a file was chosen; its name is delivered all the same.
    EXPECT_FALSE(dlgDirSelect(dlg, chosen, 120));
    EXPECT_EQ(chosen, "kunden.dbf");

    // A directory: listing it again changes there.
    selectEntry(dlg, 120, "[alt]");
    ASSERT_TRUE(dlgDirSelect(dlg, chosen, 120));
    // The brackets are gone and a backslash is added, so a pattern can be appended directly:
    // "alt\*.dbf", relative to the current directory.
    EXPECT_EQ(chosen, "alt\\");
    pathSpec = chosen + "*.dbf";
    ASSERT_TRUE(dlgDirList(dlg, pathSpec, 120, 123, DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_EQ(getDlgItemText(dlg, 123), "c:\\daten\\alt");
    // The static control shows small letters, but the machine keeps the path in its own spelling.
    EXPECT_EQ(dos::DosMachine::instance().currentDirectory('C'), "\\DATEN\\alt");
    EXPECT_EQ(entries(dlg, 120), (std::vector<std::string>{"alt.dbf", "[..]", "[-c-]", "[-d-]"}));

    selectEntry(dlg, 120, "[..]");
    ASSERT_TRUE(dlgDirSelect(dlg, chosen, 120));
    pathSpec = chosen + "*.dbf";
    ASSERT_TRUE(dlgDirList(dlg, pathSpec, 120, 123, DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_EQ(getDlgItemText(dlg, 123), "c:\\daten");

    // A drive.
    selectEntry(dlg, 120, "[-d-]");
    ASSERT_TRUE(dlgDirSelect(dlg, chosen, 120));
    // A drive ends in a colon without a backslash, so "d:*.dbf" means the current directory of
    // that drive, here its root.
    EXPECT_EQ(chosen, "d:");
    pathSpec = chosen + "*.dbf";
    ASSERT_TRUE(dlgDirList(dlg, pathSpec, 120, 123, DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_EQ(getDlgItemText(dlg, 123), "d:\\");
    // D is empty, and a root has no parent, so there is no "[..]" and only the drives remain.
    EXPECT_EQ(entries(dlg, 120), (std::vector<std::string>{"[-c-]", "[-d-]"}));

    // A directory that is not there leaves everything as it was.
    pathSpec = "C:\\FEHLT\\*.dbf";
    // The current directory and the static text are still those of drive D after the refusal.
    EXPECT_FALSE(dlgDirList(dlg, pathSpec, 120, 123, DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_EQ(getDlgItemText(dlg, 123), "d:\\");
}

} // namespace
} // namespace ldg::plat::test
