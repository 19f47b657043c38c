/*
 * Changes the year's vouchers and opening balance while watching the cash balance: a removal is
 * carried out and then reported, whereas an opening balance is tested before it is written.
 */
#include "vouchers/core/YearAmounts.h"

#include "common/core/AmountText.h"
#include "common/core/NumberParsing.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"


namespace ldg {
bool removeVoucherAt(YearData& year, int position, bool& negative)
{
    negative = false;
    VoucherNode* node = year.vouchers().at(position);
    if (!node)
        return false;
    year.vouchers().unlinkVoucher(node);
    year.setModified(true);
    // Read after the unlink, so it is the balance without the removed voucher.
    negative = year.cashBalance() < 0.0f;
    return true;
}

std::string openingBalanceText(const YearData& year, char decimal)
{
    return formatAmountWith("%.2f", year.header().openingBalance, decimal);
}

int setOpeningBalance(YearData& year, const std::string& text, char decimal)
{
    std::string typed = text;
    bool ok = false;
    float value = static_cast<float>(parseDecimal(typed, ok, decimal));
    if (!ok)
        return str::InvalidValue;
    float current = year.header().openingBalance;
    // Swaps the old opening balance for the new one: opening 100, cash balance 40 and typed 50
    // give 50 + 40 - 100 = -10, refused.
    if (static_cast<float>(static_cast<double>(value) + year.cashBalance() - current) < 0.0f)
        return str::BalanceWouldBeNegative;
    if (value != current) {
        year.header().openingBalance = value;
        year.setModified(true);
    }
    return 0;
}

std::string cashBalanceText(const YearData& year, const std::string& currency, char decimal)
{
    return currency + " " + formatAmountWith("%.2f", year.cashBalance(), decimal) + ".-";
}

} // namespace ldg
