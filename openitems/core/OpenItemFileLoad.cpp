// OpenItemFile: loading the open-item file into the list.
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"

#include "common/core/RecordFile.h"
#include "common/core/Status.h"

#include <limits>

namespace ldg {

int loadOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path)
{
    OpenItemList& list = data.items();
    list.clear();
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

} // namespace ldg
