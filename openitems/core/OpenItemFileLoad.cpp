// OpenItemFile: loading the open-item file into the list.
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"

#include "common/core/RecordFile.h"
#include "common/core/Status.h"
#include "platform/dos/DosFile.h"

#include <limits>

namespace ldg {

int loadOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path)
{
    OpenItemList& list = data.items();
    list.clear();
    // A leftover of a save that was cut off.
    if (dos::DosFile::exists(path))
        dos::DosFile::remove(path + "$");
    long records = 0;
    // The header is replaced only once its magic is right: a short or
    // foreign one must not number the next capture.
    const int status = recordfile::readRecords<OpenItemFileHeader, OpenItem>(
        path, sink, 128, std::numeric_limits<long>::max(), data.header(), records, [&list](const OpenItem& item) {
            OpenItemNode* node = OpenItemList::newOpenItem();
            if (!node)
                return false;
            node->item = item;
            list.append(node);
            return true;
        });
    if (status != kStatusOk)
        list.clear();
    return status;
}

std::string recoverableOpenItemCopy(const std::string& path)
{
    return recordfile::wholeCopy<OpenItemFileHeader, OpenItem>(path);
}

bool recoverOpenItemFile(const std::string& copy, const std::string& path)
{
    return recordfile::restoreCopy(copy, path);
}

} // namespace ldg
