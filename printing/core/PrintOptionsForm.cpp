/*
 * Turns print options into dialog texts and reads the edited texts back. fieldsFrom fills the
 * fields, accept writes them into the same options, and both use the decimal separator they are
 * given.
 */
#include "printing/core/PrintOptionsForm.h"

#include "common/core/AmountText.h"
#include "common/core/NumberParsing.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"

#include <cstdlib>

namespace ldg {
namespace {

// Rounds to one decimal, so a stored 1.27 is shown as 1.3 and becomes 1.3 when the dialog is
// accepted unchanged.
std::string oneDecimal(float value, char decimal)
{
    return formatAmountWith("%.1f", value, decimal);
}

float readValue(const std::string& field, char decimal)
{
    // Cuts before parsing: "12345,678" is read as "12345,6".
    std::string text = field.substr(0, kPrintOptionFieldLength);
    bool ok = false;
    const long double value = parseDecimal(text, ok, decimal);
    return ok ? static_cast<float>(value) : 0.0f;
}

} // namespace

PrintOptionsFields PrintOptionsForm::fieldsFrom(PrintOptions& options, char decimal)
{
    // Repaired in the options themselves, so the correction stays even if accept is never called.
    if (options.copies <= 0)
        options.copies = 1;
    PrintOptionsFields f;
    f.leftMargin = oneDecimal(options.leftMargin, decimal);
    f.topMargin = oneDecimal(options.topMargin, decimal);
    f.printableLength = oneDecimal(options.printableLength, decimal);
    f.lineSpacing = oneDecimal(options.lineSpacing, decimal);
    f.copies = std::to_string(options.copies);
    f.printAccount = options.printAccount != 0;
    f.fontName = options.fontName;
    f.fontSize = std::to_string(options.fontSize);
    return f;
}

int PrintOptionsForm::accept(PrintOptions& options, const PrintOptionsFields& f, char decimal)
{
    const std::string copiesText = f.copies.substr(0, kPrintOptionFieldLength);
    // Must stay ahead of every assignment, since a refusal leaves the options untouched.
    if (integerBeyond16Bits(copiesText))
        return str::TooManyCopies;
    if (!f.fontSize.empty())
        options.fontSize = static_cast<int16_t>(std::atoi(f.fontSize.c_str()));
    // Keeps at most 31 characters of the name.
    if (!f.fontName.empty())
        options.fontName = f.fontName.substr(0, 31);
    options.leftMargin = readValue(f.leftMargin, decimal);
    options.topMargin = readValue(f.topMargin, decimal);
    options.printableLength = readValue(f.printableLength, decimal);
    options.lineSpacing = readValue(f.lineSpacing, decimal);
    bool ok = false;
    const int16_t copies = parseInteger(copiesText, ok);
    // "0", "-3" and unreadable text all give 1.
    options.copies = ok && copies >= 1 ? copies : int16_t{1};
    // Also catches unreadable text, which readValue has turned into 0.
    if (options.lineSpacing <= 0.0f)
        options.lineSpacing = 1.0f;
    options.printAccount = f.printAccount ? 1 : 0;
    return 0;
}

} // namespace ldg
