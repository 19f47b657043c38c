// Dialogs from templates: controls made with their ids, texts and styles at
// the pixel positions of the dialog units, set-up after the controls exist,
// modal runs with their results, the owner disabled meanwhile, modeless
// dialogs, the ObjectWindows-like dialog class, and refusal of unknown classes.
#include "support/DialogFixture.h"

#include "platform/qt/ControlSupport.h"
#include "platform/qt/DialogInternal.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/TDialog.h"

#include <QImage>

#include <utility>

namespace ldg::plat::test {
namespace {

// Checks a dialog against its template: controls, window styles, pixel geometry, first focus and
// default button.
TEST_F(DialogTest, TemplateDialogComesUpWithItsControls)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    ASSERT_NE(dlg, 0u);
    EXPECT_EQ(getWindowText(dlg), "Testdialog");
    EXPECT_EQ(dialogControls(dlg).size(), 13u);
    for (int id : {101, 102, 103, 104, 105, 106, 107, 1, 2, 3})
        EXPECT_NE(getDlgItem(dlg, id), 0u) << id;
    EXPECT_EQ(getClassName(getDlgItem(dlg, 101)), "EDIT");
    EXPECT_EQ(getWindowText(getDlgItem(dlg, 3)), "&Weiter");
    const auto style = static_cast<std::uint32_t>(getWindowLong(getDlgItem(dlg, 102), GWL_STYLE));
    EXPECT_NE(style & ES_PASSWORD, 0u);
    EXPECT_NE(style & WS_TABSTOP, 0u);

    // Positions: dialog units of "Helv" 8.
    const Size base = dialogBaseUnits(dialogFont());
    // The base units depend on the font in use, so only a range is fixed here; the positions below
    // are computed from the measured values.
    EXPECT_GE(base.cx, 5);
    EXPECT_LE(base.cx, 8);
    EXPECT_GE(base.cy, 12);
    EXPECT_LE(base.cy, 16);
    const Rect client = getClientRect(dlg);
    // Horizontal units are quarters of the base width and vertical units eighths of the base
    // height, with the division last so that little is lost. With a base of 6 by 13 the client
    // area is 200 * 6 / 4 = 300 wide and 124 * 13 / 8 = 201 high.
    EXPECT_EQ(client.width(), 200 * base.cx / 4);
    EXPECT_EQ(client.height(), 124 * base.cy / 8);
    const Rect ok = getWindowRect(getDlgItem(dlg, 1));
    // Window rectangles are in screen coordinates, while the template counts from the client
    // corner of the dialog, hence the conversion.
    const Point okAt = screenToClient(dlg, Point{ok.left, ok.top});
    EXPECT_EQ(okAt.x, 40 * base.cx / 4);
    EXPECT_EQ(okAt.y, 104 * base.cy / 8);
    EXPECT_EQ(ok.width(), 40 * base.cx / 4);
    // The first tab stop has the focus; its text is selected.
    EXPECT_EQ(getFocus(), getDlgItem(dlg, 101));
    // The answer has to be the bare id, without flag bits in the high word.
    EXPECT_EQ(sendMessage(dlg, DM_GETDEFID, 0, 0), 1);
}

// WM_INITDIALOG arrives inside createDialog, so everything the procedure records is there when the
// call returns. The captured vector is therefore declared before the call.
TEST_F(DialogTest, SetupRunsAfterTheControlsExist)
{
    std::vector<int> seen;
    const Hwnd dlg = createDialog(testModule(), kPlainDialog, 0,
                                  [&](Hwnd h, MsgId m, WParam, LParam l, MsgResult& r) {
                                      if (m != WM_INITDIALOG)
                                          return false;
                                      // Asks for control 107 during set-up: a 1 in the log proves
                                      // that the control already existed when the message came.
                                      seen.push_back(getDlgItem(h, 107) != 0 ? 1 : 0);
                                      // The last argument of createDialog, 42, comes through as
                                      // the lParam of WM_INITDIALOG.
                                      seen.push_back(static_cast<int>(l));
                                      setDlgItemText(h, 101, "Vorgabe");
                                      // The reply has two parts: r is the result of the message,
                                      // and the return value says that the procedure has handled
                                      // it.
                                      r = 1;
                                      return true;
                                  },
                                  42);
    ASSERT_NE(dlg, 0u);
    EXPECT_EQ(seen, (std::vector<int>{1, 42}));
    EXPECT_EQ(getDlgItemText(dlg, 101), "Vorgabe");
    destroyWindow(dlg);
}

TEST_F(DialogTest, ModalDialogEndsWithTheButtonPressedAndFreesItsOwner)
{
    const Hwnd owner = createWindow(kDialogClassName, "Besitzer", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, 0, 0);
    bool ownerDisabled = false;
    // The script has to be registered before dialogBox, which returns only after the dialog has
    // ended. Its steps run in order during the modal run, which is why the owner's disabled state
    // can be sampled only there.
    DialogScript::instance().onDialog(kPlainDialog, {
        DialogScript::setText(101, "Meier"),
        [&](Hwnd) { ownerDisabled = !isWindowEnabled(owner); },
        DialogScript::press(3),
    });
    std::string typed;
    const int result = dialogBox(testModule(), kPlainDialog, owner,
                                 [&](Hwnd dlg, MsgId m, WParam w, LParam, MsgResult&) {
                                     if (m == WM_COMMAND && loWord(w) == 3) {
                                         // The text is fetched before endDialog, while the edit
                                         // control still exists; the caller sees only the number
                                         // passed to endDialog.
                                         typed = getDlgItemText(dlg, 101);
                                         endDialog(dlg, 3);
                                         return true;
                                     }
                                     return false;
                                 });
    EXPECT_EQ(result, 3);
    EXPECT_EQ(typed, "Meier");
    EXPECT_TRUE(ownerDisabled);
    // The owner is disabled only for the length of the run and has to take input again afterwards.
    EXPECT_TRUE(isWindowEnabled(owner));
    EXPECT_EQ(DialogScript::instance().openedDialogs(), std::vector<int>{kPlainDialog});
    EXPECT_TRUE(failures.empty());
    destroyWindow(owner);
}

// The focus to restore is the one held before the dialog was created. Set-up moves it to control
// 101, so remembering it only at the start of the modal loop would bring back a control that is
// gone by then.
TEST_F(DialogTest, FocusGoesBackToWhereItWasAfterAModalDialog)
{
    const Hwnd owner = createWindow(kDialogClassName, "Besitzer", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, 0, 0);
    const Hwnd child = createWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, owner, 7);
    setFocus(child);
    ASSERT_EQ(getFocus(), child);
    DialogScript::instance().onDialog(kPlainDialog, {DialogScript::press(IDCANCEL)});
    // The set-up puts the focus into the dialog before the modal run starts.
    dialogBox(testModule(), kPlainDialog, owner, [](Hwnd dlg, MsgId m, WParam, LParam, MsgResult& r) {
        if (m != WM_INITDIALOG)
            return false;
        setFocus(getDlgItem(dlg, 101));
        // A zero result for WM_INITDIALOG says that the procedure has set the focus itself, so the
        // default focus must not replace it.
        r = 0;
        return true;
    });
    EXPECT_EQ(getFocus(), child);
    destroyWindow(owner);
}

// Two modal runs, one inside the other. The first step of the outer script calls dialogBox for the
// inner dialog and blocks until the inner script presses OK; only then does the outer script go on
// to Cancel. Each level records whether the window below it was disabled.
TEST_F(DialogTest, ModalDialogsNestAndTheInnerOneDisablesTheOuter)
{
    const Hwnd frame = createWindow(kDialogClassName, "Rahmen", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, 0, 0);
    int inner = 0;
    bool outerDisabled = false;
    bool frameDisabled = false;
    std::vector<int> chosen;
    // The inner script is registered first because the outer one opens that dialog in the middle
    // of its own run. Its first step fills both lists, as the later steps select by index.
    DialogScript::instance().onDialog(kListDialog, {
        [&](Hwnd dlg) {
            for (const char* s : {"Eins", "Zwei", "Drei"}) {
                sendDlgItemMessage(dlg, 121, LB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
                sendDlgItemMessage(dlg, 122, CB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
            }
            outerDisabled = !isWindowEnabled(getParent(dlg));
        },
        DialogScript::selectIndex(121, 0),
        DialogScript::selectIndex(121, 2),
        DialogScript::selectIndex(122, 1),
        DialogScript::press(IDOK),
    });
    DialogScript::instance().onDialog(kPlainDialog, {
        [&](Hwnd outer) {
            frameDisabled = !isWindowEnabled(frame);
            inner = dialogBox(testModule(), kListDialog, outer,
                              [&](Hwnd dlg, MsgId m, WParam w, LParam, MsgResult&) {
                                  if (m == WM_COMMAND && loWord(w) == IDOK) {
                                      int items[4] = {};
                                      // The 4 is the room in items, and the result is how many
                                      // were written. Entries 0 and 2 are selected, so n is 2;
                                      // with the combo box index added, chosen becomes {0, 2, 1}.
                                      const auto n = sendDlgItemMessage(dlg, 121, LB_GETSELITEMS, 4,
                                                                        reinterpret_cast<LParam>(items));
                                      chosen.assign(items, items + n);
                                      chosen.push_back(static_cast<int>(sendDlgItemMessage(dlg, 122, CB_GETCURSEL, 0, 0)));
                                      endDialog(dlg, IDOK);
                                      return true;
                                  }
                                  return false;
                              });
        },
        DialogScript::press(IDCANCEL),
    });
    // Without a procedure the default handling of the Cancel button ends the dialog with IDCANCEL.
    EXPECT_EQ(dialogBox(testModule(), kPlainDialog, frame, nullptr, 0, true), IDCANCEL);
    EXPECT_EQ(inner, IDOK);
    EXPECT_TRUE(frameDisabled);
    EXPECT_TRUE(outerDisabled);
    EXPECT_EQ(chosen, (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(isWindowEnabled(frame));
    EXPECT_TRUE(failures.empty());
    destroyWindow(frame);
}

// No script is registered here, so nobody would ever answer the dialog. The run must end by itself
// with IDCANCEL and leave exactly one entry in failures, which a test with scripted dialogs
// expects to be empty.
TEST_F(DialogTest, UnansweredModalDialogFailsLoudlyAndIsCancelled)
{
    EXPECT_EQ(dialogBox(testModule(), kPlainDialog, 0, nullptr), IDCANCEL);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("500"), std::string::npos);
}

// A dialog class that writes each event to a log owned by the test. The log is held by reference
// and must outlive the dialog object.
class AddressDialog : public TDialog {
public:
    explicit AddressDialog(std::vector<std::string>& log) : TDialog(Hwnd{0}, kPlainDialog, testModule()), m_log(log)
    {
        // Handlers are bound by control id in the constructor, before any window exists, and get
        // the notification code. The list box can send other codes too, so only a changed
        // selection is logged.
        bindCommand(107, [this](unsigned code) {
            if (code == LBN_SELCHANGE)
                m_log.push_back("liste " + std::to_string(sendItemMessage(107, LB_GETCURSEL)));
        });
        // A button of the dialog's own: whatever the code, it closes the dialog with 3, which
        // execute then returns.
        bindCommand(3, [this](unsigned) { closeWindow(3); });
    }
    // Runs when the controls exist, so the list can be filled and the text set here; neither would
    // work in the constructor.
    void setupWindow() override
    {
        for (const char* s : {"Bremen", "aachen", "Celle"})
            sendItemMessage(107, LB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
        setItemText(101, "Start");
        m_log.push_back("setup");
    }
    // Asked when OK is pressed. Returning false keeps the dialog open, and the log shows each
    // attempt together with the text found at that moment.
    bool canClose() override
    {
        m_log.push_back("canClose " + itemText(101));
        return itemText(101) != "";
    }
    std::string name;

private:
    std::vector<std::string>& m_log;
};

TEST_F(DialogTest, ObjectWindowsDialogBindsHandlersByControlId)
{
    std::vector<std::string> log;
    DialogScript::instance().onDialog(kPlainDialog, {
        DialogScript::selectString(107, "b"),
        DialogScript::setText(101, ""),
        DialogScript::press(IDOK),          // refused: the name is empty
        DialogScript::setText(101, "Huber"),
        DialogScript::press(IDOK),
    });
    AddressDialog dialog(log);
    EXPECT_EQ(dialog.execute(), IDOK);
    // The list sorts without regard to case: "aachen", "Bremen", "Celle". Choosing "b" therefore
    // gives index 1. The first OK is refused with an empty text, the second goes through with
    // "Huber".
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "liste 1", "canClose ", "canClose Huber"}));
    EXPECT_TRUE(failures.empty());

    DialogScript::instance().onDialog(kPlainDialog, {DialogScript::press(3)});
    // The same object runs again with the handlers from its constructor; a new script is
    // registered before each run.
    EXPECT_EQ(dialog.execute(), 3);
    DialogScript::instance().onDialog(kPlainDialog, {DialogScript::press(IDCANCEL)});
    EXPECT_EQ(dialog.execute(), IDCANCEL);
}

TEST_F(DialogTest, ModelessDialogIsDestroyedWhenEnded)
{
    const Hwnd dlg = createDialog(testModule(), kPlainDialog, 0, nullptr);
    ASSERT_NE(dlg, 0u);
    EXPECT_FALSE(isWindowVisible(dlg));   // the template does not say WS_VISIBLE
    EXPECT_TRUE(isDialog(dlg));
    EXPECT_EQ(dialogTemplateId(dlg), kPlainDialog);
    // The click is sent, not posted, so the dialog has already been destroyed when the next line
    // looks at its handle.
    sendMessage(getDlgItem(dlg, IDOK), BM_CLICK, 0, 0);   // no procedure: OK ends it
    EXPECT_FALSE(isWindow(dlg));
}

// Columns of the image that hold dark (text) pixels: first and last.
std::pair<int, int> inkColumns(const QImage& image)
{
    // Both stay -1 if the image has no dark pixel.
    int first = -1;
    int last = -1;
    // Columns are scanned from left to right, so the first hit settles first, while last is
    // overwritten until the rightmost dark column.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

// Judges alignment by the drawn pixels. In a label 120 pixels wide, left text starts near 0, the
// middle of centred text lies near 60 and right text ends beyond 115.
TEST_F(DialogTest, StaticTextAlignsAndTakesANewFont)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const std::uint32_t aligns[] = {SS_LEFT, SS_CENTER, SS_RIGHT};
    std::vector<std::pair<int, int>> ink;
    for (std::uint32_t a : aligns) {
        const Hwnd h = createWindow("STATIC", "Kasse", WS_CHILD | WS_VISIBLE | a, 0, 0, 120, 16, dlg, 160);
        ink.push_back(inkColumns(grabClient(h)));
        // Each label goes before the next is made, as they share the same place and id.
        destroyWindow(h);
    }
    EXPECT_LT(ink[0].first, 3);
    EXPECT_NEAR((ink[1].first + ink[1].second) / 2, 60, 3);
    EXPECT_GT(ink[2].second, 115);
    const Hwnd label = createWindow("STATIC", "Kasse", WS_CHILD | WS_VISIBLE, 0, 0, 200, 40, dlg, 161);
    const int narrow = inkColumns(grabClient(label)).second;
    LogFont lf;
    // A negative height asks for the height of the characters themselves, without the internal
    // leading of the cell.
    lf.height = -24;
    lf.faceName = "Arial";
    Hfont big = createFont(lf);
    // The 1 in lParam asks for a redraw with the new font.
    sendMessage(label, WM_SETFONT, reinterpret_cast<WParam>(big), 1);
    EXPECT_GT(inkColumns(grabClient(label)).second, narrow + 10);
    // The label goes first, so that no control is still using the font when it is deleted.
    destroyWindow(label);
    deleteObject(big);
}

TEST_F(DialogTest, MissingTemplateOrClassCannotBeCreated)
{
    EXPECT_EQ(createDialog(testModule(), 4711, 0, nullptr), 0u);
    // A modal run that cannot start gives -1, which keeps it apart from the id of a button.
    EXPECT_EQ(dialogBox(testModule(), 4711, 0, nullptr), -1);
    res::DialogTemplate t;
    t.className = "NoSuchDialogClass";
    EXPECT_EQ(createDialogIndirect(t, 0, nullptr), 0u);
    res::DialogTemplate u;
    res::ControlTemplate c;
    c.className = "NoSuchControl";
    // One control of an unknown class is enough to refuse the whole dialog; it does not come up
    // with a gap.
    u.controls.push_back(c);
    EXPECT_EQ(createDialogIndirect(u, 0, nullptr), 0u);
}

} // namespace
} // namespace ldg::plat::test
