// Drop-down list combo boxes: every CB_* operation, keys that choose,
// the dropped list and CBN_SELCHANGE for the user's choices only.
#include "support/DialogFixture.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/VirtualKeys.h"

namespace ldg::plat::test {
namespace {

// The zero defaults serve messages such as CB_GETCOUNT, which take no arguments.
MsgResult cb(Hwnd box, MsgId m, WParam w = 0, LParam l = 0) { return sendMessage(box, m, w, l); }
LParam str(const char* s) { return reinterpret_cast<LParam>(s); }
// An index of -1 becomes a WParam with all bits set, which CB_FINDSTRING and CB_SELECTSTRING read
// as "search from the first entry".
WParam idx(int i) { return static_cast<WParam>(static_cast<std::intptr_t>(i)); }

// Asks for the length first and adds one for the terminator that CB_GETLBTEXT writes; pop_back
// then takes it off again. The index must name an existing entry: CB_ERR is -1, so the buffer
// would have no character to pop.
std::string textOf(Hwnd box, int i)
{
    std::string buffer(static_cast<std::size_t>(cb(box, CB_GETLBTEXTLEN, idx(i))) + 1, '\0');
    cb(box, CB_GETLBTEXT, idx(i), reinterpret_cast<LParam>(buffer.data()));
    buffer.pop_back();
    return buffer;
}

TEST_F(DialogTest, ComboBoxOperations)
{
    const Hwnd dlg = openDialog(kListDialog);
    const Hwnd box = getDlgItem(dlg, 122);
    const Size base = dialogBaseUnits(nullptr);
    EXPECT_EQ(getClientRect(box).height(), 12 * base.cy / 8);   // closed
    for (const char* s : {"Jahresauswertung", "1. Quartal", "2. Quartal", "Januar"})
        cb(box, CB_ADDSTRING, 0, str(s));
    EXPECT_EQ(cb(box, CB_GETCOUNT), 4);
    EXPECT_EQ(cb(box, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(cb(box, CB_SETCURSEL, 2), 2);
    EXPECT_EQ(cb(box, CB_GETCURSEL), 2);
    EXPECT_EQ(textOf(box, 2), "2. Quartal");
    EXPECT_EQ(cb(box, CB_GETLBTEXT, 7, 0), CB_ERR);
    // The search compares beginnings without regard to case: "jan" passes over "Jahresauswertung"
    // and finds "Januar" at 3.
    EXPECT_EQ(cb(box, CB_FINDSTRING, idx(-1), str("jan")), 3);
    EXPECT_EQ(cb(box, CB_FINDSTRING, idx(-1), str("Feb")), CB_ERR);
    EXPECT_EQ(cb(box, CB_SELECTSTRING, idx(-1), str("JAHR")), 0);
    EXPECT_EQ(cb(box, CB_GETCURSEL), 0);
    EXPECT_EQ(cb(box, CB_INSERTSTRING, 0, str("Alle")), 0);
    // The selection follows its entry, not its number: "Alle" went in at 0 and pushed the selected
    // "Jahresauswertung" to 1.
    EXPECT_EQ(cb(box, CB_GETCURSEL), 1);
    // The result is the number of entries left, 5 - 1 = 4. Deleting the selected entry leaves
    // nothing selected instead of moving on to a neighbour.
    EXPECT_EQ(cb(box, CB_DELETESTRING, 1), 4);
    EXPECT_EQ(cb(box, CB_GETCURSEL), CB_ERR);
    EXPECT_TRUE(commands.empty());   // no notifications for the program's own changes
    cb(box, CB_RESETCONTENT);
    EXPECT_EQ(cb(box, CB_GETCOUNT), 0);
}

TEST_F(DialogTest, ComboBoxChoicesByKeyAndDroppedList)
{
    const Hwnd dlg = openDialog(kListDialog);
    const Hwnd box = getDlgItem(dlg, 122);
    for (const char* s : {"rot", "gr\xFCn", "blau", "gelb"})
        cb(box, CB_ADDSTRING, 0, str(s));
    setFocus(box);
    key(VK_DOWN);
    EXPECT_EQ(cb(box, CB_GETCURSEL), 0);
    key('G', 'g');
    // The first G goes from "rot" to the u-umlaut entry at 1, the second goes on to the next entry
    // with that letter, "gelb" at 3. With the arrow key that makes three notifications.
    key('G', 'g');
    EXPECT_EQ(cb(box, CB_GETCURSEL), 3);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands.back().code, CBN_SELCHANGE);
    EXPECT_EQ(commands.back().id, 122);

    key(VK_DOWN, 0, ACC_ALT);
    EXPECT_EQ(cb(box, CB_GETDROPPEDSTATE), 1);
    // The handle is kept because the list is a window of its own, and its destruction is checked
    // after Return.
    const Hwnd list = getFocus();
    EXPECT_EQ(getClassName(list), "LISTBOX");
    // The list opens on the current choice, so two steps up lead from 3 to 1. Return takes that
    // entry over, closes the list and gives the focus back to the box.
    key(VK_UP);
    key(VK_UP);
    key(VK_RETURN, 13);
    EXPECT_EQ(cb(box, CB_GETDROPPEDSTATE), 0);
    EXPECT_FALSE(isWindow(list));
    EXPECT_EQ(cb(box, CB_GETCURSEL), 1);
    EXPECT_EQ(getFocus(), box);
    int changes = 0;
    for (const Command& c : commands)
        changes += c.code == CBN_SELCHANGE ? 1 : 0;
    // Three changes came from the closed box and one from the whole visit to the dropped list, so
    // the steps inside the list do not each send their own.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(commands.back().code, CBN_SELCHANGE);
}

} // namespace
} // namespace ldg::plat::test
