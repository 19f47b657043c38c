// VoucherSearch: finding vouchers by date, number, text, amounts and account,
// all criteria together (AND) or any of them (OR). The criteria, the mode and
// the index of the last hit live for the whole run, so F3 repeats the search
// after the last hit; closing or changing the year resets nothing.
#pragma once

#include "year/core/Voucher.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ldg {

class VoucherList;

struct SearchState {
    Voucher criteria{};   // only date, number, text, income, expense, account
    int16_t searchHit = -1; // index of the last hit, -1 for none
    bool andMode = true;
};

SearchState& searchState();

struct SearchFields {
    std::string date;    // 115
    std::string number;  // 110
    std::string text;    // 111
    std::string income;  // 112
    std::string expense; // 113
    std::optional<std::string> account; // selected entry of list 99
    bool andMode = true; // radio button 10
};

// The search button: sets the criteria from the fields. Returns 17 when no
// criterion was given (the dialog stays open); otherwise searches from the
// first voucher and returns 0.
int startSearch(SearchState& state, const SearchFields& fields, const VoucherList& list,
                char decimal);

// Moves searchHit to the next matching voucher after the last hit, or -1.
void FindNextVoucher(SearchState& state, const VoucherList& list);

// True when the voucher is a hit for the criteria in the given mode.
bool matchesCriteria(const Voucher& criteria, bool andMode, const Voucher& voucher);

} // namespace ldg
