// Reading and writing ldg.in: one ProgramSettings record, scrambled whole.
#pragma once

#include <string>

namespace ldg {

struct ProgramSettings;
struct PrintOptions;

// The largest font size and print length ldg.in holds: what the print
// dialog offers and reads.
inline constexpr int kMaxPrintFontSize = 72;
inline constexpr float kMaxPrintValue = 9999999.0f;

// Clears the record, reads and unscrambles ldg.in and copies the print
// options out. Returns 1, or 4 when the file cannot be opened: the record
// then stays zero but for one print copy, and `print` keeps its defaults.
// A short file, or values the program never writes (a text without its
// end, a flag other than 0 or 1, a NaN or out-of-range print value), are
// set to their defaults and give kStatusSettingsRepaired.
int loadSettings(ProgramSettings& settings, PrintOptions& print, const std::string& path);

// Copies the print options in, upgrades a password of the older form to its
// hash, and writes the record scrambled. Returns 1, or 3 when the file cannot
// be written; the previous ldg.in then stays whole. The record in memory is
// plain afterwards in either case.
int saveSettings(ProgramSettings& settings, const PrintOptions& print,
                 const std::string& path);

} // namespace ldg
