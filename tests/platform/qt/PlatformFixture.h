// Shared fixture of the window layer tests: a recording window class whose
// procedure logs every message it gets, and helpers to make windows.
#pragma once

#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace ldg::plat::test {

// Gives the window tests a common start and end, and a log of what windows receive. recordingProc
// appends each message to one static log before default processing, so nested messages appear
// after the one that caused them. lParam is stored as a bare number, so a pointer in it may be
// stale when a test reads it.
struct Logged {
    Hwnd hwnd;
    MsgId message;
    WParam wParam;
    LParam lParam;
};

inline std::vector<Logged>& messageLog()
{
    static std::vector<Logged> log;
    return log;
}

inline MsgResult recordingProc(Hwnd h, MsgId m, WParam w, LParam l)
{
    messageLog().push_back(Logged{h, m, w, l});
    return defWindowProc(h, m, w, l);
}

// Only the messages of one kind, in order.
inline std::vector<Logged> logged(MsgId message)
{
    std::vector<Logged> out;
    for (const Logged& e : messageLog())
        if (e.message == message)
            out.push_back(e);
    return out;
}

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // The class stays registered between tests, so only the first one registers it.
        if (ClassRegistry::instance().find("Recorder") == nullptr) {
            WindowClass cls;
            cls.name = "Recorder";
            cls.proc = &recordingProc;
            cls.extraSlots = 2;
            registerClass(cls);
        }
        // Leftover messages must run before the log is cleared, or they would count for the new
        // test.
        runPending();
        messageLog().clear();
    }

    void TearDown() override
    {
        for (Hwnd h : m_made)
            if (isWindow(h))
                destroyWindow(h);
        runPending();
    }

    Hwnd makeTopLevel(int w = 300, int h = 200, std::uint32_t style = WS_VISIBLE)
    {
        const Hwnd hwnd = createWindow("Recorder", "Top", WS_OVERLAPPED | style, 10, 10, w, h, 0, 0);
        m_made.push_back(hwnd);
        return hwnd;
    }

    Hwnd makeChild(Hwnd parent, int id, int x, int y, int w, int h, std::uint32_t style = 0)
    {
        // Children are not remembered in m_made; they go with their parent.
        return createWindow("Recorder", "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, id);
    }

    std::vector<Hwnd> m_made;
};

} // namespace ldg::plat::test
