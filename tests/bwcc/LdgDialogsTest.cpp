// Real dialogs of LDG made from its compiled script with bwcc.dll: every
// template can be made (all its classes and styles are known), and the
// voucher entry (3), settings (12), search (14) and accounts (18) dialogs
// come up with their controls inside the dialog, answered from the test.
#include "support/DialogFixture.h"

#include "platform/qt/DialogInternal.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"

namespace ldg::plat::test {
namespace {

// Each test starts with LDG's own resources registered and bwcc.dll loaded. A failed assertion in
// SetUp keeps the test body from running, so a missing library shows up as one clear failure.
class LdgDialogsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        registerLdgResources();
        ASSERT_NE(bwccLibrary(), nullptr);
    }
};

TEST_F(LdgDialogsTest, EveryTemplateOfTheProgramCanBeMade)
{
    const res::ResourceSet* set = moduleResources(programInstance());
    ASSERT_NE(set, nullptr);
    // A lower bound, so that an empty or shortened set of templates cannot pass the loop below
    // unnoticed.
    EXPECT_GE(set->dialogs.size(), 39u);
    for (const auto& [id, tmpl] : set->dialogs) {
        const Hwnd dlg = createDialog(programInstance(), id, 0, nullptr);
        ASSERT_NE(dlg, 0u) << "dialog " << id;
        // The count is compared with the template because a control that was left out would not
        // make the dialog's own handle 0.
        EXPECT_EQ(dialogControls(dlg).size(), tmpl.controls.size()) << "dialog " << id;
        EXPECT_EQ(getWindowText(dlg), tmpl.caption);
        destroyWindow(dlg);
    }
}

TEST_F(LdgDialogsTest, RealDialogsComeUpWithTheirControlsInside)
{
    for (int id : {3, 12, 14, 18}) {
        const res::DialogTemplate* tmpl = findDialogTemplate(programInstance(), id);
        ASSERT_NE(tmpl, nullptr);
        // Filled inside the script step while the dialog is open, and judged once dialogBox has
        // returned.
        std::vector<std::string> problems;
        // The steps are laid down before dialogBox is called, because that call returns only when
        // the dialog has ended. The last step, Cancel, is what ends it.
        DialogScript::instance().onDialog(id, {
            [&](Hwnd dlg) {
                const Rect client = getClientRect(dlg);
                for (Hwnd c : dialogControls(dlg)) {
                    const Rect r = getWindowRect(c);
                    // Window rectangles are in screen coordinates, so the corner is converted
                    // before it is compared with the client area. A control at x 90 that is 20
                    // wide reaches 110 and is reported in a client area 100 wide.
                    const Point at = screenToClient(dlg, Point{r.left, r.top});
                    if (at.x < 0 || at.y < 0 || at.x + r.width() > client.width() || at.y + r.height() > client.height())
                        problems.push_back("control " + std::to_string(getDlgCtrlId(c)) + " outside");
                }
                if (getFocus() == 0 || dialogOf(getFocus()) != dlg)
                    problems.push_back("no focus inside");
            },
            DialogScript::press(IDCANCEL),
        });
        EXPECT_EQ(dialogBox(programInstance(), id, 0, nullptr), IDCANCEL) << id;
        EXPECT_TRUE(problems.empty()) << id << ": " << (problems.empty() ? "" : problems[0]);
    }
    // The openings are recorded in order, so an additional dialog or a repeated one would fail
    // here too.
    EXPECT_EQ(DialogScript::instance().openedDialogs(), (std::vector<int>{3, 12, 14, 18}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(LdgDialogsTest, SettingsDialogIsFilledAndReadBack)
{
    std::string name;
    unsigned zeros = 0;
    // OK has to be the last step: the procedure below reads both fields when that command arrives.
    DialogScript::instance().onDialog(12, {
        DialogScript::setText(103, "M\xFCller"),
        DialogScript::check(102, true),
        DialogScript::press(IDOK),
    });
    const int result = dialogBox(programInstance(), 12, 0,
                                 [&](Hwnd dlg, MsgId m, WParam w, LParam, MsgResult&) {
                                     // The low word of WM_COMMAND's wParam carries the control's
                                     // number. The fields are read before endDialog, while the
                                     // controls still exist.
                                     if (m == WM_COMMAND && loWord(w) == IDOK) {
                                         name = getDlgItemText(dlg, 103);
                                         zeros = isDlgButtonChecked(dlg, 102);
                                         endDialog(dlg, IDOK);
                                         return true;
                                     }
                                     // False leaves the message to the dialog's default handling.
                                     return false;
                                 });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, "M\xFCller");
    EXPECT_EQ(zeros, 1u);
}

} // namespace
} // namespace ldg::plat::test
