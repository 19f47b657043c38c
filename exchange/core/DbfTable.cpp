// DbfTable: opening, creating, appending to, reading and closing dBase III
// tables on the DOS file layer.
#include "exchange/core/DbfTable.h"

#include "common/core/Clock.h"
#include "exchange/core/DbfStatus.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace ldg {
namespace {

using dos::DosFile;

// Open reads header and descriptors with one read of at most this much.
constexpr long kScanBytes = 2267;
// Descriptors are looked for below this offset: at most 63 of them.
constexpr int kDescriptorEnd = 2048;
constexpr unsigned char kHeaderEnd = 0x0D;
constexpr char kEndOfFile = 0x1A;
constexpr uint32_t kMaxRecords = 0x7FFFFFFF;

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperAscii(std::string text)
{
    for (char& c : text)
        c = upperAscii(c);
    return text;
}

// The table's name with its extension replaced by ".DBT".
std::string memoPathOf(const std::string& path)
{
    std::size_t dot = path.rfind('.');
    std::string base = path;
    if (dot != std::string::npos && path.find('\\', dot) == std::string::npos)
        base.resize(dot);
    return base + ".DBT";
}

bool writeAll(DosFile& file, const void* bytes, std::size_t count)
{
    return file.write(bytes, count) == static_cast<long>(count);
}

} // namespace

bool DbfTable::addField(const DbfField& field)
{
    if (m_fieldCount >= kMaxFields)
        return false;
    m_fields[m_fieldCount++] = field;
    return true;
}

void DbfTable::clear()
{
    m_file.close();
    m_memo.close();
    m_header = DbfHeader{};
    std::fill(std::begin(m_fields), std::end(m_fields), DbfField{});
    m_fieldCount = 0;
    m_path.clear();
    m_memoPath.clear();
    m_headerDirty = false;
}

int DbfTable::readDescription(const unsigned char* bytes, long count)
{
    if (!DbfHeader::isKnownVersion(bytes[0]))
        return kDbfNotDbase3;
    DbfHeader image{};
    std::memcpy(&image, bytes, sizeof image);
    m_header.version = image.version;
    std::memcpy(m_header.updated, image.updated, sizeof image.updated);
    m_header.recordCount = image.recordCount;
    m_header.headerLength = image.headerLength;
    m_header.recordLength = image.recordLength;
    if (m_header.recordLength > kMaxRecordLength)
        return kDbfRecordTooLong;

    // Signed, so that a header length of 0 means no descriptors.
    const int headerEnd = static_cast<int>(m_header.headerLength) - 1;
    int recordNeeds = 1;
    bool hasMemo = false;
    for (int offset = 32; offset < kDescriptorEnd && offset < headerEnd; offset += 32) {
        // A header that promises more descriptors than the file holds.
        if (offset >= count)
            return kDbfShortHeader;
        if (bytes[offset] == kHeaderEnd)
            break;
        if (offset + 32 > count)
            return kDbfShortHeader;
        DbfField stored{};
        std::memcpy(&stored, bytes + offset, sizeof stored);
        DbfField& field = m_fields[m_fieldCount];
        for (std::size_t i = 0; i < DbfField::kMaxName && stored.name[i] != 0; ++i)
            field.name[i] = upperAscii(stored.name[i]);
        field.type = stored.type;
        if (!DbfField::isKnownType(field.type))
            return kDbfNotDbase3;
        field.width = stored.width;
        field.decimals = stored.decimals;
        if (field.width > DbfField::kMaxWidth || field.decimals > DbfField::kMaxDecimals)
            return kDbfRefused;
        field.flag = stored.flag;
        hasMemo = hasMemo || field.type == 'M';
        recordNeeds += field.width;
        ++m_fieldCount;
    }
    // A record too short for its deletion flag and fields would be read from
    // behind the caller's buffer; a header too short for its descriptors and
    // end mark would hand out header bytes as records.
    if (recordNeeds > m_header.recordLength)
        return kDbfRefused;
    if (m_header.headerLength < 32 + 32 * m_fieldCount + 1)
        return kDbfRefused;
    if (hasMemo)
        m_memoPath = memoPathOf(m_path);
    return kDbfOk;
}

std::unique_ptr<DbfTable> dbfOpen(const std::string& path, int& status)
{
    status = kDbfOk;
    std::unique_ptr<DbfTable> table(new (std::nothrow) DbfTable);
    std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[kScanBytes]());
    if (!table || !scratch) {
        status = kDbfOutOfMemory;
        return nullptr;
    }
    table->m_path = upperAscii(path);

    DosFile file = DosFile::open(table->m_path, DosFile::Access::Read);
    if (!file.isOpen()) {
        status = kDbfCannotOpen;
        return nullptr;
    }
    const long size = file.seek(0, DosFile::Origin::End);
    const long wanted = std::min(size, kScanBytes);
    const long got = size >= 0 && file.seek(0) == 0 ? file.read(scratch.get(), static_cast<std::size_t>(wanted)) : -1;
    // Shorter than a header: nothing of it can be trusted.
    if (got < wanted || got < static_cast<long>(sizeof(DbfHeader))) {
        status = kDbfShortHeader;
        return nullptr;
    }
    if (!file.close()) {
        status = kDbfCloseFailed;
        return nullptr;
    }

    status = table->readDescription(scratch.get(), got);
    if (status != kDbfOk)
        return nullptr;
    table->m_file = DosFile::open(table->m_path, DosFile::Access::ReadWrite);
    if (!table->m_file.isOpen()) {
        status = kDbfCannotOpen;
        return nullptr;
    }
    if (!table->m_memoPath.empty()) {
        table->m_memo = DosFile::open(table->m_memoPath, DosFile::Access::ReadWrite);
        if (!table->m_memo.isOpen())
            status = kDbfMemoMissing;
    }
    return table;
}

int DbfTable::rewriteHeader()
{
    // Called only when dirty: without a file the header cannot reach the disk.
    if (!m_file.isOpen())
        return kDbfWriteFailed;
    LocalTime today = currentLocalTime();
    m_header.updated[0] = static_cast<unsigned char>(today.year - 1900);
    m_header.updated[1] = static_cast<unsigned char>(today.month);
    m_header.updated[2] = static_cast<unsigned char>(today.day);
    if (m_file.seek(0) != 0)
        return kDbfHeaderSeekFailed;
    if (!writeAll(m_file, &m_header, sizeof m_header))
        return kDbfWriteFailed;
    m_headerDirty = false;
    return kDbfOk;
}

int dbfCreate(DbfTable& table, bool closeAfterwards)
{
    // A description that open would refuse is not written.
    int recordLength = 1;
    bool valid = DbfHeader::isKnownVersion(table.m_header.version);
    for (int i = 0; i < table.m_fieldCount; ++i) {
        const DbfField& f = table.m_fields[i];
        valid = valid && DbfField::isKnownType(f.type) && f.width <= DbfField::kMaxWidth
                && f.decimals <= DbfField::kMaxDecimals;
        recordLength += f.width;
    }
    if (!valid || recordLength > DbfTable::kMaxRecordLength)
        return kDbfRefused;

    table.m_file = DosFile::create(table.m_path);
    // The handle of a file that was never made cannot be closed either.
    if (!table.m_file.isOpen())
        return kDbfCloseFailed;
    auto fail = [&table] { return table.m_file.close() ? kDbfWriteFailed : kDbfCloseFailed; };
    table.m_header.recordCount = 0;
    if (!writeAll(table.m_file, &table.m_header, sizeof table.m_header))
        return fail();
    for (int i = 0; i < table.m_fieldCount; ++i) {
        const DbfField& f = table.m_fields[i];
        // Reserved bytes and flag are zero in a new file, the name always terminated.
        DbfField clean = DbfField::make(f.nameText(), f.type, f.width, f.decimals);
        if (!writeAll(table.m_file, &clean, sizeof clean))
            return fail();
    }
    const bool plain = table.m_header.version == DbfHeader::kPlain;
    static const char kPlainEnd[] = {0x0D, 0x00, kEndOfFile};
    static const char kMemoEnd[] = {0x0D, kEndOfFile};
    const bool ended = plain ? writeAll(table.m_file, kPlainEnd, sizeof kPlainEnd)
                             : writeAll(table.m_file, kMemoEnd, sizeof kMemoEnd);
    if (!ended)
        return fail();
    table.m_header.headerLength = static_cast<uint16_t>(32 * table.m_fieldCount + (plain ? 34 : 33));
    table.m_header.recordLength = static_cast<uint16_t>(recordLength);

    table.m_headerDirty = true;
    if (table.rewriteHeader() != kDbfOk)
        return fail();
    if (closeAfterwards && !table.m_file.close())
        return kDbfCloseFailed;
    return kDbfOk;
}

int dbfAppendRecord(DbfTable& table, const char* record)
{
    if (!record)
        return kDbfNoValue;
    // At or above: a count read from a foreign file must not wrap.
    if (table.m_header.recordCount >= kMaxRecords)
        return kDbfTableFull;
    DosFile& file = table.m_file;
    const long size = file.seek(0, DosFile::Origin::End);
    if (size < 1 || file.seek(size - 1) != size - 1)
        return kDbfEndSeekFailed;
    const char endMark = kEndOfFile;
    if (!writeAll(file, record, table.recordLength()) || !writeAll(file, &endMark, 1))
        return kDbfWriteFailed;
    // The record is in the file: counted before the reopen, so that a failed
    // reopen leaves a dirty header that dbfClose reports.
    table.m_header.recordCount = table.m_header.recordCount + 1;
    table.m_headerDirty = true;
    // Closing after every record puts it on the disk before the next one.
    if (!file.close())
        return kDbfAppendCloseFailed;
    file = DosFile::open(table.m_path, DosFile::Access::ReadWrite);
    if (!file.isOpen())
        return kDbfCannotOpen;
    return table.rewriteHeader();
}

int dbfAppendRecords(DbfTable& table, const char* records, uint32_t count)
{
    if (!records)
        return kDbfNoValue;
    if (count > kMaxRecords - table.m_header.recordCount)
        return kDbfTableFull;
    DosFile& file = table.m_file;
    const long size = file.seek(0, DosFile::Origin::End);
    if (size < 1 || file.seek(size - 1) != size - 1)
        return kDbfEndSeekFailed;
    const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(table.recordLength());
    const char endMark = kEndOfFile;
    if (!writeAll(file, records, bytes) || !writeAll(file, &endMark, 1))
        return kDbfWriteFailed;
    table.m_header.recordCount = table.m_header.recordCount + count;
    table.m_headerDirty = true;
    return table.rewriteHeader();
}

int dbfFlush(DbfTable& table)
{
    if (table.m_headerDirty) {
        const int status = table.rewriteHeader();
        if (status != kDbfOk)
            return status;
    }
    return table.m_file.flush() ? kDbfOk : kDbfWriteFailed;
}

int dbfReadRecord(DbfTable& table, int32_t number, char* record)
{
    if (!record || number < 0 || static_cast<uint32_t>(number) >= table.m_header.recordCount)
        return kDbfReadFailed;
    // 64 bits: a large number times the record length must not wrap back into the file.
    const int64_t position = int64_t{table.headerLength()} + int64_t{number} * table.recordLength();
    if (table.m_file.seek(static_cast<long>(position)) != position)
        return kDbfReadFailed;
    const long length = table.recordLength();
    if (table.m_file.read(record, static_cast<std::size_t>(length)) != length)
        return kDbfReadFailed;
    return record[0] == '*' ? kDbfRefused : kDbfOk;
}

int32_t dbfReadRecords(DbfTable& table, uint32_t first, uint32_t count, char* records)
{
    const int64_t length = table.recordLength();
    if (!records || length < 1 || first >= table.m_header.recordCount)
        return kDbfReadFailed;
    count = std::min({count, table.m_header.recordCount - first, uint32_t{0x7FFFFFFF}});
    const int64_t position = int64_t{table.headerLength()} + int64_t{first} * length;
    if (table.m_file.seek(static_cast<long>(position)) != position)
        return kDbfReadFailed;
    const long got = table.m_file.read(records, static_cast<std::size_t>(count * length));
    if (got < 0)
        return kDbfReadFailed;
    return static_cast<int32_t>(got / length);
}

int dbfFieldIndex(const DbfTable& table, const std::string& name)
{
    const std::string wanted = upperAscii(name);
    // Only known fields: the empty slots behind them would match an empty name.
    const int known = std::min(table.fieldCount(), DbfTable::kMaxFields);
    for (int i = 0; i < known; ++i) {
        if (upperAscii(table.field(i).nameText()) == wanted)
            return i;
    }
    return kDbfRefused;
}

int dbfFieldOffset(const DbfTable& table, int index)
{
    if (index < 0 || index >= table.fieldCount())
        return 0;
    int offset = 1;
    for (int i = 0; i < index; ++i)
        offset += table.field(i).width;
    return offset;
}

int dbfClose(DbfTable* table)
{
    if (!table)
        return kDbfRefused;
    int status = kDbfOk;
    // The files are closed even when the header cannot be written; the
    // first failure is reported.
    if (table->m_headerDirty && table->rewriteHeader() != kDbfOk)
        status = kDbfWriteFailed;
    if (!table->m_file.close() && status == kDbfOk)
        status = kDbfCloseFailed;
    if (!table->m_memo.close() && status == kDbfOk)
        status = kDbfMemoCloseFailed;
    table->clear();
    return status;
}

int dbfClose(std::unique_ptr<DbfTable>& table)
{
    int status = dbfClose(table.get());
    table.reset();
    return status;
}

} // namespace ldg
