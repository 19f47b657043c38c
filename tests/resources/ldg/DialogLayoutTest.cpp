// Layout of the dialogs in dialog units: controls inside their dialog, no two
// controls on top of each other (frames and lines aside), every input control
// reachable with Tab, and radio buttons in groups of their own.
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <string>

using ldg::res::ControlTemplate;
using ldg::res::DialogTemplate;
using ldg::test::ldgResources;

namespace {

// Checks the geometry and keyboard order of the dialogs on their resource templates rather than on
// open windows. Small predicates sort controls by class name and style, and the tests apply them
// to each dialog's controls in script order. That order matters for the radio buttons, where a
// group is defined by what comes before and after it.
bool isFrame(const ControlTemplate& c)
{
    return c.className == "BorShade";
}

// A combo box's height includes its drop-down list; closed it is one line.
int visibleHeight(const ControlTemplate& c)
{
    return c.className == "COMBOBOX" ? 12 : c.height;
}

// The comparisons are strict, so controls that only touch do not overlap: with a at x 10, width
// 20, and b at x 30, the test 30 < 10 + 20 is false.
bool overlap(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + visibleHeight(b) &&
           b.y < a.y + visibleHeight(a);
}

bool takesInput(const ControlTemplate& c)
{
    // A BorBtn with BBS_BITMAP is only a picture. Radio buttons are left out here because just the
    // first of a run has to be a tab stop, which the last test checks.
    if (c.className == "BorBtn")
        return !c.hasStyle("BBS_BITMAP");
    return c.className == "EDIT" || c.className == "LISTBOX" || c.className == "COMBOBOX" ||
           c.className == "BorCheck" || c.className == "BUTTON";
}

} // namespace

TEST(LdgDialogLayout, ControlsLieInsideTheirDialog)
{
    for (const auto& [id, d] : ldgResources().dialogs) {
        for (const ControlTemplate& c : d.controls) {
            EXPECT_GE(c.x, 0) << "dialog " << id << " control " << c.id << " " << c.text;
            EXPECT_GE(c.y, 0) << "dialog " << id << " control " << c.id << " " << c.text;
            EXPECT_LE(c.x + c.width, d.width) << "dialog " << id << " control " << c.id << " " << c.text;
            // Only the closed line of a combo box has to fit; its list may drop below the dialog's
            // edge.
            EXPECT_LE(c.y + visibleHeight(c), d.height) << "dialog " << id << " control " << c.id << " " << c.text;
        }
    }
}

TEST(LdgDialogLayout, NoTwoControlsCoverEachOther)
{
    for (const auto& [id, d] : ldgResources().dialogs) {
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            // Starting at i + 1 takes each pair once and never compares a control with itself.
            for (std::size_t j = i + 1; j < d.controls.size(); ++j) {
                const ControlTemplate& a = d.controls[i];
                const ControlTemplate& b = d.controls[j];
                // Frames are drawn around other controls, so they cover them on purpose.
                if (isFrame(a) || isFrame(b))
                    continue;
                EXPECT_FALSE(overlap(a, b)) << "dialog " << id << ": \"" << a.text << "\" (" << a.id
                                            << ") and \"" << b.text << "\" (" << b.id << ")";
            }
        }
    }
}

TEST(LdgDialogLayout, EveryInputControlIsATabStop)
{
    for (const auto& [id, d] : ldgResources().dialogs) {
        for (const ControlTemplate& c : d.controls) {
            if (takesInput(c)) {
                EXPECT_TRUE(c.hasStyle("WS_TABSTOP")) << "dialog " << id << " control " << c.id;
            }
        }
    }
}

TEST(LdgDialogLayout, EachRunOfRadioButtonsIsAGroupOfItsOwn)
{
    int runs = 0;
    for (const auto& [id, d] : ldgResources().dialogs) {
        const auto& cs = d.controls;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            // Goes on only at the first radio button of a run; the later ones are handled by the
            // inner loop.
            if (cs[i].className != "BorRadio" || (i > 0 && cs[i - 1].className == "BorRadio"))
                continue;
            ++runs;
            EXPECT_TRUE(cs[i].hasStyle("WS_GROUP")) << "dialog " << id << " radio " << cs[i].id;
            EXPECT_TRUE(cs[i].hasStyle("WS_TABSTOP")) << "dialog " << id << " radio " << cs[i].id;
            std::size_t end = i;
            while (end + 1 < cs.size() && cs[end + 1].className == "BorRadio") {
                ++end;
                EXPECT_FALSE(cs[end].hasStyle("WS_GROUP")) << "dialog " << id << " radio " << cs[end].id;
            }
            // Guards the read of the next control. That control must start a new group, since in
            // Windows a group reaches up to the next WS_GROUP and the arrow keys would otherwise
            // run on past the radio buttons.
            ASSERT_LT(end + 1, cs.size());
            EXPECT_TRUE(cs[end + 1].hasStyle("WS_GROUP")) << "dialog " << id << " after radio " << cs[end].id;
        }
    }
    // Search (14), open-item search (31), export (22) and sorting (34, two groups).
    EXPECT_EQ(runs, 5);
}
