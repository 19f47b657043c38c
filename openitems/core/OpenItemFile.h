// OpenItemFile: the open-item file ldg.op in the data directory: a scrambled
// 40-byte header followed by the records in list order, 182 bytes each,
// plain or scrambled as the header says. No count, no trailer. Results are
// the numbers of year/core/Status.h.
#pragma once

#include <string>

namespace ldg {

class OpenItemData;
class ProgressSink;

// Builds the list from the file, in file order. The header is replaced by
// the file's once its magic is right; on any failure the list is empty and
// the header keeps its previous values.
int loadOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path);

// For ldg.op missing under its name: the name of a whole copy left beside
// it by a save that was cut off, or empty; and putting it back in place.
std::string recoverableOpenItemCopy(const std::string& path);
bool recoverOpenItemFile(const std::string& copy, const std::string& path);

// Writes header and records, records scrambled when `scrambleRecords`, and
// then frees the list and clears the open-items-modified flag. The new file
// is written and flushed beside the old one, then moved into place; the old
// one becomes the backup (name + "~"). A failed save returns
// kStatusWriteError and leaves the list, the flag and the previous file whole.
int saveOpenItemList(OpenItemData& data, ProgressSink* sink, const std::string& path,
                     bool scrambleRecords);

} // namespace ldg
