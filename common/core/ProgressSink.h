// ProgressSink: how long-running core loops (loading, saving, later printing
// and importing) reach the screen without knowing it. The program plugs in
// the status bar, the wait cursor and the message pump; tests plug in a recorder.
#pragma once

namespace ldg {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // A progress text such as "64%" for the status bar.
    virtual void statusText(const char* text) = 0;
    // Lets waiting window messages be dispatched.
    virtual void pumpMessages() = 0;
    virtual void showWaitCursor() = 0;
    virtual void showArrowCursor() = 0;
};

} // namespace ldg
