/*
 * Fills a SearchState from the dialog's fields and walks the voucher list for the next hit.
 * startSearch sets the criteria, rewinds the hit and calls FindNextVoucher, which puts each
 * voucher to matchesCriteria and leaves the index of the hit in the state. Later calls of
 * FindNextVoucher with the same state go on behind that hit. An empty text or a zero amount means
 * "not asked for", so vouchers cannot be searched for an amount of zero.
 */
#include "view/core/VoucherSearch.h"

#include "common/core/FixedField.h"
#include "common/core/NumberParsing.h"
#include "common/core/TextFields.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

#include <algorithm>
#include <cstring>

namespace ldg {
namespace {

// Only a to z are folded; umlauts and other bytes above ASCII have to match exactly.
char foldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The field begins with the criterion, ASCII letters compared without case.
template <std::size_t N>
bool prefixMatch(const char (&field)[N], const char (&criterion)[N])
{
    // Both lengths are bounded by N because a full field may lack its zero. An empty criterion
    // would match every field, which is why matchesCriteria skips unset ones.
    std::size_t n = strnlen(criterion, N);
    if (strnlen(field, N) < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (foldAscii(field[i]) != foldAscii(criterion[i]))
            return false;
    }
    return true;
}

} // namespace

SearchState& searchState()
{
    static SearchState state;
    return state;
}

bool matchesCriteria(const Voucher& c, bool andMode, const Voucher& v)
{
    // Tested in this order; OR mode stops at the first match.
    const bool set[6] = {c.bookingDate[0] != '\0', c.voucherNumber[0] != '\0',
                         c.bookingText[0] != '\0', static_cast<float>(c.income) != 0.0f,
                         static_cast<float>(c.expense) != 0.0f, c.account[0] != '\0'};
    auto test = [&](int k) {
        switch (k) {
        case 0: return prefixMatch(v.bookingDate, c.bookingDate);
        case 1: return prefixMatch(v.voucherNumber, c.voucherNumber);
        case 2: return prefixMatch(v.bookingText, c.bookingText);
        // Amounts must be equal exactly, with both sides read as float. startSearch narrows the
        // parsed number for this reason: 0.1 as a double would not equal 0.1 as a float.
        case 3: return static_cast<float>(v.income) == static_cast<float>(c.income);
        case 4: return static_cast<float>(v.expense) == static_cast<float>(c.expense);
        default: return prefixMatch(v.account, c.account);
        }
    };
    for (int k = 0; k < 6; ++k) {
        if (!set[k])
            continue;
        bool hit = test(k);
        if (andMode && !hit)
            return false;
        if (!andMode && hit)
            return true;
    }
    // Getting here means no miss in AND mode and no hit in OR mode. With nothing set, AND would
    // accept every voucher; startSearch refuses such criteria.
    return andMode;
}

void FindNextVoucher(SearchState& state, const VoucherList& list)
{
    const VoucherNode* node = list.head();
    int index = 0;
    // Steps past the last hit: with searchHit 2 the loop leaves nodes 0, 1 and 2 behind and ends
    // at index 3. If the list ends first, there is no further hit.
    if (state.searchHit >= 0) {
        while (node && index <= state.searchHit) {
            node = node->next;
            ++index;
        }
        if (!node) {
            state.searchHit = -1;
            return;
        }
    }
    // The comparison runs from the left, so the number has to be right-aligned in five places:
    // "12" becomes "   12" and does not find "  120".
    if (state.criteria.voucherNumber[0] != '\0') {
        std::string number(state.criteria.voucherNumber, strnlen(state.criteria.voucherNumber, 6));
        padLeft(number, 5, ' ');
        storeField(state.criteria.voucherNumber, number, 5);
    }
    for (; node; node = node->next, ++index) {
        if (matchesCriteria(state.criteria, state.andMode, node->voucher)) {
            state.searchHit = static_cast<int16_t>(index);
            return;
        }
    }
    state.searchHit = -1;
}

int startSearch(SearchState& state, const SearchFields& f, const VoucherList& list, char decimal)
{
    Voucher& c = state.criteria;
    // The whole record is cleared, not just the fields set below, because isAllZero later looks at
    // every byte of it.
    std::memset(&c, 0, sizeof c);
    storeField(c.bookingDate, f.date, 10);
    std::string number = f.number.substr(0, 5);
    // An empty number stays empty; padded, its five blanks would count as a criterion.
    if (!number.empty())
        padLeft(number, 5, ' ');
    storeField(c.voucherNumber, number, 5);
    storeField(c.bookingText, f.text, 40);
    bool ok = false;
    if (!f.income.empty()) {
        std::string text = f.income;
        c.income = static_cast<float>(parseDecimal(text, ok, decimal));
    }
    if (!f.expense.empty()) {
        std::string text = f.expense;
        c.expense = static_cast<float>(parseDecimal(text, ok, decimal));
    }
    // A negative zero is no criterion either.
    if (static_cast<float>(c.income) == 0.0f)
        c.income = 0.0f;
    // -0.0f equals zero but has its sign bit set, which the byte check below would take for a
    // criterion.
    if (static_cast<float>(c.expense) == 0.0f)
        c.expense = 0.0f;
    if (f.account)
        storeField(c.account, *f.account, 49);
    if (isAllZero(&c, sizeof c))
        return str::NoSearchCriteria;
    state.andMode = f.andMode;
    state.searchHit = -1;
    // The -1 set before makes this start at the head of the list. The return value 0 only says
    // that a search ran; whether it found something is in searchHit.
    FindNextVoucher(state, list);
    return 0;
}

} // namespace ldg
