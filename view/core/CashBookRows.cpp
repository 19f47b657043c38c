/*
 * Turns a voucher into texts with x positions and a colour flag, without drawing anything itself.
 * layout collects the columns from left to right and sends the numeric ones through formatInto,
 * which writes to a buffer that outlives the call. That makes the order of calls part of the
 * result: the place of the VAT text depends on which amounts were formatted before it, in this row
 * or an earlier one. Rows of one paint therefore belong to one object, laid out from top to
 * bottom.
 */
#include "view/core/CashBookRows.h"

#include "year/core/Voucher.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ldg {

CashBookRows::CashBookRows(std::function<int(const std::string&)> measure, int unit)
    : m_measure(std::move(measure)), m_unit(unit)
{
}

std::string CashBookRows::formatInto(const char* format, float value, char decimal)
{
    // The buffer keeps what earlier, longer texts left behind its zero.
    char fresh[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int length = std::snprintf(fresh, sizeof fresh, format, static_cast<double>(value));
#pragma GCC diagnostic pop
    // At most 15 characters are kept, leaving room for the zero in the 16-byte buffer; a failed
    // format gives an empty text. Only n + 1 bytes are overwritten.
    std::size_t n = length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), 15);
    std::memcpy(m_buffer, fresh, n);
    m_buffer[n] = '\0';
    for (std::size_t i = 0; i < n; ++i) {
        if (m_buffer[i] == '.')
            m_buffer[i] = decimal;
    }
    return std::string(m_buffer, n);
}

RowLayout CashBookRows::layout(const Voucher& v, const Voucher* previous,
                               const CashBookOptions& options, char decimal)
{
    const int u = m_unit;
    RowLayout row;
    // Five bytes of the date are shown, so "24.12.1993" appears as "24.12".
    row.texts.push_back({std::string(v.bookingDate, strnlen(v.bookingDate, 5)), u, false});

    // The width is taken from the whole field, with the zero and whatever follows it, while the
    // drawn text ends at the zero.
    std::string numberField(v.voucherNumber, sizeof v.voucherNumber);
    row.texts.push_back({std::string(v.voucherNumber, strnlen(v.voucherNumber, sizeof v.voucherNumber)),
                         14 * u - m_measure(numberField), false});

    row.texts.push_back({std::string(v.bookingText, strnlen(v.bookingText, sizeof v.bookingText)),
                         15 * u, false});

    auto amount = [&](float value, int rightEdge, bool red) {
        std::string text = formatInto("%10.2f", value, decimal).substr(0, 10);
        row.texts.push_back({text, rightEdge - m_measure(text), red});
    };
    const float income = v.income;
    const float expense = v.expense;
    const float vat = v.vatRate;
    if (income != 0.0f || options.showZeroAmounts)
        amount(income, 65 * u, false);
    if (expense != 0.0f || options.showZeroAmounts)
        amount(expense, 75 * u, options.expensesInRed);
    if (vat != 0.0f || options.showZeroAmounts) {
        std::string text = formatInto("%5.2f", vat, decimal);
        // After an income of 1234.50 the buffer holds "   1234.50"; a VAT rate of 19 then
        // overwrites only the first six bytes with "19.00" and a zero. The ten bytes measured are
        // "19.00", the zero and the leftover "4.50", so the column shifts with the last amount.
        std::string measured(m_buffer, 10);
        row.texts.push_back({text, 85 * u - m_measure(measured), false});
    }

    row.texts.push_back({std::string(v.account, strnlen(v.account, sizeof v.account)), 82 * u, false});
    // The first voucher has no predecessor and gets no line.
    row.monthLineAbove = options.monthLines && previous &&
                         static_cast<int16_t>(previous->month) != static_cast<int16_t>(v.month);
    return row;
}

} // namespace ldg
