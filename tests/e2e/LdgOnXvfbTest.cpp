// LDG end to end: the real program on its own Xvfb display with a demo
// installation; the About dialog answered with Enter, the main window found,
// closed with Alt+F4, the exit code and the placement in "ldg.ini" checked;
// under the window manager twm the placement survives three starts.
// Without Xvfb or xdotool the test is skipped.
#include "LdgDesktop.h"

#include <gtest/gtest.h>

namespace ldg::test {

TEST_F(LdgDesktop, StartsShowsTheFrameAndClosesWithAltF4)
{
    startProgram();
    const std::string frame = desktop().window("^Ledgora$");
    ASSERT_FALSE(frame.empty()) << "no main window";
    desktop().focus(frame, 500, 400);
    desktop().key("alt+F4");
    const std::string closingAbout = desktop().window("^Info");
    ASSERT_FALSE(closingAbout.empty()) << "Alt+F4 did not show the About dialog";
    desktop().focus(closingAbout);
    desktop().key("Return");

    EXPECT_EQ(programEnded(), 0);
    const std::string ini = pc.readHostFile("c/windows/ldg.ini");
    EXPECT_NE(ini.find("X=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Y=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("W=1024"), std::string::npos) << ini;
    EXPECT_NE(ini.find("H=768"), std::string::npos) << ini;
}

TEST_F(LdgDesktop, ThePlacementStaysAsSavedUnderAWindowManager)
{
    startWindowManager();
    const std::string placement = "X=100\r\nY=100\r\nW=800\r\nH=700\r\n";
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n" + placement);
    for (int start = 1; start <= 3; ++start) {
        startProgram();
        const std::string frame = desktop().window("^Ledgora$");
        ASSERT_FALSE(frame.empty()) << "no main window, start " << start;
        desktop().focus(frame, 300, 300);
        desktop().key("alt+F4");
        const std::string closingAbout = desktop().window("^Info");
        ASSERT_FALSE(closingAbout.empty()) << "Alt+F4 did not show the About dialog, start " << start;
        desktop().focus(closingAbout);
        desktop().key("Return");
        ASSERT_EQ(programEnded(), 0) << "start " << start;
        const std::string ini = pc.readHostFile("c/windows/ldg.ini");
        EXPECT_NE(ini.find(placement), std::string::npos) << "start " << start << ":\n" << ini;
    }
}

} // namespace ldg::test
