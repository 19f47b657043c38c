// OpenItemFile: loading the open-item file into the list.
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "openitems/core/OpenItemFileIo.h"

#include "platform/dos/DosFile.h"
#include "year/core/Scramble.h"
#include "year/core/Status.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace ldg {

using dos::DosFile;

namespace {
constexpr long kHeaderBytes = sizeof(OpenItemFileHeader);
constexpr long kRecordBytes = sizeof(OpenItem);
constexpr long kBlockRecords = openitemfile::kBlockRecords;
} // namespace

int loadOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path)
{
    OpenItemList& list = data.items();
    list.clear();
    bool waitShown = false;
    auto fail = [&](int status) {
        list.clear();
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

    // Read aside: a short or foreign header must not become the numbering
    // of the next capture.
    OpenItemFileHeader read{};
    if (file.read(&read, sizeof read) != kHeaderBytes)
        return fail(kStatusReadError);
    unscrambleBlock(&read, sizeof read);
    if (read.magic != OpenItemFileHeader::kMagic)
        return fail(kStatusInvalidFile);
    data.header() = read;

    // The header decides, not today's setting.
    bool scrambled = read.recordsScrambled == 1;
    long count = 0;
    while (count < records) {
        long inBlock = std::min(records - count, kBlockRecords);
        long bytes = inBlock * kRecordBytes;
        if (file.read(block.get(), static_cast<std::size_t>(bytes)) != bytes)
            return fail(kStatusReadError);
        for (long i = 0; i < inBlock; ++i) {
            ++count;
            openitemfile::reportProgress(sink, count, records);
            if (sink) {
                sink->pumpMessages();
                sink->showWaitCursor();
                waitShown = true;
            }
            OpenItemNode* node = OpenItemList::newOpenItem();
            if (!node)
                return fail(kStatusOutOfMemory);
            OpenItem& item = node->item;
            std::memcpy(&item, block.get() + i * kRecordBytes, sizeof item);
            if (scrambled)
                unscrambleBlock(&item, sizeof item);
            // The slots held links of whoever wrote the file; ours are in the node.
            std::memset(item.nextSlot, 0, sizeof item.nextSlot);
            std::memset(item.prevSlot, 0, sizeof item.prevSlot);
            list.append(node);
        }
    }
    file.close();
    if (waitShown && sink)
        sink->showArrowCursor();
    return kStatusOk;
}

} // namespace ldg
