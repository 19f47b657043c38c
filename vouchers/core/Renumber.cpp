#include "vouchers/core/Renumber.h"

#include "common/core/NumberParsing.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <cstdio>
#include <cstring>

namespace ldg {
namespace {

// A field read with at most five characters as a signed 16-bit number;
// what does not read as one counts as 0.
int readField(const std::string& text)
{
    bool ok = false;
    int16_t value = parseInteger(text.substr(0, 5), ok);
    return ok ? value : 0;
}

} // namespace

RenumberFields renumberDefaults(const YearData& year)
{
    RenumberFields f;
    f.end = std::to_string(year.vouchers().voucherCount());
    return f;
}

RenumberResult renumber(YearData& year, const RenumberFields& fields)
{
    const int start = readField(fields.start);
    const int end = readField(fields.end);
    const int first = readField(fields.first);
    int step = readField(fields.step);
    if (step <= 0)
        step = 1;

    VoucherList& list = year.vouchers();
    VoucherNode* node = list.head();
    int position = 1;
    while (node && position < start) {
        node = node->next;
        ++position;
    }
    // How many vouchers the run covers, to check its last number first.
    int count = 0;
    for (VoucherNode* v = node; v && position + count <= end; v = v->next)
        ++count;
    if (count == 0)
        return {};
    long last = static_cast<long>(first) + static_cast<long>(count - 1) * step;
    if (first < 1 || last > 32767) {
        const int focus = first < 1 ? ctl::renumber::First : ctl::renumber::Step;
        return {RenumberResult::Outcome::Refused, kMessageRenumberRange, focus, 0};
    }

    int number = first;
    for (int i = 0; i < count; ++i, node = node->next, number += step) {
        char text[16];
        std::snprintf(text, sizeof text, "%5d", number); // 1-32767: five characters
        std::memcpy(node->voucher.voucherNumber, text, 6);
        list.makeSortKey(node);
    }
    year.setModified(true);
    return {RenumberResult::Outcome::Renumbered, 0, 0, count};
}

} // namespace ldg
