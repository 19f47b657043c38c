/*
 * Keeps the account names in a file of fixed-size records, one name each, without a header. The
 * order in the file is the order of the vector in both directions. Reading tells a file that
 * cannot be opened (no value) from an empty one (an empty vector).
 */
#include "evaluations/core/AccountFile.h"

#include "app/core/DataPath.h"
#include "platform/dos/DosFile.h"

#include <algorithm>
#include <cstring>

namespace ldg {

std::string accountFilePath() { return dataFilePath("ldg.gr"); }

std::optional<std::vector<std::string>> readAccountFile(const std::string& path)
{
    dos::DosFile file = dos::DosFile::open(path);
    if (!file.isOpen())
        return std::nullopt;
    std::vector<std::string> names;
    long remaining = file.size();
    char buffer[kAccountRecordSize + 1] = {};
    while (remaining > 0) {
        long got = file.read(buffer, kAccountRecordSize);
        if (got <= 0)
            break;
        // The bounded length also copes with a record that has no zero byte.
        names.emplace_back(buffer, strnlen(buffer, kAccountRecordSize));
        // Counts whole records, so a short last one takes the rest below zero and ends the loop.
        remaining -= static_cast<long>(kAccountRecordSize);
    }
    return names;
}

bool writeAccountFile(const std::string& path, const std::vector<std::string>& names)
{
    // Written beside the old file and moved into place: a full disk must not
    // leave a cut-off account list behind.
    const std::string temporary = path + "$";
    dos::DosFile file = dos::DosFile::create(temporary);
    if (!file.isOpen())
        return false;
    bool ok = true;
    for (const auto& name : names) {
        char record[kAccountRecordSize] = {};
        // Copies at most one byte less than the record, so longer names are cut and a zero always
        // ends them.
        std::memcpy(record, name.data(), std::min(name.size(), kAccountRecordSize - 1));
        // After the first failed write no further record is written.
        ok = ok && file.write(record, sizeof record) == static_cast<long>(sizeof record);
    }
    ok = ok && file.flush();
    file.close();
    // The old file is replaced only when every write and the flush succeeded; otherwise it stays
    // and the temporary one goes.
    if (!ok || !dos::DosFile::replace(temporary, path)) {
        dos::DosFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace ldg
