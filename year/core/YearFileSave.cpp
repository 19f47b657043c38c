// YearFile: saving the open year. The new file is written beside the old one
// under name + "$" and flushed; only then does the old file become the
// backup (name + "~") and the new one take its name. So the year file under
// its name is whole at every moment, and a failed save leaves it as it was.
#include "year/core/YearFile.h"

#include "app/core/ProcessState.h"
#include "platform/dos/DosFile.h"
#include "year/core/Scramble.h"
#include "year/core/Status.h"
#include "year/core/YearData.h"
#include "year/core/YearFileIo.h"

#include <cstring>
#include <memory>
#include <new>

namespace ldg {

using dos::DosFile;

namespace {

constexpr std::size_t kRecordBytes = sizeof(Voucher);
constexpr std::size_t kBlockBytes = yearfile::kBlockRecords * kRecordBytes;

bool writeAll(DosFile& file, const void* bytes, std::size_t count)
{
    return file.write(bytes, count) == static_cast<long>(count);
}

// Writes header and records into `file`; false on the first short write.
bool writeYear(DosFile& file, YearData& data, ProgressSink* sink, bool scrambleRecords)
{
    YearHeader& header = data.header();
    header.magic = YearHeader::kMagic;
    header.recordsScrambled = static_cast<int16_t>(scrambleRecords ? 1 : 0);
    YearHeader image = header;
    scrambleBlock(&image, sizeof image);
    if (!writeAll(file, &image, sizeof image))
        return false;

    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockBytes]);
    if (!block)
        return false;
    // Records are copied into the block and scrambled there, so memory
    // stays plain throughout.
    std::size_t used = 0;
    long total = data.vouchers().voucherCount();
    long count = 0;
    for (const VoucherNode* node = data.vouchers().head(); node; node = node->next) {
        unsigned char* record = block.get() + used;
        std::memcpy(record, &node->voucher, kRecordBytes);
        std::memset(record + offsetof(Voucher, nextSlot), 0, 8);
        if (scrambleRecords)
            scrambleBlock(record, kRecordBytes);
        used += kRecordBytes;
        if (sink)
            sink->showWaitCursor();
        if (used == kBlockBytes) {
            if (!writeAll(file, block.get(), used))
                return false;
            used = 0;
        }
        ++count;
        yearfile::reportProgress(sink, count, total);
        if (sink)
            sink->pumpMessages();
    }
    return used == 0 || writeAll(file, block.get(), used);
}

} // namespace

int saveYearFile(YearData& data, ProgressSink* sink, const std::string& path, bool scrambleRecords)
{
    if (processState().busy)
        return kStatusSaveNotNow;

    const std::string temporary = path + "$";
    const std::string backup = path + "~";
    DosFile file = DosFile::create(temporary);
    if (!file.isOpen())
        return kStatusWriteError;

    bool written = writeYear(file, data, sink, scrambleRecords) && file.flush();
    file.close();
    bool placed = written && DosFile::replaceKeepingBackup(temporary, path, backup);
    if (sink)
        sink->showArrowCursor();
    if (!placed) {
        DosFile::remove(temporary);
        return kStatusWriteError;
    }
    processState().yearModified = 0;
    return kStatusOk;
}

} // namespace ldg
