/*
 * Turns one open-item record into the texts of a list row with their x positions. layout() formats
 * its numbers through formatInto(), whose member buffer carries bytes from one call to the next,
 * so the order of the formatting calls affects where the VAT rate lands.
 */
#include "openitems/core/OpenItemRows.h"

#include "openitems/core/OpenItem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ldg {

OpenItemRows::OpenItemRows(std::function<int(const std::string&)> measure, int unit)
    : m_measure(std::move(measure)), m_unit(unit)
{
}

std::string OpenItemRows::formatInto(const char* format, float value, char decimal)
{
    // The buffer keeps what earlier, longer texts left behind its zero.
    char fresh[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(fresh, sizeof fresh, format, static_cast<double>(value));
#pragma GCC diagnostic pop
    // At most 15 characters are kept, leaving the last byte for the zero. Bytes behind that zero
    // are deliberately not cleared.
    const std::size_t n = length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), 15);
    std::memcpy(m_buffer, fresh, n);
    m_buffer[n] = '\0';
    for (std::size_t i = 0; i < n; ++i)
        if (m_buffer[i] == '.')
            m_buffer[i] = decimal;
    return std::string(m_buffer, n);
}

OpenItemRow OpenItemRows::layout(const OpenItem& item, const OpenItem* previous, bool showZeroAmounts,
                                 bool groupLines, char decimal)
{
    const int u = m_unit;
    OpenItemRow row;
    row.texts.push_back({std::string(item.bookingDate, strnlen(item.bookingDate, 10)), u});
    row.texts.push_back({std::string(item.bookingText, strnlen(item.bookingText, sizeof item.bookingText)), 12 * u});

    const float amount = item.amount;
    const float shown = amount > 0.0f ? amount : float(item.paidAmount);
    std::string text = formatInto("%10.2f", shown, decimal).substr(0, 10);
    row.texts.push_back({text, 62 * u - m_measure(text)});
    // Records with a zero amount get neither an open amount nor a VAT rate.
    if (amount != 0.0f) {
        const std::string open = formatInto("%10.2f", amount - float(item.paidAmount), decimal);
        row.texts.push_back({open.substr(0, 10), 72 * u - m_measure(open)});
        const float vat = item.vatRate;
        if (vat != 0.0f || showZeroAmounts) {
            const std::string rate = formatInto("%5.2f", vat, decimal);
            // After an open amount "   1234.50" the rate "19.00" overwrites bytes 0 to 4 and puts
            // a zero at 5; bytes 6 to 9 still hold "4.50". All ten are measured, so clearing the
            // buffer would shift the column.
            row.texts.push_back({rate, 82 * u - m_measure(std::string(m_buffer, 10))});
        }
    }
    row.texts.push_back({std::string(item.account, strnlen(item.account, sizeof item.account)), 79 * u});
    // The list's first row has no record above it and so never gets a line.
    row.groupLineAbove =
        groupLines && previous != nullptr && uint32_t(previous->itemNumber) != uint32_t(item.itemNumber);
    return row;
}

} // namespace ldg
