// RecordingSink: a ProgressSink that remembers what the core asked for.
#pragma once

#include "common/core/ProgressSink.h"

#include <string>
#include <vector>

namespace ldg::test {

class RecordingSink : public ProgressSink {
public:
    void statusText(const char* text) override { texts.emplace_back(text); }
    void pumpMessages() override { ++pumps; }
    void showWaitCursor() override { waiting = true; }
    void showArrowCursor() override { waiting = false; }

    std::vector<std::string> texts;
    int pumps = 0;
    bool waiting = false;
};

} // namespace ldg::test
