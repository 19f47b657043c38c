// CashBookRows: what one row of the cash book shows and where, in units u
// of the list font (the width of "a"): date at u, number right-aligned at
// 14u, text at 15u, income at 65u, expense at 75u, VAT at 85u, account at
// 82u. Amounts go through one 16-byte formatting buffer shared by every row,
// as the program always did: the VAT column is placed by measuring ten
// bytes of that buffer, which still hold the tail of the last amount.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ldg {

struct Voucher;

struct CashBookOptions {
    bool showZeroAmounts = false;
    bool expensesInRed = false;
    bool monthLines = false;
};

struct RowText {
    std::string text; // Windows-1252
    int x = 0;
    bool red = false;
};

struct RowLayout {
    std::vector<RowText> texts;
    bool monthLineAbove = false; // from u to the client width less u
};

class CashBookRows {
public:
    // `measure` gives the pixel extent of bytes in the list font (a zero
    // byte included, as the window measures it).
    CashBookRows(std::function<int(const std::string&)> measure, int unit);

    RowLayout layout(const Voucher& voucher, const Voucher* previous, const CashBookOptions& options,
                     char decimal);

private:
    std::string formatInto(const char* format, float value, char decimal);

    std::function<int(const std::string&)> m_measure;
    int m_unit;
    char m_buffer[16] = {};
};

} // namespace ldg
