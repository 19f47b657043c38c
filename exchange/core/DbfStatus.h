// Status codes of the dBase table access. The callers map them to messages;
// every failure is negative except the short read of open.
#pragma once

namespace ldg {

inline constexpr int kDbfOk = 1;
inline constexpr int kDbfShortHeader = 0;      // open: the start of the file is incomplete
inline constexpr int kDbfCannotOpen = -1;      // open, or the reopen after an append
inline constexpr int kDbfReadFailed = -2;      // read: seek, read or record number
inline constexpr int kDbfWriteFailed = -3;     // create, append, header rewrite
inline constexpr int kDbfHeaderSeekFailed = -4;
inline constexpr int kDbfCloseFailed = -5;
inline constexpr int kDbfNotDbase3 = -6;       // open: version byte or field type
inline constexpr int kDbfOutOfMemory = -7;
inline constexpr int kDbfEndSeekFailed = -8;   // append
inline constexpr int kDbfRecordTooLong = -9;   // open: record length above 8192
inline constexpr int kDbfRefused = -10;        // see the operations
inline constexpr int kDbfTableFull = -15;      // append: 2^31 - 1 records
inline constexpr int kDbfMemoCloseFailed = -19;
inline constexpr int kDbfMemoMissing = -21;    // open: the table is usable all the same
inline constexpr int kDbfNoValue = -23;        // put-field: no buffer or no value
inline constexpr int kDbfAppendCloseFailed = -99;

} // namespace ldg
