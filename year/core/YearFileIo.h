// YearFileIo: what loading and saving a year file share: the progress text
// and the size of the blocks moved per system call.
#pragma once

#include "year/core/ProgressSink.h"

#include <cstddef>
#include <cstdio>

namespace ldg::yearfile {

// Records move in blocks: one system call per record would make a large
// year many times slower than the disk.
inline constexpr std::size_t kBlockRecords = 384;

// Every 64 records the status bar shows count * 100 / (total - 1) and "%".
inline void reportProgress(ProgressSink* sink, long count, long total)
{
    if (!sink || count % 64 != 0 || total <= 1)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%ld%%", count * 100 / (total - 1));
    sink->statusText(text);
}

} // namespace ldg::yearfile
