// OpenItemFile: saving the list. The new file is written beside the old one
// and only then takes its name (RecordFile). A failed save leaves the
// previous file, the list and the modified flag as they were, so the user
// can try again.
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"

#include "common/core/RecordFile.h"
#include "common/core/Status.h"

namespace ldg {

int saveOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path, bool scrambleRecords)
{
    const OpenItemNode* node = data.items().head();
    const int status = recordfile::writeRecords<OpenItemFileHeader, OpenItem>(
        path, sink, 128, data.items().countOpenItems(), data.header(), scrambleRecords, [&node]() {
            const OpenItem* item = node != nullptr ? &node->item : nullptr;
            if (node != nullptr)
                node = node->next;
            return item;
        });
    if (status != kStatusOk)
        return status;
    // The window closes after a save: the list is not needed any more.
    data.items().clear();
    data.setModified(false);
    return kStatusOk;
}

} // namespace ldg
