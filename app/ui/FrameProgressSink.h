// FrameProgressSink: long loops (the year save of the close check) report
// their progress in the frame's status field and keep the window alive.
#pragma once

#include "platform/qt/WinTypes.h"
#include "year/core/ProgressSink.h"

#include <string>

namespace ldg {

class FrameProgressSink : public ProgressSink {
public:
    explicit FrameProgressSink(plat::Hwnd frame) : m_frame(frame) {}
    void statusText(const char* text) override;
    void pumpMessages() override;
    void showWaitCursor() override;
    void showArrowCursor() override;

private:
    plat::Hwnd m_frame;
    std::string m_shown; // the text last written, to skip repeats
};

} // namespace ldg
