// DialogOwnerFixture: a plain window owning LDG's dialogs on a private PC
// with ldg.ini (data in C:\LDG) and a German WIN.INI, the resources of LDG in
// the program's module, bwcc.dll loaded, fresh settings, and the dialog
// script enabled with anything unanswered reported to the test.
#pragma once

#include "platform/qt/WinTypes.h"
#include "platform/testing/DialogScript.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ldg::test {

class DialogOwnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A plain top-level window to own dialogs and boxes.
    plat::Hwnd frame();
    // Types each character at the focus as the keyboard would.
    void type(const std::string& text);

    static plat::DialogScript& script() { return plat::DialogScript::instance(); }
    // Texts of the message boxes shown so far.
    std::vector<std::string> boxTexts() const;

    std::unique_ptr<TempPc> pc;
    std::vector<std::string> failures;

private:
    plat::Hwnd m_frame = 0;
};

// The string of the LDG script with that id (Windows-1252), "" when missing.
std::string ldgString(int id);

} // namespace ldg::test
