// AccountFile: ldg.gr, the account names as 74-byte records (a zero-ended
// Windows-1252 name, zeros after it), no header. Names are neither unique nor
// ordered in the file; every list box that shows them sorts them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ldg {

inline constexpr std::size_t kAccountRecordSize = 74;
// What the new-account dialog accepts; the voucher's account field holds 49.
inline constexpr std::size_t kAccountNameMax = 46;

std::string accountFilePath();

// The names in file order, or nothing when the file cannot be opened
// (message 115). A last record shorter than 74 bytes is read over what the
// record before it left in the buffer, as the program always did.
std::optional<std::vector<std::string>> readAccountFile(const std::string& path);

// Writes the names in the given order. False when the file cannot be
// written (message 116); the previous file then stays whole.
bool writeAccountFile(const std::string& path, const std::vector<std::string>& names);

} // namespace ldg
