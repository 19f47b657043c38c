// RecordFile: what the data files of a scrambled header and fixed-size
// records (year files, the open-item file) share:
// - reading: the header unscrambled and checked for its magic, then whole
//   records only (a partial last one is ignored), unscrambled when the
//   header says so, with the link slots zeroed (the links live in the nodes);
// - writing: the header always scrambled, the records as asked, the link
//   slots written as zero, into name + "$"; only once it is flushed does the
//   old file become the backup (name + "~") and the new one take its name;
// - the progress text "%ld%" every so many records, the message pump after
//   every record and the wait cursor while it runs.
// Records move in blocks: one system call per record would make a large
// file many times slower than the disk.
#pragma once

#include "common/core/ProgressSink.h"
#include "common/core/Scramble.h"
#include "common/core/Status.h"
#include "platform/dos/DosFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace ldg::recordfile {

inline constexpr long kBlockRecords = 384;

// Every `every` records the status bar shows count * 100 / (total - 1) and
// "%". A file of one record would divide by zero; it shows nothing.
inline void reportProgress(ProgressSink* sink, long count, long total, long every)
{
    if (!sink || count % every != 0 || total <= 1)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%ld%%", count * 100 / (total - 1));
    sink->statusText(text);
}

// Reads the file: `header` receives the unscrambled header once its magic is
// right; `take(record)` gets each record (at most `maxRecords`) and returns
// false when memory ran out. `recordsInFile` counts the whole records on
// disk. Returns kStatusOk or the status of the failure; the caller empties
// what `take` filled.
template <class Header, class Record, class Take>
int readRecords(const std::string& path, ProgressSink* sink, long every, long maxRecords, Header& header,
                long& recordsInFile, Take take)
{
    constexpr long kHeaderBytes = sizeof(Header);
    constexpr long kRecordBytes = sizeof(Record);
    recordsInFile = 0;
    bool waitShown = false;
    auto done = [&](int status) {
        if (waitShown && sink)
            sink->showArrowCursor();
        return status;
    };

    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockRecords * kRecordBytes]);
    if (!block)
        return done(kStatusOutOfMemory);
    dos::DosFile file = dos::DosFile::open(path);
    if (!file.isOpen())
        return done(kStatusFileNotFound);
    const long size = file.size();
    if (size < 0)
        return done(kStatusReadError);
    recordsInFile = size > kHeaderBytes ? (size - kHeaderBytes) / kRecordBytes : 0;

    // Read aside: a short or foreign header must not replace the caller's.
    Header read{};
    if (file.read(&read, sizeof read) != kHeaderBytes)
        return done(kStatusReadError);
    unscrambleBlock(&read, sizeof read);
    if (read.magic != Header::kMagic)
        return done(kStatusInvalidFile);
    header = read;

    // The header decides, not today's setting.
    const bool scrambled = read.recordsScrambled == 1;
    const long toRead = std::min(recordsInFile, maxRecords);
    // Once for the whole load; per record it would cost more than the record.
    if (sink && toRead > 0) {
        sink->showWaitCursor();
        waitShown = true;
    }
    long count = 0;
    while (count < toRead) {
        const long inBlock = std::min(toRead - count, kBlockRecords);
        const long bytes = inBlock * kRecordBytes;
        if (file.read(block.get(), static_cast<std::size_t>(bytes)) != bytes)
            return done(kStatusReadError);
        for (long i = 0; i < inBlock; ++i) {
            ++count;
            reportProgress(sink, count, recordsInFile, every);
            if (sink)
                sink->pumpMessages();
            Record record;
            std::memcpy(&record, block.get() + i * kRecordBytes, sizeof record);
            if (scrambled)
                unscrambleBlock(&record, sizeof record);
            // The slots held links of whoever wrote the file.
            std::memset(record.nextSlot, 0, sizeof record.nextSlot);
            std::memset(record.prevSlot, 0, sizeof record.prevSlot);
            if (!take(record))
                return done(kStatusOutOfMemory);
        }
    }
    return done(kStatusOk);
}

// Writes `header` (its magic and scramble flag set here) and the records
// that `next()` hands out until it returns nullptr, then puts the file in
// place. Returns kStatusOk or kStatusWriteError; after a failure the
// previous file and its backup are as they were and no temporary is left.
template <class Header, class Record, class Next>
int writeRecords(const std::string& path, ProgressSink* sink, long every, long total, Header& header,
                 bool scrambleRecords, Next next)
{
    constexpr std::size_t kRecordBytes = sizeof(Record);
    constexpr std::size_t kBlockBytes = kBlockRecords * kRecordBytes;
    const std::string temporary = path + "$";
    dos::DosFile file = dos::DosFile::createNew(temporary);
    if (!file.isOpen())
        return kStatusWriteError;
    auto writeAll = [&file](const void* bytes, std::size_t count) {
        return file.write(bytes, count) == static_cast<long>(count);
    };
    // The header in memory takes its magic and flag only once the file is
    // in place: a failed save changes nothing in memory.
    Header image = header;
    image.magic = Header::kMagic;
    image.recordsScrambled = static_cast<int16_t>(scrambleRecords ? 1 : 0);
    auto writeAllRecords = [&]() {
        Header scrambled = image;
        scrambleBlock(&scrambled, sizeof scrambled);
        if (!writeAll(&scrambled, sizeof scrambled))
            return false;
        std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockBytes]);
        if (!block)
            return false;
        // Records are copied into the block and scrambled there, so memory
        // stays plain throughout.
        std::size_t used = 0;
        long count = 0;
        for (const Record* r = next(); r != nullptr; r = next()) {
            auto* record = reinterpret_cast<Record*>(block.get() + used);
            std::memcpy(record, r, kRecordBytes);
            std::memset(record->nextSlot, 0, sizeof record->nextSlot);
            std::memset(record->prevSlot, 0, sizeof record->prevSlot);
            if (scrambleRecords)
                scrambleBlock(record, kRecordBytes);
            used += kRecordBytes;
            if (sink)
                sink->showWaitCursor();
            if (used == kBlockBytes) {
                if (!writeAll(block.get(), used))
                    return false;
                used = 0;
            }
            ++count;
            reportProgress(sink, count, total, every);
            if (sink)
                sink->pumpMessages();
        }
        return used == 0 || writeAll(block.get(), used);
    };

    const bool written = writeAllRecords() && file.flush();
    const bool closed = file.close();
    const bool placed = written && closed && dos::DosFile::replaceKeepingBackup(temporary, path, path + "~");
    if (sink)
        sink->showArrowCursor();
    if (!placed) {
        dos::DosFile::remove(temporary);
        return kStatusWriteError;
    }
    // Only the two fields: messages pumped while writing may have changed others.
    header.magic = image.magic;
    header.recordsScrambled = image.recordsScrambled;
    return kStatusOk;
}

// For a file missing under its name: the name of a whole copy beside it,
// the finished temporary (name + "$") or else the backup (name + "~"), or
// empty when there is none. Whole: the header's magic is right and nothing
// but whole records follows it.
template <class Header, class Record>
std::string wholeCopy(const std::string& path)
{
    if (dos::DosFile::exists(path))
        return {};
    for (const char* suffix : {"$", "~"}) {
        const std::string copy = path + suffix;
        dos::DosFile file = dos::DosFile::open(copy);
        const long size = file.isOpen() ? file.size() : -1;
        if (size < static_cast<long>(sizeof(Header)) || (size - static_cast<long>(sizeof(Header))) % static_cast<long>(sizeof(Record)) != 0)
            continue;
        Header header{};
        if (file.read(&header, sizeof header) != static_cast<long>(sizeof header))
            continue;
        unscrambleBlock(&header, sizeof header);
        if (header.magic == Header::kMagic)
            return copy;
    }
    return {};
}

// Puts a copy found by wholeCopy under the file's name again; the copy stays.
inline bool restoreCopy(const std::string& copy, const std::string& path)
{
    const std::string temporary = path + "$";
    if (copy == temporary)
        return dos::DosFile::rename(temporary, path);
    return dos::DosFile::copy(copy, temporary) && dos::DosFile::rename(temporary, path);
}

} // namespace ldg::recordfile
