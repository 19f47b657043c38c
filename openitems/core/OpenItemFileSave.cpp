// OpenItemFile: saving the list. The new file is written beside the old one
// under name + "$" and flushed; only then does the old file become the
// backup (name + "~") and the new one take its name. A failed save leaves
// the previous file, the list and the modified flag as they were, so the
// user can try again.
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "openitems/core/OpenItemFileIo.h"

#include "app/core/ProcessState.h"
#include "platform/dos/DosFile.h"
#include "year/core/Scramble.h"
#include "year/core/Status.h"

#include <cstring>
#include <memory>
#include <new>

namespace ldg {

using dos::DosFile;

namespace {

constexpr std::size_t kRecordBytes = sizeof(OpenItem);
constexpr std::size_t kBlockBytes = openitemfile::kBlockRecords * kRecordBytes;

bool writeAll(DosFile& file, const void* bytes, std::size_t count)
{
    return file.write(bytes, count) == static_cast<long>(count);
}

// Writes header and records into `file`; false on the first short write.
bool writeOpenItems(DosFile& file, OpenItemData& data, ProgressSink* sink, bool scrambleRecords)
{
    OpenItemFileHeader& header = data.header();
    header.magic = OpenItemFileHeader::kMagic;
    header.recordsScrambled = static_cast<int16_t>(scrambleRecords ? 1 : 0);
    OpenItemFileHeader image = header;
    scrambleBlock(&image, sizeof image);
    if (!writeAll(file, &image, sizeof image))
        return false;

    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockBytes]);
    if (!block)
        return false;
    // Records are copied into the block and scrambled there, so memory
    // stays plain throughout.
    std::size_t used = 0;
    long total = data.items().countOpenItems();
    long count = 0;
    for (const OpenItemNode* node = data.items().head(); node; node = node->next) {
        unsigned char* record = block.get() + used;
        std::memcpy(record, &node->item, kRecordBytes);
        std::memset(record + offsetof(OpenItem, nextSlot), 0, 8);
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
        openitemfile::reportProgress(sink, count, total);
        if (sink)
            sink->pumpMessages();
    }
    return used == 0 || writeAll(file, block.get(), used);
}

} // namespace

int saveOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path,
                     bool scrambleRecords)
{
    const std::string temporary = path + "$";
    DosFile file = DosFile::create(temporary);
    if (!file.isOpen())
        return kStatusWriteError;

    bool written = writeOpenItems(file, data, sink, scrambleRecords) && file.flush();
    file.close();
    bool placed = written && DosFile::replaceKeepingBackup(temporary, path, path + "~");
    if (sink)
        sink->showArrowCursor();
    if (!placed) {
        DosFile::remove(temporary);
        return kStatusWriteError;
    }
    // The window closes after a save: the list is not needed any more.
    data.items().clear();
    processState().openItemsModified = 0;
    return kStatusOk;
}

} // namespace ldg
