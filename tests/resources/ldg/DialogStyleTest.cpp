// Dialog control styles the program relies on: hidden capital passwords,
// drop-down lists, sorted and multiple-selection list boxes, upper-case
// mapping fields, check boxes, radio groups, right-aligned values, pictures,
// the default button of each dialog and the help keyword of each help button.
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <string>

using ldg::res::ControlTemplate;
using ldg::test::ldgResources;

namespace {

// Compares the styles of chosen controls with tables written down here. One table asks for a style
// to be present or absent, and two more give the default button and the help keyword by dialog.
// The tests loop over the rows and look the controls up in the shared resources, so a new
// requirement usually means a new row and no new code.
struct Style {
    int dialog;
    int control;
    const char* style;
    // False demands that the style is missing: {12, 103, "ES_PASSWORD", false} keeps the name
    // field of the settings readable while field 114 of the same dialog is hidden.
    bool present;
};

// A control has one row for each style of interest, and styles that are not listed are not
// checked. Control -1 means the first control of the dialog, as find resolves it.
const Style kStyles[] = {
    {6, 2256, "ES_PASSWORD", true}, {6, 2256, "ES_UPPERCASE", true},
    {12, 114, "ES_PASSWORD", true}, {12, 114, "ES_UPPERCASE", true}, {12, 128, "ES_AUTOHSCROLL", true},
    {12, 103, "ES_PASSWORD", false},
    {12, 102, "BS_AUTOCHECKBOX", true}, {12, 112, "BS_AUTOCHECKBOX", true},
    {12, 115, "BS_AUTOCHECKBOX", true}, {12, 113, "BS_AUTOCHECKBOX", true},
    {5, 8482, "CBS_DROPDOWNLIST", true}, {10, 778, "CBS_DROPDOWNLIST", true},
    {11, 657, "CBS_DROPDOWNLIST", true}, {17, 108, "CBS_DROPDOWNLIST", true},
    {20, 9273, "CBS_DROPDOWNLIST", true}, {21, 2874, "CBS_DROPDOWNLIST", true},
    {27, 102, "CBS_DROPDOWNLIST", true},
    // Accounts are sorted wherever they are offered.
    {3, 99, "LBS_SORT", true}, {14, 99, "LBS_SORT", true}, {17, 99, "LBS_SORT", true},
    {18, 99, "LBS_SORT", true}, {30, 99, "LBS_SORT", true}, {31, 99, "LBS_SORT", true},
    {17, 99, "LBS_MULTIPLESEL", true}, {14, 99, "LBS_MULTIPLESEL", false}, {3, 99, "LBS_MULTIPLESEL", false},
    // Faces sorted; colours and sizes in table order.
    {17, 4261, "LBS_SORT", true}, {41, 4261, "LBS_SORT", true}, {8, 2834, "LBS_SORT", true},
    {17, 1632, "LBS_SORT", false}, {41, 1632, "LBS_SORT", false}, {41, 104, "LBS_SORT", false},
    {8, 2835, "LBS_SORT", false},
    // The font sample follows every selection change.
    {8, 2834, "LBS_NOTIFY", true}, {8, 2835, "LBS_NOTIFY", true}, {8, 112, "BS_AUTOCHECKBOX", true},
    // Import: files sorted, fields in table order, both notify double-clicks.
    {7, 2837, "LBS_SORT", true}, {7, 2837, "LBS_NOTIFY", true}, {7, 2838, "LBS_NOTIFY", true},
    {7, 2838, "LBS_SORT", false}, {7, 104, "BS_AUTOCHECKBOX", true}, {7, 102, "BSS_HDIP", true},
    {7, 106, "ES_UPPERCASE", true}, {7, 107, "ES_UPPERCASE", true}, {7, 108, "ES_UPPERCASE", true},
    {7, 109, "ES_UPPERCASE", true}, {7, 110, "ES_UPPERCASE", true}, {7, 111, "ES_UPPERCASE", true},
    {7, 112, "ES_UPPERCASE", true},
    {22, 113, "BS_AUTORADIOBUTTON", true}, {22, 103, "BS_AUTORADIOBUTTON", true},
    {22, 102, "BS_AUTORADIOBUTTON", true}, {22, 105, "BS_AUTORADIOBUTTON", true},
    {22, 104, "BS_AUTORADIOBUTTON", true}, {22, 106, "BSS_VDIP", true},
    {34, 101, "BS_AUTORADIOBUTTON", true}, {34, 105, "BS_AUTORADIOBUTTON", true},
    {14, 10, "BS_AUTORADIOBUTTON", true}, {31, 11, "BS_AUTORADIOBUTTON", true},
    {47, 100, "BSS_HDIP", true}, {47, 903, "BBS_BITMAP", true}, {9, 902, "BBS_BITMAP", true},
    {15, 904, "BBS_BITMAP", true}, {35, 902, "BBS_BITMAP", true}, {36, 904, "BBS_BITMAP", true},
    {48, 111, "ES_AUTOHSCROLL", true}, {48, 42, "BSS_GROUP", true}, {48, 97, "BSS_GROUP", true},
    {3, 198, "BSS_GROUP", true}, {14, 565, "BSS_GROUP", true}, {14, 9, "BSS_GROUP", true},
    {20, 10, "SS_RIGHT", true}, {20, 12, "SS_RIGHT", true}, {20, 14, "SS_RIGHT", true},
    {20, 11, "SS_RIGHT", true}, {20, 13, "SS_RIGHT", true}, {20, 15, "SS_RIGHT", true},
    {20, 17, "SS_RIGHT", true}, {20, 18, "SS_RIGHT", true},
    {21, 20, "SS_RIGHT", true}, {21, 21, "SS_RIGHT", true}, {21, 25, "SS_RIGHT", true},
    {39, -1, "SS_CENTER", true}, {40, -1, "SS_CENTER", true}, {46, -1, "SS_CENTER", true},
    {101, 103, "LBS_NOTIFY", true}, {101, 103, "LBS_SORT", false},
};

// Gives null for an unknown dialog or an empty one asked for -1, so that the caller can name the
// failing row.
const ControlTemplate* find(int dialog, int control)
{
    const auto* d = ldgResources().dialog(dialog);
    if (!d)
        return nullptr;
    // The id -1 is shared by the controls without an id and cannot select one. It is used for the
    // notices 39, 40 and 46, whose text comes first.
    if (control != -1)
        return d->control(control);
    return d->controls.empty() ? nullptr : &d->controls.front();
}

// The default button of each dialog; 0 for the notices without buttons.
const std::pair<int, int> kDefaults[] = {
    {1, 6},   {3, 1},  {4, 2},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
    {12, 1},  {14, 8}, {15, 1}, {16, 1}, {17, 1}, {18, 10}, {19, 1}, {20, 8}, {21, 8}, {22, 1},
    {26, 1},  {27, 1}, {29, 1}, {30, 1}, {31, 8}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {38, 6},
    {39, 0},  {40, 0}, {41, 1}, {43, 7}, {44, 6}, {46, 0}, {47, 1}, {48, 6}, {100, 1},
    {101, 1},
};

// Dialog with a help button -> string id of its help keyword.
const std::pair<int, int> kHelpKeywords[] = {
    {3, 98}, {12, 99}, {16, 110}, {14, 103}, {18, 104}, {17, 105}, {30, 106},
    {29, 112}, {31, 117}, {8, 107}, {22, 108}, {7, 109}, {101, 253},
};

} // namespace

TEST(LdgDialogStyles, ControlsCarryTheStylesTheProgramReliesOn)
{
    for (const Style& want : kStyles) {
        const ControlTemplate* c = find(want.dialog, want.control);
        // Ends the test at the first missing control, because the next line dereferences it.
        ASSERT_NE(c, nullptr) << "dialog " << want.dialog << " control " << want.control;
        EXPECT_EQ(c->hasStyle(want.style), want.present)
            << "dialog " << want.dialog << " control " << want.control << " " << want.style;
    }
}

TEST(LdgDialogStyles, EachDialogHasExactlyItsOneDefaultButton)
{
    for (const auto& [dialog, button] : kDefaults) {
        const auto* d = ldgResources().dialog(dialog);
        ASSERT_NE(d, nullptr) << "dialog " << dialog;
        // Two values are needed: found keeps the last default button, and count shows whether
        // there was more than one. Dialog 14 must give count 1 and found 8; notice 39 has button 0
        // and must leave both at 0.
        int count = 0, found = 0;
        for (const ControlTemplate& c : d->controls) {
            if (c.hasStyle("BS_DEFPUSHBUTTON")) {
                ++count;
                found = c.id;
            }
        }
        EXPECT_EQ(count, button ? 1 : 0) << "dialog " << dialog;
        EXPECT_EQ(found, button) << "dialog " << dialog;
    }
}

TEST(LdgDialogStyles, EveryHelpButtonHasItsKeyword)
{
    // Counting over the whole script catches a help button that was added without a keyword row.
    // The table has 13 rows, and with the transfer dialog that makes 14.
    int helpButtons = 0;
    for (const auto& [id, d] : ldgResources().dialogs)
        helpButtons += d.control(998) != nullptr;
    // The transfer dialog's help button only beeps.
    EXPECT_EQ(helpButtons, static_cast<int>(std::size(kHelpKeywords)) + 1);
    for (const auto& [dialog, keyword] : kHelpKeywords) {
        EXPECT_NE(ldgResources().dialog(dialog)->control(998), nullptr) << "dialog " << dialog;
        // Only the existence of the keyword string is checked here, not its text.
        EXPECT_NE(ldgResources().string(keyword), nullptr) << "dialog " << dialog;
    }
}
