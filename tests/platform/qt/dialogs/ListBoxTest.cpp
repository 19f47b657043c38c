// List boxes: sorted insertion without regard to case, single and multiple
// selection, every LB_* operation, the notifications of user choices, and
// whole rows.
#include "support/DialogFixture.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/VirtualKeys.h"

#include <algorithm>

namespace ldg::plat::test {
namespace {

MsgResult lb(Hwnd list, MsgId m, WParam w = 0, LParam l = 0) { return sendMessage(list, m, w, l); }
LParam str(const char* s) { return reinterpret_cast<LParam>(s); }
// The detour through a signed type of pointer width sign-extends -1, the index that stands for the
// end, the start or no item, depending on the message.
WParam idx(int i) { return static_cast<WParam>(static_cast<std::intptr_t>(i)); }

// Asks for the length first, then lets the list write into a buffer one byte longer for the
// terminator, which is cut off again: "Bank" takes a buffer of 5 and returns 4 characters. The
// index must name an existing item, since the length reply is used as a size unchecked.
std::string textOf(Hwnd list, int i)
{
    std::string s(static_cast<std::size_t>(lb(list, LB_GETTEXTLEN, idx(i))), '\0');
    std::string buffer(s.size() + 1, '\0');
    lb(list, LB_GETTEXT, idx(i), reinterpret_cast<LParam>(buffer.data()));
    buffer.resize(s.size());
    return buffer;
}

std::vector<std::string> texts(Hwnd list)
{
    std::vector<std::string> out;
    for (int i = 0; i < lb(list, LB_GETCOUNT); ++i)
        out.push_back(textOf(list, i));
    return out;
}

// Measures the list's own font by selecting it into a screen device context. The previous font is
// selected back before the context is released.
int rowHeight(Hwnd list)
{
    Hdc dc = getDC(0);
    Hgdiobj old = selectObject(dc, reinterpret_cast<Hfont>(sendMessage(list, WM_GETFONT, 0, 0)));
    const int h = getTextMetrics(dc).height;
    selectObject(dc, old);
    releaseDC(0, dc);
    return h;
}

// A list rounds its height down to whole rows plus 2 pixels. With rows of 16, a request for 50
// gives 50, 58 gives 50, and 65 also gives 50, because four rows would need 66.
TEST_F(DialogTest, ListBoxesShowWholeRowsUnlessAskedOtherwise)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd list = getDlgItem(dlg, 107);
    const int row = rowHeight(list);
    ASSERT_GT(row, 0);
    // moveWindow takes a child's position in the client area of its parent, while getWindowRect
    // answers in screen coordinates.
    const Point at = screenToClient(dlg, Point{getWindowRect(list).left, getWindowRect(list).top});
    for (int asked : {row * 3 + 2, row * 3 + 2 + row / 2, row * 4 + 1, 5}) {
        moveWindow(list, at.x, at.y, 80, asked, true);
        const int height = getClientRect(list).height();
        EXPECT_EQ((height - 2) % row, 0) << asked;
        // For the request of 5 pixels the bound is row + 2, so a list may stay one row high
        // although less was asked for.
        EXPECT_LE(height, std::max(asked, row + 2)) << asked;
        // One more row would no longer have fitted, so the height is the largest one allowed.
        EXPECT_GT(height + row, asked) << asked;
    }
    const Hwnd free = createWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOINTEGRALHEIGHT, 0, 0, 80,
                                   row * 3 + 2 + row / 2, dlg, 160);
    // The same font gives the same row height, so the half row in the requested height would be
    // rounded away if the style did not prevent it.
    sendMessage(free, WM_SETFONT, static_cast<WParam>(sendMessage(list, WM_GETFONT, 0, 0)), 0);
    EXPECT_EQ(getClientRect(free).height(), row * 3 + 2 + row / 2);
}

TEST_F(DialogTest, SortedListKeepsItemsInOrderWithoutRegardToCase)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd list = getDlgItem(dlg, 107);
    // "Auto" and "auto" compare equal, so they keep the order in which they were added.
    for (const char* s : {"Miete", "b\xFC" "ro", "Auto", "\xC4nderung", "anzeige", "Zins", "auto"})
        lb(list, LB_ADDSTRING, 0, str(s));
    // Capitals of Windows-1252 decide: "Ä" (C4) sorts after "Z".
    EXPECT_EQ(texts(list), (std::vector<std::string>{"anzeige", "Auto", "auto", "b\xFC" "ro", "Miete", "Zins",
                                                     "\xC4nderung"}));
    // The reply is the position in the sorted list: "Bank" comes after the three entries beginning
    // with "a" and before "b\xFC" "ro", because A is below the capital \xDC.
    EXPECT_EQ(lb(list, LB_ADDSTRING, 0, str("Bank")), 3);
}

TEST_F(DialogTest, SingleSelectionListOperations)
{
    const Hwnd dlg = openDialog(kListDialog);
    const Hwnd list = getDlgItem(dlg, 120);
    for (const char* s : {"Kasse", "Bank", "Porto", "Bewirtung"})
        lb(list, LB_ADDSTRING, 0, str(s));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Kasse", "Bank", "Porto", "Bewirtung"}));   // unsorted
    EXPECT_EQ(lb(list, LB_GETCURSEL), LB_ERR);
    // Inserting at 1 pushes "Bank" to 2. Index -1 appends, which gives 5 as the sixth position,
    // and 99 lies past the end and is refused.
    EXPECT_EQ(lb(list, LB_INSERTSTRING, 1, str("Miete")), 1);
    EXPECT_EQ(lb(list, LB_INSERTSTRING, idx(-1), str("Zinsen")), 5);
    EXPECT_EQ(lb(list, LB_INSERTSTRING, 99, str("x")), LB_ERR);
    EXPECT_EQ(lb(list, LB_SETCURSEL, 2), 2);
    EXPECT_EQ(lb(list, LB_GETCURSEL), 2);
    EXPECT_EQ(lb(list, LB_GETSEL, 2), 1);
    EXPECT_EQ(lb(list, LB_GETSEL, 1), 0);
    EXPECT_EQ(lb(list, LB_GETTEXTLEN, 2), 4);
    EXPECT_EQ(textOf(list, 2), "Bank");
    EXPECT_EQ(lb(list, LB_GETTEXT, 9, 0), LB_ERR);
    EXPECT_EQ(lb(list, LB_SETSEL, 1, 0), LB_ERR);   // only for multiple selection
    // The selection follows its item when others come and go.
    EXPECT_EQ(lb(list, LB_DELETESTRING, 0), 5);
    // Deleting item 0 moves the selected "Bank" from 2 to 1. Deleting "Bank" itself then leaves
    // nothing selected. Each successful delete returns the number of items left.
    EXPECT_EQ(lb(list, LB_GETCURSEL), 1);
    EXPECT_EQ(lb(list, LB_DELETESTRING, 1), 4);
    EXPECT_EQ(lb(list, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(lb(list, LB_DELETESTRING, 9), LB_ERR);
    // Prefix search without regard to case, from after the start, wrapping.
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Miete", "Porto", "Bewirtung", "Zinsen"}));
    EXPECT_EQ(lb(list, LB_FINDSTRING, idx(-1), str("bew")), 2);
    // The search begins after item 2, runs through 3, 0 and 1, and comes back to 2 itself, so the
    // start item is examined last and can still match.
    EXPECT_EQ(lb(list, LB_FINDSTRING, 2, str("BEW")), 2);
    EXPECT_EQ(lb(list, LB_FINDSTRING, 0, str("m")), 0);
    EXPECT_EQ(lb(list, LB_FINDSTRING, idx(-1), str("q")), LB_ERR);
    EXPECT_EQ(lb(list, LB_SELECTSTRING, idx(-1), str("zin")), 3);
    EXPECT_EQ(lb(list, LB_GETCURSEL), 3);
    // Index -1 clears the selection. LB_ERR is the normal reply to that and no sign of failure, as
    // the next check shows.
    EXPECT_EQ(lb(list, LB_SETCURSEL, idx(-1)), LB_ERR);
    EXPECT_EQ(lb(list, LB_GETCURSEL), LB_ERR);
    lb(list, LB_RESETCONTENT);
    EXPECT_EQ(lb(list, LB_GETCOUNT), 0);
}

TEST_F(DialogTest, MultipleSelectionListOperations)
{
    const Hwnd dlg = openDialog(kListDialog);
    const Hwnd list = getDlgItem(dlg, 121);
    for (const char* s : {"Januar", "Februar", "M\xE4rz", "April", "Mai"})
        lb(list, LB_ADDSTRING, 0, str(s));
    // LB_SETCURSEL belongs to single selection and is refused here, just as the single-selection
    // list refuses LB_SETSEL.
    EXPECT_EQ(lb(list, LB_SETCURSEL, 1), LB_ERR);
    EXPECT_EQ(lb(list, LB_SETSEL, 1, 1), LB_OKAY);
    EXPECT_EQ(lb(list, LB_SETSEL, 1, 3), LB_OKAY);
    // The caret follows the item changed last, which was 3.
    EXPECT_EQ(lb(list, LB_GETCARETINDEX), 3);
    EXPECT_EQ(lb(list, LB_GETSELCOUNT), 2);
    int items[8] = {};
    EXPECT_EQ(lb(list, LB_GETSELITEMS, 8, reinterpret_cast<LParam>(items)), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 3);
    // The first argument is the capacity of the array, so with room for one only one index is
    // delivered although two items are selected.
    EXPECT_EQ(lb(list, LB_GETSELITEMS, 1, reinterpret_cast<LParam>(items)), 1);
    // Index -1 addresses all items at once, which selects five. Taking item 2 out again leaves
    // four.
    EXPECT_EQ(lb(list, LB_SETSEL, 1, idx(-1)), LB_OKAY);
    EXPECT_EQ(lb(list, LB_GETSELCOUNT), 5);
    EXPECT_EQ(lb(list, LB_SETSEL, 0, 2), LB_OKAY);
    EXPECT_EQ(lb(list, LB_GETSEL, 2), 0);
    EXPECT_EQ(lb(list, LB_GETSELCOUNT), 4);
    EXPECT_EQ(lb(list, LB_SETSEL, 1, 17), LB_ERR);
    // The prefix matches "M\xE4rz" across the case of the umlaut and passes over "Mai". Item 2 was
    // deselected above, so the check after this one sees the effect.
    EXPECT_EQ(lb(list, LB_SELECTSTRING, idx(-1), str("m\xC4")), 2);
    EXPECT_EQ(lb(list, LB_GETSEL, 2), 1);
}

TEST_F(DialogTest, UserChoicesNotifyTheDialog)
{
    const Hwnd dlg = openDialog(kListDialog);
    const Hwnd multi = getDlgItem(dlg, 121);
    for (const char* s : {"Eins", "Zwei", "Drei"})
        lb(multi, LB_ADDSTRING, 0, str(s));
    setFocus(multi);
    // The arrow only moves the caret, from item 0 to 1. In a multiple-selection list it takes
    // Space to select.
    key(VK_DOWN);
    key(VK_SPACE, ' ');
    EXPECT_EQ(lb(multi, LB_GETSEL, 1), 1);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().id, 121);
    EXPECT_EQ(commands.back().code, LBN_SELCHANGE);
    // Clicks: the item under the mouse; a double-click notifies as such.
    const int rowHeight = dialogBaseUnits(nullptr).cy;
    // The vertical position is 1 pixel of border, two full rows and 2 pixels into the third. With
    // rows of 16 that is 35, inside item 2.
    postMessage(multi, WM_LBUTTONDOWN, MK_LBUTTON, makeLong(5, static_cast<unsigned>(1 + 2 * rowHeight + 2)));
    runPending();
    EXPECT_EQ(lb(multi, LB_GETSEL, 2), 1);
    postMessage(multi, WM_LBUTTONDBLCLK, MK_LBUTTON, makeLong(5, 3));
    runPending();
    EXPECT_EQ(commands.back().code, LBN_DBLCLK);

    // Without LBS_NOTIFY, nothing is said; the keys still choose.
    const Hwnd single = getDlgItem(dlg, 120);
    for (const char* s : {"Bank", "Kasse", "Konto"})
        lb(single, LB_ADDSTRING, 0, str(s));
    // The other list has filled commands, so only an empty start can show that this one stays
    // silent.
    commands.clear();
    setFocus(single);
    key(VK_DOWN);
    key('K', 'k');
    // A repeated letter moves on to the next item that begins with it, so the second K goes past
    // "Kasse" to "Konto" at index 2.
    key('K', 'k');
    EXPECT_EQ(lb(single, LB_GETCURSEL), 2);
    key(VK_HOME);
    EXPECT_EQ(lb(single, LB_GETCURSEL), 0);
    EXPECT_TRUE(commands.empty());
}

} // namespace
} // namespace ldg::plat::test
