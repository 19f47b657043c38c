// DbfTable: an open dBase III table: its header image, its field
// descriptors, its file and memo file, and the operations on it. The layer
// shows no messages; every operation returns a status of DbfStatus.h.
//
// Import:  dbfOpen, dbfFieldIndex, dbfFieldOffset, dbfReadRecord, dbfClose.
// Export:  a description built with setPath/setVersion/addField, then
//          dbfCreate, dbfPutField and dbfAppendRecord per record, dbfClose.
#pragma once

#include "exchange/core/DbfField.h"
#include "exchange/core/DbfHeader.h"
#include "platform/dos/DosFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ldg {

class DbfTable {
public:
    // Room for descriptors; open reads at most 63 of them.
    static constexpr int kMaxFields = 64;
    static constexpr int kMaxRecordLength = 8192;
    // Windows ANSI (code page 1252) as language driver.
    static constexpr unsigned char kAnsiLanguageDriver = 0x57;

    // The description for dbfCreate.
    void setPath(const std::string& path) { m_path = path; }
    void setVersion(unsigned char version) { m_header.version = version; }
    // The character set of the texts, in the reserved header byte 29 where
    // later dBase versions and today's readers look for it (0: none named).
    void setLanguageDriver(unsigned char driver) { m_header.reserved[kLanguageDriver] = driver; }
    // False, and nothing added, when all kMaxFields slots are taken.
    bool addField(const DbfField& field);

    const std::string& path() const { return m_path; }
    const std::string& memoPath() const { return m_memoPath; }
    const DbfHeader& header() const { return m_header; }
    unsigned char version() const { return m_header.version; }
    uint32_t recordCount() const { return m_header.recordCount; }
    int headerLength() const { return m_header.headerLength; }
    int recordLength() const { return m_header.recordLength; }
    int fieldCount() const { return m_fieldCount; }
    const DbfField& field(int index) const { return m_fields[index]; }

    bool isOpen() const { return m_file.isOpen(); }
    bool isMemoOpen() const { return m_memo.isOpen(); }
    bool isHeaderDirty() const { return m_headerDirty; }

private:
    friend std::unique_ptr<DbfTable> dbfOpen(const std::string& path, int& status);
    friend int dbfCreate(DbfTable& table, bool closeAfterwards);
    friend int dbfAppendRecord(DbfTable& table, const char* record);
    friend int dbfAppendRecords(DbfTable& table, const char* records, uint32_t count);
    friend int dbfFlush(DbfTable& table);
    friend int dbfReadRecord(DbfTable& table, int32_t number, char* record);
    friend int32_t dbfReadRecords(DbfTable& table, uint32_t first, uint32_t count, char* records);
    friend int dbfClose(DbfTable* table);

    // Today's date into the header, then the 32 bytes to offset 0.
    int rewriteHeader();
    static constexpr int kLanguageDriver = 29 - 12;
    int readDescription(const unsigned char* bytes, long count);
    void clear();

    DbfHeader m_header{};
    DbfField m_fields[kMaxFields]{};
    uint16_t m_fieldCount = 0;
    std::string m_path;
    std::string m_memoPath;
    dos::DosFile m_file;
    dos::DosFile m_memo;
    bool m_headerDirty = false;
};

// Opens an existing table for reading and writing. Returns nothing on
// failure; with kDbfMemoMissing the table is returned and usable.
std::unique_ptr<DbfTable> dbfOpen(const std::string& path, int& status);
// Writes header and descriptors of a described table with no records and
// computes the record and header length. The file stays open unless
// closeAfterwards.
int dbfCreate(DbfTable& table, bool closeAfterwards);
// Appends recordLength() bytes and updates the header on the disk.
int dbfAppendRecord(DbfTable& table, const char* record);
// Appends `count` records lying one after the other, in one write, and
// updates the header; the file stays open. For a table written beside its
// final name, where one flush at the end puts everything on the disk.
int dbfAppendRecords(DbfTable& table, const char* records, uint32_t count);
// Rewrites a dirty header and puts the file on the disk.
int dbfFlush(DbfTable& table);
// Reads record `number` (from 0) into `record`, which holds recordLength()
// bytes; kDbfRefused when it is marked deleted (the buffer holds it all the same).
int dbfReadRecord(DbfTable& table, int32_t number, char* record);
// Reads up to `count` records from record `first` on into `records`, which
// holds count * recordLength() bytes, in one read: the number of whole
// records read (fewer where the file ends early), or kDbfReadFailed. Deleted
// records are read like the others; their first byte is "*".
int32_t dbfReadRecords(DbfTable& table, uint32_t first, uint32_t count, char* records);
// Converts `value` for field `index` and stores it in the record buffer;
// a refused value leaves the buffer unchanged.
int dbfPutField(const DbfTable& table, char* record, const char* value, int index);
// The first known field of that name, letter case aside, or kDbfRefused.
int dbfFieldIndex(const DbfTable& table, const std::string& name);
// Offset of field `index` inside a record; 0 for an unknown index.
int dbfFieldOffset(const DbfTable& table, int index);
// Rewrites a dirty header and closes the files; the description is cleared.
int dbfClose(DbfTable* table);
// The same for a table from dbfOpen, which is released.
int dbfClose(std::unique_ptr<DbfTable>& table);

} // namespace ldg
