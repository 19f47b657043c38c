// StartedProgramFixture: a private PC with "ldg.ini" pointing at C:\LDG, the
// two libraries loaded once, LDG's resources in the program module and the
// dialog script answering every dialog and box; starts TCashBookApp the way
// the run sequence does, without entering the message loop.
#pragma once

#include "app/ui/CashBookApp.h"
#include "app/ui/CashBookFrame.h"
#include "platform/testing/DialogScript.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ldg::test {

class StartedProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // ldg.in with the older-form password (empty: none) written by the
    // program's own save.
    void writeSettings(const std::string& password = "");
    // initMainWindow and initInstance; the About dialog is answered.
    TCashBookApp& start();
    plat::Hwnd frameWindow() const;
    // The started frame's open year.
    YearData& year() const;
    // Texts of the message boxes shown so far.
    std::vector<std::string> boxTexts() const;

    plat::DialogScript& script() { return plat::DialogScript::instance(); }

    std::unique_ptr<TempPc> pc;
    std::unique_ptr<TCashBookApp> app;
    std::vector<std::string> unanswered;
};

} // namespace ldg::test
