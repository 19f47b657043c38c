// Vouchers for the exchange tests, appended in the order given.
#pragma once

#include "common/core/FixedField.h"
#include "common/core/TextFields.h"
#include "year/core/VoucherList.h"

#include <cstdlib>
#include <string>

namespace ldg::test {

struct ExchangeVoucher {
    const char* date;
    const char* number; // as typed; stored right-aligned in 5 characters
    const char* text;   // stored left-aligned in 40 characters
    float income;
    float expense;
    float vat;
    const char* account;
};

inline void appendVoucher(VoucherList& list, const ExchangeVoucher& e)
{
    VoucherNode* node = VoucherList::newVoucher();
    Voucher& v = node->voucher;
    storeField(v.bookingDate, e.date);
    std::string number = e.number;
    padLeft(number, 5, ' ');
    storeField(v.voucherNumber, number);
    std::string text = e.text;
    padRight(text, 40, ' ');
    storeField(v.bookingText, text);
    v.income = e.income;
    v.expense = e.expense;
    v.vatRate = e.vat;
    storeField(v.account, e.account);
    v.month = static_cast<int16_t>(std::atoi(e.date + 3));
    list.append(node);
}

} // namespace ldg::test
