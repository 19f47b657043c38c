// FrameProgressSink: long loops (loading, saving, sorting) report their
// progress in the frame's status field and keep the window alive. One sink
// serves one run of a loop.
#pragma once

#include "common/core/ProgressSink.h"

#include <string>

namespace ldg {

class FrameHost;

class FrameProgressSink : public ProgressSink {
public:
    explicit FrameProgressSink(FrameHost& host) : m_host(host) {}
    void statusText(const char* text) override;
    void pumpMessages() override;
    void showWaitCursor() override;
    void showArrowCursor() override;

private:
    FrameHost& m_host;
    std::string m_shown; // the text last written, to skip repeats
};

} // namespace ldg
