#include "state/core/AccountFile.h"

#include "platform/dos/DosFile.h"
#include "state/core/DataPath.h"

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
        // A record holds at most 73 characters and their end: one without
        // its end (a damaged file) gives no more than a save can write back.
        names.emplace_back(buffer, strnlen(buffer, kAccountRecordSize - 1));
        remaining -= static_cast<long>(kAccountRecordSize);
    }
    return names;
}

bool writeAccountFile(const std::string& path, const std::vector<std::string>& names)
{
    std::string records(names.size() * kAccountRecordSize, '\0');
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t n = std::min(names[i].size(), kAccountRecordSize - 1);
        names[i].copy(&records[i * kAccountRecordSize], n);
    }
    // Replaced whole: a full disk must not leave a cut-off account list behind.
    return dos::DosFile::writeWhole(path, records.data(), records.size());
}

} // namespace ldg
