// VoucherExport: the three text writers share one frame (a line per voucher,
// collected in blocks, written beside the target); the dBase writer fills
// records through the table layer, a block at a time.
#include "exchange/core/VoucherExport.h"

#include "common/core/AmountText.h"
#include "common/core/FixedField.h"
#include "common/core/RecordFile.h"
#include "common/core/Status.h"
#include "common/core/TextFields.h"
#include "exchange/core/DbfStatus.h"
#include "exchange/core/DbfTable.h"
#include "exchange/core/FixedAmount.h"
#include "platform/dos/Codepage.h"
#include "platform/dos/DosFile.h"
#include "state/core/DataPath.h"
#include "year/core/VoucherList.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace ldg {
namespace {

using dos::DosFile;

constexpr long kProgressEvery = 32;
// Lines are collected up to this size and written at once.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr char kEndOfFile = 0x1A;

enum class Layout { Excel, Sdf, Text };

// The characters of `field` at the given positions, up to a zero byte, as
// printf's "%s" would copy them.
template <std::size_t N>
std::string pickChars(const char (&field)[N], std::initializer_list<std::size_t> positions)
{
    std::string out;
    for (std::size_t p : positions) {
        // The bounds test comes first, so a position outside the array ends the copy before
        // field[p] is read. The zero test looks only at the positions asked for, in the order
        // given.
        if (p >= N || field[p] == '\0')
            break;
        out += field[p];
    }
    return out;
}

// Only the amounts and the rate carry the decimal separator: texts and
// account names keep their points.
void appendLine(std::string& out, const Voucher& v, Layout layout, char decimal)
{
    // strnlen stops at the array size, so a field filled to its last byte without a zero is not
    // read past its end. The views point into v and copy nothing.
    const std::string_view date(v.bookingDate, strnlen(v.bookingDate, sizeof v.bookingDate));
    const std::string_view number(v.voucherNumber, strnlen(v.voucherNumber, sizeof v.voucherNumber));
    const std::string_view text(v.bookingText, strnlen(v.bookingText, sizeof v.bookingText));
    const std::string_view account(v.account, strnlen(v.account, sizeof v.account));
    const float income = v.income;
    const float expense = v.expense;
    const float vat = v.vatRate;
    switch (layout) {
    case Layout::Sdf:
        // Year, month and day without the points: "31.12.2024" becomes "20241231".
        out += pickChars(v.bookingDate, {6, 7, 8, 9, 3, 4, 0, 1});
        out += number;
        out += text;
        // The amounts follow the text, so a short text is filled up to 40 characters; otherwise
        // their columns would move from line to line.
        if (text.size() < 40)
            out.append(40 - text.size(), ' ');
        // The widths are minimums: 1234.5 in 11 places is four blanks and "1234.50", while a
        // longer number pushes the rest of the line to the right.
        appendFixedAmount(out, income, 11, decimal);
        appendFixedAmount(out, expense, 11, decimal);
        appendFixedAmount(out, vat, 5, decimal);
        out += account;
        break;
    case Layout::Text:
        out += date;
        out += ' ';
        out += number;
        out += ' ';
        out += text;
        out += ' ';
        appendFixedAmount(out, income, 8, decimal);
        out += ' ';
        appendFixedAmount(out, expense, 8, decimal);
        out += ' ';
        // A width of 2 adds no blanks, since even "7.00" is longer.
        appendFixedAmount(out, vat, 2, decimal);
        out += ' ';
        out += account;
        break;
    case Layout::Excel:
        out += date;
        out += '\t';
        out += number;
        out += '\t';
        out += text;
        out += '\t';
        appendFixedAmount(out, income, 0, decimal);
        out += '\t';
        appendFixedAmount(out, expense, 0, decimal);
        out += '\t';
        appendFixedAmount(out, vat, 2, decimal);
        out += '\t';
        out += account;
        break;
    }
    out += "\r\n";
}

// The new file is whole before it takes the name; on failure it goes.
int placeFile(bool written, const std::string& temporary, const std::string& path)
{
    if (written && DosFile::replace(temporary, path))
        return kStatusOk;
    DosFile::remove(temporary);
    return kStatusWriteError;
}

// Appends a line per voucher to a memory block and writes the block out whenever it is full. The
// first failed write clears written, which ends the loop and skips the later writes; closing the
// file, restoring the cursor and placeFile still follow.
int writeTextFile(const VoucherList& list, const std::string& path, Layout layout, bool oem, char decimal,
                  ProgressSink* sink)
{
    const std::string temporary = path + "$";
    DosFile file = DosFile::create(temporary);
    if (!file.isOpen())
        return kStatusWriteError;
    if (sink)
        sink->showWaitCursor();
    const long total = list.voucherCount();
    std::string block;
    // The size is checked after a line is appended, so the block can pass kBlockBytes by part of a
    // line; the extra 512 bytes take that up without a reallocation.
    block.reserve(kBlockBytes + 512);
    auto writeBlock = [&]() {
        if (oem)
            dos::ansiToOemInPlace(block.data(), block.size());
        // An empty block counts as written: a text or Excel export without vouchers ends this way,
        // and so does one whose last voucher has just filled a block.
        const bool ok = block.empty() || file.write(block.data(), block.size()) == static_cast<long>(block.size());
        block.clear();
        return ok;
    };
    bool written = true;
    long count = 0;
    for (const VoucherNode* node = list.head(); node != nullptr && written; node = node->next) {
        appendLine(block, node->voucher, layout, decimal);
        if (block.size() >= kBlockBytes)
            written = writeBlock();
        ++count;
        recordfile::reportProgress(sink, count, total, kProgressEvery);
        if (sink && count % kProgressEvery == 0)
            sink->pumpMessages();
    }
    // Added after the loop, so it ends the file once, whatever the number of blocks; without
    // vouchers the file consists of this one byte.
    if (written && layout == Layout::Sdf)
        block += kEndOfFile;
    // The order matters: the rest of the block is written, then flushed, and the file is closed
    // before placeFile replaces or removes it.
    written = written && writeBlock() && file.flush();
    file.close();
    if (sink)
        sink->showArrowCursor();
    return placeFile(written, temporary, path);
}

void putText(const DbfTable& table, char* record, const std::string& value, int index)
{
    // A value the field refuses leaves it blank, as the table layer wants.
    dbfPutField(table, record, value.c_str(), index);
}

} // namespace

int exportExcel(const VoucherList& list, const std::string& path, char decimal, ProgressSink* sink)
{
    return writeTextFile(list, path, Layout::Excel, false, decimal, sink);
}

int exportSdf(const VoucherList& list, const std::string& path, char decimal, ProgressSink* sink)
{
    return writeTextFile(list, path, Layout::Sdf, false, decimal, sink);
}

int exportText(const VoucherList& list, const std::string& path, bool oem, char decimal, ProgressSink* sink)
{
    return writeTextFile(list, path, Layout::Text, oem, decimal, sink);
}

// Fills fixed-length records in one buffer and appends them 256 at a time, so the header is
// updated per block and not per voucher. 300 vouchers make one append of 256 inside the loop and
// one of 44 after it.
int exportDbf(const VoucherList& list, const std::string& path, ProgressSink* sink)
{
    const std::string temporary = path + "$";
    auto table = std::make_unique<DbfTable>();
    table->setPath(temporary);
    table->setVersion(DbfHeader::kPlain);
    // Texts are Windows-1252; without this byte readers guess ASCII and stop at an umlaut.
    table->setLanguageDriver(DbfTable::kAnsiLanguageDriver);
    // The order of these calls gives the indexes 0 to 6 that the putText calls below use, so a
    // field inserted or moved here must be followed there.
    table->addField(DbfField::make("DATUM", 'D', 8, 0));
    table->addField(DbfField::make("BELEG", 'N', 5, 0));
    table->addField(DbfField::make("TEXT", 'C', 40, 0));
    table->addField(DbfField::make("EINNAHME", 'N', 11, 2));
    table->addField(DbfField::make("AUSGABE", 'N', 11, 2));
    table->addField(DbfField::make("UST", 'N', 5, 2));
    table->addField(DbfField::make("KONTO", 'C', 48, 0));
    if (dbfCreate(*table, false) != kDbfOk) {
        DosFile::remove(temporary);
        return kStatusWriteError;
    }
    if (sink)
        sink->showWaitCursor();

    // Known only now, since dbfCreate computes it. The fields take 8 + 5 + 40 + 11 + 11 + 5 + 48 =
    // 128 bytes and dBase puts a deletion flag in front, which makes 129 per record and 33,024 per
    // block.
    const std::size_t recordLength = static_cast<std::size_t>(table->recordLength());
    constexpr uint32_t kBlockRecords = 256;
    // A failed allocation gives null instead of throwing; written is then false, the loop is
    // skipped, and the function ends through the usual close and placeFile with kStatusWriteError.
    std::unique_ptr<char[]> block(new (std::nothrow) char[kBlockRecords * recordLength]);
    bool written = block != nullptr;
    uint32_t inBlock = 0;
    const long total = list.voucherCount();
    long count = 0;
    for (const VoucherNode* node = list.head(); node != nullptr && written; node = node->next) {
        const Voucher& v = node->voucher;
        char* record = block.get() + inBlock * recordLength;
        // Blanks first: the buffer is reused and may still hold an earlier block, a refused value
        // must leave an empty field, and a blank first byte marks the record as not deleted.
        std::memset(record, ' ', recordLength);
        // The date as the eight digits DDMMYYYY; the table stores YYYYMMDD.
        putText(*table, record, pickChars(v.bookingDate, {0, 1, 3, 4, 6, 7, 8, 9}), 0);
        putText(*table, record, fieldText(v.voucherNumber), 1);
        putText(*table, record, fieldText(v.bookingText), 2);
        // dBase numbers always have a point, whatever the regional settings say.
        putText(*table, record, formatAmountWith("%.2f", v.income, '.'), 3);
        putText(*table, record, formatAmountWith("%.2f", v.expense, '.'), 4);
        putText(*table, record, formatAmountWith("%.2f", v.vatRate, '.'), 5);
        putText(*table, record, fieldText(v.account), 6);
        if (++inBlock == kBlockRecords) {
            written = dbfAppendRecords(*table, block.get(), inBlock) == kDbfOk;
            inBlock = 0;
        }
        ++count;
        recordfile::reportProgress(sink, count, total, kProgressEvery);
        if (sink && count % kProgressEvery == 0)
            sink->pumpMessages();
    }
    if (written && inBlock > 0)
        written = dbfAppendRecords(*table, block.get(), inBlock) == kDbfOk;
    written = written && dbfFlush(*table) == kDbfOk;
    // dbfClose stands first so that it runs even after a failure; behind "written &&" it would be
    // skipped and the file would still be open when placeFile removes it.
    written = dbfClose(table.get()) == kDbfOk && written;
    if (sink)
        sink->showArrowCursor();
    return placeFile(written, temporary, path);
}

int exportVouchers(const VoucherList& list, ExportFormat format, const std::string& path, char decimal,
                   ProgressSink* sink)
{
    switch (format) {
    case ExportFormat::Excel: return exportExcel(list, path, decimal, sink);
    case ExportFormat::Dbf: return exportDbf(list, path, sink);
    case ExportFormat::Sdf: return exportSdf(list, path, decimal, sink);
    case ExportFormat::Ansi: return exportText(list, path, false, decimal, sink);
    case ExportFormat::Ascii: return exportText(list, path, true, decimal, sink);
    }
    return kStatusWriteError;
}

// Ansi and Ascii share the name "ldg.txt", so an export in one of them replaces the file of the
// other.
std::string exportFilePath(ExportFormat format) { return dataFilePath(exportFileName(format)); }

} // namespace ldg
