// LdgDesktop: the fixture of the end-to-end tests: an Xvfb display, a
// private PC with a demo installation written by the program itself, and
// the program started on it with its About dialog answered.
#pragma once

#include "XSession.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ldg::test {

class LdgDesktop : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the small window manager twm on the display (it frames and
    // moves the windows as a desktop's would).
    void startWindowManager();
    // Starts LDG and presses Enter in its About dialog.
    void startProgram();
    // The exit code once the program ended (-1: killed after 30 s).
    int programEnded();
    const Desktop& desktop() const { return *m_desktop; }

    TempPc pc;

private:
    std::unique_ptr<Xvfb> m_x;
    std::unique_ptr<Desktop> m_desktop;
    std::vector<std::string> m_env;
    pid_t m_ldg = -1;
    pid_t m_windowManager = -1;
};

} // namespace ldg::test
