/*
 * Converts the texts of a voucher form into a stored voucher and back, and supplies the proposed
 * number and the matching account entry. Storing fills a freshly allocated node field by field
 * while checking; the node joins the year's list only after the last check, so a refusal leaves
 * list and balance untouched. The steps depend on their order: the year is cut from a date already
 * validated, and the sort key and month come from fields already filled.
 */
#include "vouchers/core/VoucherForm.h"

#include "common/core/AmountText.h"
#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/NumberParsing.h"
#include "common/core/TextFields.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ldg {
namespace {

VoucherVerdict refuse(int message, int focus) { return {message, focus, false, nullptr}; }

} // namespace

// A completed date stays in `f` even when a later check refuses, so the caller can show it either
// way.
VoucherVerdict VoucherForm::store(YearData& year, VoucherFields& f, VoucherNode* oldVoucher,
                                  char decimal, char dateSeparator)
{
    VoucherList& list = year.vouchers();
    // A change removes one voucher for the one it adds; only a new one can
    // overfill the year.
    if (!oldVoucher && list.isFull())
        return refuse(kMessageYearFull, 0);

    VoucherNode* node = VoucherList::newVoucher();
    if (!node)
        return {str::OutOfMemory, 0, true, nullptr};
    Voucher& v = node->voucher;
    // Until insertSorted takes the node it belongs to this function, so each refusal from here on
    // must free it; refuse alone would leak it.
    auto discard = [&](int message, int focus) {
        VoucherList::freeVoucher(node);
        return refuse(message, focus);
    };

    bool ok = false;
    std::string income = f.income;
    float in = static_cast<float>(parseDecimal(income, ok, decimal));
    if (!ok)
        return discard(str::InvalidIncome, ctl::voucher::Income);
    std::string expense = f.expense;
    float out = static_cast<float>(parseDecimal(expense, ok, decimal));
    if (!ok)
        return discard(str::InvalidExpense, ctl::voucher::Expense);
    // Together the next three checks leave exactly one amount positive and the other 0. Income 50
    // with expense -3 passes the first two and is caught by the third.
    if (in > 0 && out > 0)
        return discard(str::IncomeAndExpense, ctl::voucher::Income);
    if (in == 0 && out == 0)
        return discard(str::NoAmount, ctl::voucher::Income);
    if (in < 0 || out < 0)
        return discard(str::NegativeAmount, ctl::voucher::Income);
    v.income = in;
    v.expense = out;

    if (!validateDate(f.date, dateSeparator))
        return discard(str::InvalidDate, ctl::voucher::Date);
    // Needs the date in its ten-character form, with the year at offset 6, so it must follow
    // validateDate.
    if (std::atoi(f.date.substr(6, 4).c_str()) != year.header().year)
        return discard(str::WrongYear, ctl::voucher::Date);
    std::string date = f.date;
    padRight(date, 10, ' ');
    storeField(v.bookingDate, date);

    int16_t number = parseInteger(f.number, ok);
    // The 16-bit reading wraps: 70000 would pass as 4464. The digits
    // themselves must stay within 1-32767.
    long digits = 0;
    // Adding stops once the value exceeds 32767, so a long digit string cannot overflow: 999999999
    // stops at 99999.
    for (char c : f.number)
        if (c >= '0' && c <= '9' && digits <= 32767)
            digits = digits * 10 + (c - '0');
    if (!ok || number <= 0 || digits > 32767)
        return discard(str::InvalidVoucherNumber, ctl::voucher::Number);
    std::string numberText = f.number;
    padLeft(numberText, 5, ' ');
    storeField(v.voucherNumber, numberText);

    if (f.text.empty())
        return discard(str::NoBookingText, ctl::voucher::Text);
    std::string text = f.text;
    padRight(text, 40, ' ');
    storeField(v.bookingText, text);

    std::string vat = f.vat;
    float rate = static_cast<float>(parseDecimal(vat, ok, decimal));
    if (!ok)
        return discard(str::InvalidVatRate, ctl::voucher::Vat);
    v.vatRate = rate;

    // The old voucher is still in the balance, so its effect is taken back. With balance 100, old
    // expense 30 and new expense 120, the result is 100 - 120 + 30 = 10, which is accepted.
    double balance = static_cast<double>(year.cashBalance()) + in - out;
    if (oldVoucher)
        balance += static_cast<double>(oldVoucher->voucher.expense) - oldVoucher->voucher.income;
    if (static_cast<float>(balance) < 0.0f)
        return discard(str::BalanceWouldBeNegative, ctl::voucher::Expense);

    if (!f.account)
        return discard(str::NoAccount, 0);
    storeField(v.account, *f.account);

    // insertSorted needs the finished key, so this follows the last field and uses the list's
    // current sort kind.
    makeSortKey(v, list.sortKind());
    // Exactly two characters are copied, from offset 3: 24.12.2024 gives 12.
    v.month = static_cast<int16_t>(std::atoi(std::string(v.bookingDate + 3, 2).c_str()));

    // The new voucher goes in while the old one still stands: in a list out
    // of order (renumbered, sorted by text) an unchanged voucher then keeps
    // its place. Only a full year has no room for both.
    if (oldVoucher && list.isFull()) {
        list.unlinkVoucher(oldVoucher);
        // Cleared so that the unlink after the insertion does not run a second time on the same
        // node.
        oldVoucher = nullptr;
    }
    list.insertSorted(node);
    if (oldVoucher)
        list.unlinkVoucher(oldVoucher);
    year.setModified(true);
    return {0, 0, false, node};
}

VoucherFields VoucherForm::fieldsFrom(const Voucher& v, char decimal)
{
    VoucherFields f;
    f.date = fieldText(v.bookingDate);
    trimBlanks(f.date);
    f.number = fieldText(v.voucherNumber);
    trimBlanks(f.number);
    f.text = fieldText(v.bookingText);
    trimBlanks(f.text);
    auto amount = [decimal](float x) { return formatAmountWith("%-.2f", x, decimal); };
    f.income = amount(v.income);
    f.expense = amount(v.expense);
    f.vat = amount(v.vatRate);
    // Unlike the other texts the account is not trimmed.
    f.account = fieldText(v.account);
    return f;
}

std::string VoucherForm::nextNumber(const YearData& year)
{
    // Taken from the count, not from the highest number: with vouchers 1 and 3 left, the proposal
    // is 3.
    return std::to_string(year.vouchers().voucherCount() + 1);
}

int VoucherForm::matchingAccount(const std::vector<std::string>& entries, const std::string& account)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The first hit wins, so a short entry placed earlier hides a longer one: for account
        // 1200, entry 12 is chosen before entry 1200.
        if (account.compare(0, entries[i].size(), entries[i]) == 0 &&
            account.size() >= entries[i].size())
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace ldg
