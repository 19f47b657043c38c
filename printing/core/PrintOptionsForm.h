// PrintOptionsForm: what the print options dialog shows and takes back,
// without the dialog. An unreadable margin, length or spacing counts as 0 (a
// spacing of 0 or less as 1), an unreadable or too small number of copies as
// 1. Only more copies than 16 bits hold are refused, as the count would wrap.
#pragma once

#include <string>

namespace ldg {

struct PrintOptions;

struct PrintOptionsFields {
    std::string leftMargin;      // 107
    std::string topMargin;       // 109
    std::string printableLength; // 110
    std::string lineSpacing;     // 113
    std::string copies;          // 111
    bool printAccount = false;   // 112
    std::string fontName;        // selected entry of list 2834; empty: none
    std::string fontSize;        // selected entry of list 2835; empty: none
};

// What the edit fields hold at most; more is never read.
inline constexpr int kPrintOptionFieldLength = 7;
inline constexpr int kSmallestFontSize = 4;
inline constexpr int kLargestFontSize = 72;

class PrintOptionsForm {
public:
    // The values with "%.1f" and the Windows decimal separator; copies of 0
    // or less become 1 in the options too.
    static PrintOptionsFields fieldsFrom(PrintOptions& options, char decimal);
    // Takes the fields over and returns 0, or refuses a number of copies
    // above 32767 with its message and changes nothing. A font or size that
    // is not chosen keeps the current one.
    static int accept(PrintOptions& options, const PrintOptionsFields& fields, char decimal);
};

} // namespace ldg
