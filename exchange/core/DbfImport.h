// DbfImport: the vouchers of a dBase table, one per valid record, added to
// the open year. The seven mapping fields name the table's fields that feed
// date, number, booking text, income, expense, VAT rate and account; the
// messages it returns are string ids for the caller to show.
#pragma once

#include "exchange/core/DbfTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ldg {

class ProgressSink;
class YearData;

// The voucher fields a table field can feed, in the order of the mapping fields.
enum class ImportTarget { Date, Number, Text, Income, Expense, Vat, Account };
inline constexpr int kImportTargets = 7;

struct ImportOutcome {
    int message = 0;           // 0, or the id of the message that ended the run
    int added = 0;             // vouchers added to the year
    uint32_t stoppedAt = 0;    // the record (from 0) the run stopped at
    std::string field;         // the field where that record breaks off, if known
    bool negativeBalance = false;
};

class DbfImport {
public:
    // Records of this length or more are refused (message 120).
    static constexpr int kRecordBuffer = 1024;

    DbfImport() = default;
    ~DbfImport();
    DbfImport(const DbfImport&) = delete;
    DbfImport& operator=(const DbfImport&) = delete;

    // 0 with the table open, str::ImportFailed when it cannot be opened as a
    // dBase III table, str::ImportRecordTooLong (table closed again).
    int open(const std::string& path);
    void close();
    bool isOpen() const { return m_table != nullptr; }
    // The field names of the open table, in field order.
    std::vector<std::string> fieldNames() const;

    // Looks up the names (at most 10 characters each; empty: not mapped):
    // 0, or str::IllegalImportField when a name is not a field of the table.
    int map(const std::array<std::string, kImportTargets>& names);
    bool anyMapped() const;

    // Adds a voucher for every record not marked deleted; the year counts as
    // modified when anything was added. Texts are converted from OEM to ANSI
    // when `oemToAnsi`; amounts are read with `decimal`. Closes the table.
    ImportOutcome run(YearData& year, char decimal, bool oemToAnsi, ProgressSink* sink);

private:
    std::string brokenField(uint32_t record) const;

    std::unique_ptr<DbfTable> m_table;
    std::array<int, kImportTargets> m_index{};
};

// The field names of the table at `path` for the dialog's list: 0 and the
// names, or str::ImportFailed.
int dbfFieldNames(const std::string& path, std::vector<std::string>& names);

} // namespace ldg
