// OpenItemFileIo: what loading and saving the open-item file share: the
// progress text and the size of the blocks moved per system call.
#pragma once

#include "year/core/ProgressSink.h"

#include <cstddef>
#include <cstdio>

namespace ldg::openitemfile {

// Records move in blocks rather than one system call each.
inline constexpr std::size_t kBlockRecords = 256;

// Every 128 records the status bar shows count * 100 / (total - 1) and "%".
// A list of one record would divide by zero; it shows nothing.
inline void reportProgress(ProgressSink* sink, long count, long total)
{
    if (!sink || count % 128 != 0 || total <= 1)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%ld%%", count * 100 / (total - 1));
    sink->statusText(text);
}

} // namespace ldg::openitemfile
