/*
 * Moves the print settings, field by field, between a settings record and one working copy shared
 * by the whole process. Changes to that copy reach a record when `copyInto` runs.
 */
#include "state/core/PrintOptions.h"

#include "state/core/ProgramSettings.h"

#include <algorithm>
#include <cstring>

namespace ldg {

void PrintOptions::copyFrom(const ProgramSettings& s)
{
    fontName.assign(s.printFontName, strnlen(s.printFontName, 31));
    fontSize = s.printFontSize;
    leftMargin = s.printLeftMargin;
    topMargin = s.printTopMargin;
    printableLength = s.printableLength;
    lineSpacing = s.printLineSpacing;
    copies = s.copies;
    printAccount = s.printAccount;
}

void PrintOptions::copyInto(ProgramSettings& s) const
{
    // Clearing first leaves no tail of a longer name: "Arial" copied over "Courier New" would
    // otherwise read "Arialer New".
    std::memset(s.printFontName, 0, sizeof s.printFontName);
    std::memcpy(s.printFontName, fontName.data(), std::min<std::size_t>(fontName.size(), 31));
    s.printFontSize = fontSize;
    s.printLeftMargin = leftMargin;
    s.printTopMargin = topMargin;
    s.printableLength = printableLength;
    s.printLineSpacing = lineSpacing;
    s.copies = copies;
    s.printAccount = printAccount;
}

PrintOptions& printOptions()
{
    static PrintOptions options;
    return options;
}

} // namespace ldg
