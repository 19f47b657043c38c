// VoucherForm: what the voucher entry and change dialogs do on OK, without
// the dialog: thirteen checks in a fixed order, the first failure names its
// message and the field to correct; on success a new voucher is built from
// the fields alone, inserted at its ordered place, and in change mode the old
// one is removed.
#pragma once

#include "resources/ldg/LdgIds.h"

#include <optional>
#include <string>
#include <vector>

namespace ldg {

struct Voucher;
struct VoucherNode;
class YearData;

// Ours: a year holds at most 32767 vouchers; entering one more is refused.
inline constexpr int kMessageYearFull = str::YearFull;

struct VoucherFields {
    std::string date;    // 115
    std::string number;  // 110
    std::string text;    // 111
    std::string income;  // 112
    std::string expense; // 113
    std::string vat;     // 114
    std::optional<std::string> account; // selected entry of list 99
};

struct VoucherVerdict {
    int messageId = 0;          // 0: stored
    int focusControl = 0;       // the field to correct, 0 to leave the focus
    bool closeDialog = false;   // memory exhausted
    VoucherNode* stored = nullptr;
};

class VoucherForm {
public:
    // Runs the checks and stores the voucher. `oldVoucher` is the voucher
    // being changed, nullptr for a new one. The date field is rewritten when
    // a two-digit year was completed. Sets the year-modified flag on success.
    static VoucherVerdict store(YearData& year, VoucherFields& fields, VoucherNode* oldVoucher,
                                char decimal, char dateSeparator);

    // The fields of the change dialog: texts without surrounding blanks and
    // tabs, amounts as "%-.2f" with the Windows decimal separator.
    static VoucherFields fieldsFrom(const Voucher& voucher, char decimal);

    // The number proposed for the next voucher: count + 1, unpadded.
    static std::string nextNumber(const YearData& year);

    // The first entry that matches the account over the entry's own length
    // (an entry equal to the beginning of the account matches too), or -1.
    static int matchingAccount(const std::vector<std::string>& entries, const std::string& account);
};

} // namespace ldg
