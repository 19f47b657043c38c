// Message boxes answered from a test: caption, text and flags recorded with
// the button the answer pressed; task-modal while open; the error icon in
// red; an unanswered box reported and given its safe answer.
#include "support/DialogFixture.h"

#include "platform/qt/DialogInternal.h"
#include "platform/qt/MessageBox.h"

#include <QImage>

namespace ldg::plat::test {
namespace {

// The answers are queued before any box opens, because messageBox returns only once its box is
// closed. They are used up in the order given, one per box.
TEST_F(DialogTest, MessageBoxesReturnTheButtonTheTestPressed)
{
    auto& script = DialogScript::instance();
    script.answerMessageBox(IDYES);
    script.answerMessageBox(IDNO);
    script.answerMessageBox(IDOK);
    const std::string question = "Suche war erfolglos.\nNeue Suchbedingungen definieren?";
    EXPECT_EQ(messageBox(0, question, "Ledgora", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), IDYES);
    EXPECT_EQ(messageBox(0, question, "Ledgora", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), IDNO);
    EXPECT_EQ(messageBox(0, "Falsches Passwort!", "Ledgora", MB_OK | MB_ICONHAND | MB_TASKMODAL), IDOK);
    const auto& boxes = script.messageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Ledgora");
    EXPECT_EQ(boxes[0].text, question);
    // The flags also hold the button set and the modality, so the icon bits are masked out before
    // comparing.
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_EQ(boxes[0].pressed, IDYES);
    EXPECT_EQ(boxes[1].pressed, IDNO);
    EXPECT_EQ(boxes[2].text, "Falsches Passwort!");
    EXPECT_EQ(boxes[2].pressed, IDOK);
    EXPECT_TRUE(script.allUsed());
    EXPECT_TRUE(failures.empty());
}

TEST_F(DialogTest, MessageBoxIsTaskModalAndShowsItsIconTextAndButtons)
{
    const Hwnd frame = createWindow(kDialogClassName, "Rahmen", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, 0, 0);
    // Only frame is passed as the owner. This second window shows that a task-modal box disables
    // windows it has no relation to.
    const Hwnd other = createWindow(kDialogClassName, "Anderes", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, 0, 0);
    bool bothDisabled = false;
    int redPixels = 0;
    std::vector<std::string> buttons;
    std::string shownText;
    // Looked at while it is open: the unanswered handler runs then.
    DialogScript::instance().setUnansweredHandler([&](const std::string&) {
        // This must be read inside the handler: both windows are enabled again by the time
        // messageBox returns, as the checks below show.
        bothDisabled = !isWindowEnabled(frame) && !isWindowEnabled(other);
        for (Hwnd h : childWindows(frame)) {
            if (!isDialog(h))
                continue;
            // The controls are told apart by class. Whatever is neither a button nor a static text
            // is taken for the icon and searched for red.
            for (Hwnd c : dialogControls(h)) {
                if (getClassName(c) == "BUTTON")
                    buttons.push_back(getWindowText(c));
                else if (getClassName(c) == "STATIC")
                    shownText = getWindowText(c);
                else {
                    const QImage icon = grabClient(c);
                    for (int y = 0; y < icon.height(); ++y)
                        for (int x = 0; x < icon.width(); ++x)
                            redPixels += (icon.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
                }
            }
        }
    });
    // The literal is split after the escape because "f" and "e" are hexadecimal digits and would
    // otherwise be read as part of it.
    EXPECT_EQ(messageBox(frame, "Datei fehlt.\nBitte pr\xFC" "fen.", "Ledgora", MB_YESNO | MB_ICONHAND | MB_TASKMODAL),
              IDNO);   // the safe answer of an unanswered Yes/No box
    EXPECT_TRUE(bothDisabled);
    EXPECT_TRUE(isWindowEnabled(frame));
    EXPECT_TRUE(isWindowEnabled(other));
    EXPECT_EQ(buttons, (std::vector<std::string>{"&Ja", "&Nein"}));
    EXPECT_EQ(shownText, "Datei fehlt.\nBitte pr\xFC" "fen.");
    // The threshold asks for a clearly visible area of pure red without fixing the exact drawing
    // of the icon.
    EXPECT_GT(redPixels, 200);
    destroyWindow(frame);
    destroyWindow(other);
}

TEST_F(DialogTest, UnansweredMessageBoxIsReportedAndGetsItsSafeAnswer)
{
    // No answer is queued, so the box is reported to failures with its caption in the message, and
    // Cancel is returned as the choice that does nothing.
    EXPECT_EQ(messageBox(0, "Text", "Titel", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Titel"), std::string::npos);
    DialogScript::instance().answerMessageBox(IDYES);   // no such button in an OK box
    // The queued Yes fits no button of this box, so it counts as a second failure and the box
    // falls back to its only button.
    EXPECT_EQ(messageBox(0, "Text", "Titel", MB_OK), IDOK);
    EXPECT_EQ(failures.size(), 2u);
}

} // namespace
} // namespace ldg::plat::test
