/*
 * Searches the open-item list forward for records that match the stored criteria.
 * startOpenItemSearch fills the shared state and looks for the first hit; findNextOpenItem then
 * continues from the position kept there. The criteria sit in an OpenItem of their own, where an
 * empty text or a zero amount means that the field is not asked for.
 */
#include "openitems/core/OpenItemSearch.h"

#include "common/core/FixedField.h"
#include "common/core/NumberParsing.h"
#include "common/core/TextFields.h"
#include "openitems/core/OpenItemList.h"
#include "resources/ldg/LdgIds.h"

#include <cstring>

namespace ldg {
namespace {

// Only a to z are folded, by the fixed distance of 32 ('a' 97 to 'A' 65); umlauts must match
// exactly.
char foldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The field begins with the criterion, ASCII letters compared without case.
template <std::size_t N>
bool beginsWith(const char (&field)[N], const char (&criterion)[N])
{
    const std::size_t n = strnlen(criterion, N);
    if (strnlen(field, N) < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (foldAscii(field[i]) != foldAscii(criterion[i]))
            return false;
    return true;
}

} // namespace

OpenItemSearchState& openItemSearchState()
{
    // One object for the whole run, shared by every caller.
    static OpenItemSearchState state;
    return state;
}

bool matchesOpenItem(const OpenItem& c, bool andMode, const OpenItem& item)
{
    // Tested in this order; OR mode stops at the first match.
    const bool given[4] = {c.bookingDate[0] != '\0', c.bookingText[0] != '\0', float(c.amount) != 0.0f,
                           c.account[0] != '\0'};
    auto test = [&](int k) {
        switch (k) {
        case 0: return beginsWith(item.bookingDate, c.bookingDate);
        case 1: return beginsWith(item.bookingText, c.bookingText);
        // Exact comparison works for typed amounts because the criterion was itself converted to
        // float.
        case 2: return float(item.amount) == float(c.amount);
        default: return beginsWith(item.account, c.account);
        }
    };
    for (int k = 0; k < 4; ++k) {
        if (!given[k])
            continue;
        const bool hit = test(k);
        if (andMode && !hit)
            return false;
        if (!andMode && hit)
            return true;
    }
    // Reached in AND mode when no criterion failed, in OR mode when none matched. With no criteria
    // at all AND mode would accept every record, which is why startOpenItemSearch turns that case
    // away.
    return andMode;
}

void findNextOpenItem(OpenItemSearchState& state, const OpenItemList& list)
{
    // After a hit at 4 the search goes on at 5; with -1 it begins at the first record.
    int position = state.searchHit >= 0 ? state.searchHit + 1 : 0;
    const OpenItemNode* node = list.openItemAt(position);
    // Positions above 32767 would not fit the int16_t that stores the hit.
    for (; node != nullptr && position <= 32767; node = node->next, ++position) {
        if (matchesOpenItem(state.criteria, state.andMode, node->item)) {
            state.searchHit = static_cast<int16_t>(position);
            return;
        }
    }
    state.searchHit = -1;
}

int startOpenItemSearch(OpenItemSearchState& state, const OpenItemSearchFields& f, const OpenItemList& list,
                        char decimal)
{
    OpenItem& c = state.criteria;
    // Clears the previous search, and lets the check below recognise an entry without criteria by
    // its zero bytes.
    std::memset(&c, 0, sizeof c);
    storeField(c.bookingDate, f.date, 10);
    storeField(c.bookingText, f.text, 40);
    if (!f.amount.empty()) {
        bool ok = false;
        std::string text = f.amount;
        const auto amount = static_cast<float>(parseDecimal(text, ok, decimal));
        // A text that does not convert, or a zero, is no criterion.
        c.amount = ok && amount != 0.0f ? amount : 0.0f;
    }
    if (f.account)
        storeField(c.account, *f.account, 47);
    if (isAllZero(&c, sizeof c))
        return str::NoSearchCriteria;
    state.andMode = f.andMode;
    state.searchHit = -1;
    // A search without a hit also returns 0; callers have to look at searchHit.
    findNextOpenItem(state, list);
    return 0;
}

} // namespace ldg
