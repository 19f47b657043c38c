// Renumbering a range of vouchers (positions counted from 1 in list order)
// with consecutive numbers. Vouchers keep their places; numbers and keys
// change. A number must fit the five characters of the field and be a valid
// voucher number (1-32767): a run that would leave that range is refused
// before anything is written.
#pragma once

#include "resources/ldg/LdgIds.h"

#include <string>

namespace ldg {

class YearData;

// Ours: the run of new numbers leaves 1-32767.
inline constexpr int kMessageRenumberRange = str::RenumberRange;

struct RenumberFields {
    std::string start = "1";  // 102, position
    std::string end;          // 103, position
    std::string first = "1";  // 116, number
    std::string step = "1";   // 104
};

struct RenumberResult {
    enum class Outcome { Renumbered, Nothing, Refused };
    Outcome outcome = Outcome::Nothing;
    int messageId = 0;
    int focusControl = 0;
    int count = 0;
};

// Initial fields: all vouchers from number 1 on.
RenumberFields renumberDefaults(const YearData& year);
RenumberResult renumber(YearData& year, const RenumberFields& fields);

} // namespace ldg
