// DialogFixture: the window layer's dialog tests: a module with the test dialogs of a
// small script, the dialog script enabled with failures reported to the
// test, helpers to press keys at the focus and to open a dialog.
#pragma once

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "platform/testing/DialogScript.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ldg::plat::test {

// The module holding the test script's resources.
Hinstance testModule();
// bwcc.dll, loaded once for the whole program (nullptr when missing).
Hinstance bwccLibrary();
// The LDG script registered into the program's module.
void registerLdgResources();

// Test dialog 500: a plain dialog with labels, edits, a radio group, a check
// box, a sorted notifying list box and the buttons OK (default), Cancel and
// "&Weiter" (3). Dialog 501: the same kind of content on "bordlg" with the
// library's controls.
inline constexpr int kPlainDialog = 500;
inline constexpr int kBorDialog = 501;
inline constexpr int kListDialog = 502;

struct Command {
    int id;
    unsigned code;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A modeless test dialog, shown, whose WM_COMMANDs are recorded (focus
    // notifications left out).
    Hwnd openDialog(int id, Hinstance module = testModule());
    // A key pressed at the focus (with its character), then everything runs.
    void key(unsigned vk, unsigned character = 0, unsigned modifiers = 0);
    void type(const std::string& text);
    std::vector<Command> commands;
    std::vector<std::string> failures;

private:
    std::vector<Hwnd> m_open;
};

} // namespace ldg::plat::test
