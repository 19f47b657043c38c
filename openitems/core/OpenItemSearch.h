// OpenItemSearch: finding records of the open-item list by date, text,
// amount and account, all given criteria together (AND) or any of them
// (OR). The criteria, the mode and the position of the last hit live for the
// whole run, so F3 continues after the last hit, also after the window was
// closed and opened again.
#pragma once

#include "openitems/core/OpenItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ldg {

class OpenItemList;

struct OpenItemSearchState {
    OpenItem criteria{};    // only bookingDate, bookingText, amount, account
    int16_t searchHit = -1; // position of the last hit, -1 for none
    bool andMode = true;
};

OpenItemSearchState& openItemSearchState();

// Fields of dialog 31 as typed.
struct OpenItemSearchFields {
    std::string date;                   // 103
    std::string text;                   // 111
    std::string amount;                 // 112
    std::optional<std::string> account; // selected entry of list 99
    bool andMode = true;                // radio button 10
};

// The search button: sets the criteria. Returns message 17 when none was
// given (the dialog stays open); otherwise searches from the first record
// and returns 0.
int startOpenItemSearch(OpenItemSearchState& state, const OpenItemSearchFields& fields, const OpenItemList& list,
                        char decimal);

// Moves searchHit to the next matching record after the last hit, or -1.
void findNextOpenItem(OpenItemSearchState& state, const OpenItemList& list);

// Whether the record is a hit for the criteria in the given mode.
bool matchesOpenItem(const OpenItem& criteria, bool andMode, const OpenItem& item);

} // namespace ldg
