// PageHeader: the texts of the four header lines that open every printed
// page: the user's address on the left, print date, currency and tax number
// on the right. Texts are Windows-1252.
#pragma once

#include <array>
#include <string>

namespace ldg {

struct ProgramSettings;

struct HeaderLine {
    std::string left;       // drawn at L
    std::string label;      // empty when the line has no right part
    std::string reference;  // the label starts where this text would start if it ended at R
    std::string value;      // ends at R
};

using HeaderLines = std::array<HeaderLine, 4>;

// The lines from the user fields of `settings`, with `today` (the date with
// the Windows separator) and `currency` (the Windows currency text).
HeaderLines headerLines(const ProgramSettings& settings, const std::string& today,
                        const std::string& currency);

} // namespace ldg
