// DbfImport: open, map, then record by record into vouchers.
#include "exchange/core/DbfImport.h"

#include "common/core/NumberParsing.h"
#include "common/core/ProgressSink.h"
#include "exchange/core/DbfStatus.h"
#include "platform/dos/Codepage.h"
#include "platform/dos/DosFile.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace ldg {
namespace {

// Turns the records of a dBase table into vouchers of the open year. A caller opens the table,
// maps field names to voucher fields, then runs the import; opening resets the mapping, so the
// order matters. The run reads records in blocks, skips deleted ones and builds one voucher from
// each of the others. It ends at the first record it cannot import, keeps the vouchers added until
// then and closes the table.
constexpr uint32_t kProgressEvery = 31;
constexpr uint32_t kBlockBytes = 64 * 1024;
constexpr std::size_t kMaxName = 10;

std::size_t at(ImportTarget target) { return static_cast<std::size_t>(target); }

// A text that does not parse counts as 0, so a bad amount does not stop the import. With ',' as
// decimal, "12.50  " loses its blanks and becomes "12,50" before parsing.
float amountOf(std::string& text, char decimal)
{
    // Character fields hold numbers left-aligned, blank-padded.
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    std::replace(text.begin(), text.end(), '.', decimal);
    bool ok = false;
    const long double value = parseDecimal(text, ok, decimal);
    return ok ? static_cast<float>(value) : 0.0f;
}

} // namespace

DbfImport::~DbfImport() { close(); }

int DbfImport::open(const std::string& path)
{
    close();
    int status = kDbfOk;
    m_table = dbfOpen(path, status);
    // A missing memo file does not matter: memo texts are never read.
    if (!m_table)
        return str::ImportFailed;
    // Not even the deletion flag: nothing in it is a record.
    if (m_table->recordLength() < 1) {
        close();
        return str::ImportFailed;
    }
    // Stricter than dbfOpen, which lets records of up to 8192 bytes through: 1023 bytes is the
    // longest accepted here.
    if (m_table->recordLength() >= kRecordBuffer) {
        close();
        return str::ImportRecordTooLong;
    }
    // Indexes from an earlier table would point at the wrong fields; -1 marks a target as not
    // mapped.
    m_index.fill(-1);
    return 0;
}

void DbfImport::close()
{
    // dbfClose also resets m_table to null, so closing again, as the destructor does after a run,
    // has no effect.
    if (m_table)
        dbfClose(m_table);
}

std::vector<std::string> DbfImport::fieldNames() const
{
    std::vector<std::string> names;
    if (m_table) {
        for (int i = 0; i < m_table->fieldCount(); ++i)
            names.push_back(m_table->field(i).nameText());
    }
    return names;
}

// Position i in names belongs to the ImportTarget of value i. The search ignores case. On an
// unknown name the targets before it stay mapped.
int DbfImport::map(const std::array<std::string, kImportTargets>& names)
{
    m_index.fill(-1);
    if (!m_table)
        return str::ImportFailed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = names[i].substr(0, kMaxName);
        if (name.empty())
            continue;
        const int index = dbfFieldIndex(*m_table, name);
        if (index < 0)
            return str::IllegalImportField;
        m_index[i] = index;
    }
    return 0;
}

bool DbfImport::anyMapped() const
{
    return std::any_of(m_index.begin(), m_index.end(), [](int index) { return index >= 0; });
}

// Compares the end of each field with the bytes left from the record's start. With a header of 97
// bytes, records of 31 and fields 10 and 20 wide, record 3 starts at 190; a file of 205 bytes
// leaves 15, which cover the first field (end 11) but not the second (end 31).
std::string DbfImport::brokenField(uint32_t record) const
{
    // The first field that the bytes left in the file do not cover.
    const long size = dos::DosFile::size(m_table->path());
    const int64_t start = int64_t{m_table->headerLength()} + int64_t{record} * m_table->recordLength();
    const int64_t left = size < 0 ? 0 : std::max<int64_t>(0, size - start);
    for (int i = 0; i < m_table->fieldCount(); ++i) {
        const DbfField& f = m_table->field(i);
        if (dbfFieldOffset(*m_table, i) + f.width > left)
            return f.nameText();
    }
    // Reached when the file does cover the fields, so the read failed for another reason; the
    // first field is named instead.
    return m_table->fieldCount() > 0 ? m_table->field(0).nameText() : std::string();
}

ImportOutcome DbfImport::run(YearData& year, char decimal, bool oemToAnsi, ProgressSink* sink)
{
    ImportOutcome outcome;
    if (!m_table)
        return outcome;
    VoucherList& list = year.vouchers();
    const uint32_t count = m_table->recordCount();
    const auto length = static_cast<uint32_t>(m_table->recordLength());
    // Records arrive a block at a time; one read per record would cost more
    // than everything else the import does.
    const uint32_t perBlock = std::max<uint32_t>(1, kBlockBytes / length);
    // Records of 100 bytes, for example, give 655 per block, or 65500 bytes.
    std::unique_ptr<char[]> block(new (std::nothrow) char[std::size_t{perBlock} * length]());
    if (!block) {
        outcome.message = str::OutOfMemory;
        close();
        return outcome;
    }
    // Where each mapped field lies in a record, looked up once.
    struct Span {
        std::size_t offset = 0;
        std::size_t width = 0;
    };
    std::array<Span, kImportTargets> spans{};
    for (std::size_t t = 0; t < spans.size(); ++t) {
        if (m_index[t] >= 0)
            spans[t] = {static_cast<std::size_t>(dbfFieldOffset(*m_table, m_index[t])),
                        m_table->field(m_index[t]).width};
    }
    const char* record = nullptr;
    // The field's bytes up to a zero byte, at most `maxLength` of them, into `out`.
    auto copyText = [&](ImportTarget target, char* out, std::size_t maxLength) {
        const Span& span = spans[at(target)];
        const std::size_t n = strnlen(record + span.offset, std::min(span.width, maxLength));
        std::memcpy(out, record + span.offset, n);
        if (oemToAnsi)
            dos::oemToAnsiInPlace(out, n);
        return n;
    };
    std::string work;
    auto amount = [&](ImportTarget target) {
        const Span& span = spans[at(target)];
        work.assign(record + span.offset, strnlen(record + span.offset, span.width));
        return amountOf(work, decimal);
    };
    auto mapped = [&](ImportTarget target) { return m_index[at(target)] >= 0; };
    auto stop = [&](int message, uint32_t n) {
        outcome.message = message;
        outcome.stoppedAt = n;
    };

    uint32_t n = 0;
    // The inner loop advances n across blocks. Its breaks skip that step, so n still names the
    // record that failed.
    while (n < count && outcome.message == 0) {
        const uint32_t wanted = std::min(perBlock, count - n);
        const int32_t got = dbfReadRecords(*m_table, n, wanted, block.get());
        for (uint32_t i = 0; i < wanted && outcome.message == 0; ++i, ++n) {
            if (sink)
                sink->pumpMessages();
            // After a short read the complete records are still imported: with 100 wanted and 60
            // got, the run stops at the block's 61st. A negative result stops it at the first.
            if (got < 0 || i >= static_cast<uint32_t>(got)) {
                stop(str::ImportFailed, n);
                outcome.field = brokenField(n);
                break;
            }
            record = block.get() + std::size_t{i} * length;
            if (record[0] != '*') {
                if (list.isFull()) {
                    stop(str::ImportYearFull, n);
                    break;
                }
                VoucherNode* node = VoucherList::newVoucher();
                if (!node) {
                    stop(str::OutOfMemory, n);
                    break;
                }
                Voucher& v = node->voucher;
                if (mapped(ImportTarget::Date)) {
                    // YYYYMMDD becomes DD.MM.YYYY; a short field leaves the date short.
                    char stored[8] = {};
                    const Span& span = spans[at(ImportTarget::Date)];
                    std::memcpy(stored, record + span.offset,
                                strnlen(record + span.offset, std::min<std::size_t>(span.width, 8)));
                    // "20240315" becomes "15.03.2024". Missing digits are zero bytes, and the copy
                    // below ends at the first of them.
                    const char date[10] = {stored[6], stored[7], '.', stored[4], stored[5], '.',
                                           stored[0], stored[1], stored[2], stored[3]};
                    std::memcpy(v.bookingDate, date, strnlen(date, sizeof date));
                }
                // The mapped field only switches numbering on; its content is not read. The number
                // is the record's position from 1, right-aligned to five characters, so record 0
                // gets "    1". Deleted records count too and leave gaps.
                if (mapped(ImportTarget::Number)) {
                    char number[16];
                    std::snprintf(number, sizeof number, "%*lu", 5, static_cast<unsigned long>(n) + 1);
                    std::memcpy(v.voucherNumber, number, std::min<std::size_t>(std::strlen(number), 5));
                }
                if (mapped(ImportTarget::Text))
                    copyText(ImportTarget::Text, v.bookingText, 40);
                if (mapped(ImportTarget::Income))
                    v.income = amount(ImportTarget::Income);
                if (mapped(ImportTarget::Expense))
                    v.expense = amount(ImportTarget::Expense);
                if (mapped(ImportTarget::Vat))
                    v.vatRate = amount(ImportTarget::Vat);
                if (mapped(ImportTarget::Account))
                    copyText(ImportTarget::Account, v.account, 47);
                // Characters 3 and 4 of DD.MM.YYYY: "15.03.2024" gives 3. Without a date there the
                // text is empty and the month 0.
                const char month[3] = {v.bookingDate[3], v.bookingDate[3] != '\0' ? v.bookingDate[4] : '\0', '\0'};
                v.month = static_cast<int16_t>(std::atoi(month));
                list.makeSortKey(node);
                list.insertSorted(node);
                ++outcome.added;
            }
            // The product is formed in 64 bits because n * 100 could wrap in 32. Record 62 of 200
            // shows 31%.
            if (n % kProgressEvery == 0 && sink) {
                char progress[32];
                std::snprintf(progress, sizeof progress, "%ld%%",
                              static_cast<long>(int64_t{n} * 100 / static_cast<int64_t>(count)));
                sink->statusText(progress);
            }
        }
    }
    close();
    // Also after a run that stopped early, since its vouchers stay in the year.
    if (outcome.added > 0)
        year.setModified(true);
    // The balance is checked only after a complete run; otherwise negativeBalance stays false.
    if (outcome.message == 0)
        outcome.negativeBalance = year.cashBalance(sink) < 0;
    return outcome;
}

// Opens and closes a table of its own, apart from any DbfImport. The list is emptied first, so a
// failure leaves no old names in it.
int dbfFieldNames(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    int status = kDbfOk;
    std::unique_ptr<DbfTable> table = dbfOpen(path, status);
    if (!table)
        return str::ImportFailed;
    for (int i = 0; i < table->fieldCount(); ++i)
        names.push_back(table->field(i).nameText());
    dbfClose(table);
    return 0;
}

} // namespace ldg
