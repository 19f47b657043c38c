// YearFile: loading a year file into the open year.
#include "year/core/YearFile.h"

#include "platform/dos/DosFile.h"
#include "year/core/Scramble.h"
#include "year/core/Status.h"
#include "year/core/YearData.h"
#include "year/core/YearFileIo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace ldg {

using dos::DosFile;

namespace {
constexpr long kHeaderBytes = sizeof(YearHeader);
constexpr long kRecordBytes = sizeof(Voucher);
constexpr long kBlockRecords = yearfile::kBlockRecords;
} // namespace

int loadYearFile(YearData& data, ProgressSink* sink, const std::string& path)
{
    VoucherList& list = data.vouchers();
    YearHeader& header = data.header();
    list.clear();
    bool waitShown = false;
    auto fail = [&](int status) {
        list.clear();
        header = YearHeader{};
        if (waitShown && sink)
            sink->showArrowCursor();
        return status;
    };

    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockRecords * kRecordBytes]);
    if (!block)
        return fail(kStatusOutOfMemory);

    DosFile file = DosFile::open(path);
    if (!file.isOpen())
        return fail(kStatusFileNotFound);
    long size = file.size();
    if (size < 0)
        return fail(kStatusReadError);
    // Whole records only: a partial last record is ignored.
    long records = size > kHeaderBytes ? (size - kHeaderBytes) / kRecordBytes : 0;

    YearHeader read{};
    if (file.read(&read, sizeof read) != kHeaderBytes)
        return fail(kStatusReadError);
    unscrambleBlock(&read, sizeof read);
    if (read.magic != YearHeader::kMagic)
        return fail(kStatusInvalidFile);
    header = read;

    // The header decides, not today's setting.
    bool scrambled = header.recordsScrambled == 1;
    long toLoad = std::min<long>(records, VoucherList::kMaxVouchers);
    long count = 0;
    while (count < toLoad) {
        long inBlock = std::min(toLoad - count, kBlockRecords);
        long bytes = inBlock * kRecordBytes;
        if (file.read(block.get(), static_cast<std::size_t>(bytes)) != bytes)
            return fail(kStatusReadError);
        for (long i = 0; i < inBlock; ++i) {
            ++count;
            yearfile::reportProgress(sink, count, records);
            if (sink) {
                sink->pumpMessages();
                sink->showWaitCursor();
                waitShown = true;
            }
            VoucherNode* node = VoucherList::newVoucher();
            if (!node)
                return fail(kStatusOutOfMemory);
            Voucher& voucher = node->voucher;
            std::memcpy(&voucher, block.get() + i * kRecordBytes, sizeof voucher);
            if (scrambled)
                unscrambleBlock(&voucher, sizeof voucher);
            // The slots held links of whoever wrote the file; ours are in the node.
            std::memset(voucher.nextSlot, 0, sizeof voucher.nextSlot);
            std::memset(voucher.prevSlot, 0, sizeof voucher.prevSlot);
            list.append(node);
        }
    }
    file.close();
    if (waitShown && sink)
        sink->showArrowCursor();
    return records > toLoad ? kStatusYearFull : kStatusOk;
}

} // namespace ldg
