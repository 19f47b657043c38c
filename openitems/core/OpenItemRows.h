// OpenItemRows: what one row of the open-items window shows and where, in
// units u of the list font (the width of "a"): date at u, text at 12u, the
// amount (a payment's own amount for a partial payment) right-aligned at
// 62u, the open amount at 72u, the VAT rate at 82u and the account at 79u.
// Amounts go through one 16-byte formatting buffer shared by every row; the
// VAT column is placed by measuring ten bytes of that buffer, which still
// hold the tail of the amount formatted before it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ldg {

struct OpenItem;

struct OpenItemRowText {
    std::string text; // Windows-1252
    int x = 0;
};

struct OpenItemRow {
    std::vector<OpenItemRowText> texts;
    bool groupLineAbove = false; // from u to the client width less u
};

class OpenItemRows {
public:
    // `measure` gives the pixel extent of bytes in the list font (a zero
    // byte included, as the window measures it).
    OpenItemRows(std::function<int(const std::string&)> measure, int unit);

    // `previous` is the record above, nullptr for the list's first.
    OpenItemRow layout(const OpenItem& item, const OpenItem* previous, bool showZeroAmounts, bool groupLines,
                       char decimal);

private:
    std::string formatInto(const char* format, float value, char decimal);

    std::function<int(const std::string&)> m_measure;
    int m_unit;
    char m_buffer[16] = {};
};

} // namespace ldg
