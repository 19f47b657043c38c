/*
 * Handles payments on open items. recordPayment adds a record under the item's number and raises
 * the paid sum kept in the item; cancelPartialPayment later subtracts the same amount.
 * bookPaymentIntoYear separately makes a voucher from the item and its payment, and sets the
 * year's own modified flag. The functions that can fail return a message number, or 0 when done.
 */
#include "openitems/core/OpenItemPayment.h"

#include "common/core/AmountText.h"
#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/NumberParsing.h"
#include "common/core/TextFields.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemSortKey.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <cstdio>
#include <cstring>

namespace ldg {

namespace {
// The account of every partial-payment record.
constexpr const char* kPartialPaymentAccount = "Teilzahlung";
} // namespace

// An overpaid item gives a negative result: 100 with 120 paid is -20.
float openAmount(const OpenItem& item)
{
    return float(item.amount) - float(item.paidAmount);
}

std::string proposedPayment(const OpenItem& item, char decimal)
{
    return formatAmountWith("%.2f", openAmount(item), decimal);
}

// Meant for items only: a partial payment has amount 0 and would count as paid.
bool isPaidInFull(const OpenItem& item)
{
    return float(item.paidAmount) >= float(item.amount);
}

OpenItemVerdict recordPayment(OpenItemData& data, OpenItemNode& itemNode, std::string& date, const std::string& amount,
                              char decimal, char dateSeparator)
{
    namespace id = ctl::openItem;
    if (!validateDate(date, dateSeparator))
        return {str::InvalidDate, id::Date, nullptr};
    bool ok = false;
    std::string amountText = amount;
    const auto paid = static_cast<float>(parseDecimal(amountText, ok, decimal));
    if (!ok || !(paid > 0.0f))
        return {str::InvalidAmount, id::Amount, nullptr};

    // The node is obtained before the item is touched, so running out of memory leaves the list
    // and the paid sum unchanged.
    OpenItemNode* node = OpenItemList::newOpenItem();
    if (node == nullptr)
        return {str::OutOfMemory, 0, nullptr};
    OpenItem& item = itemNode.item;
    OpenItem& payment = node->item;
    // The shared number ties the payment to its item. Amount and VAT rate stay zero from the fresh
    // node, and amount 0 is what isPartialPayment tests.
    payment.itemNumber = item.itemNumber;
    storeField(payment.bookingDate, date, 10);
    payment.paidAmount = paid;
    payment.month = monthOfDate(payment.bookingDate);
    storeField(payment.account, kPartialPaymentAccount);
    std::memcpy(payment.bookingText, item.bookingText, sizeof payment.bookingText);
    makeOpenItemSortKey(payment);
    data.items().insertOpenItem(node);
    // The item carries the running sum: 30 paid before and 20 now make 50.
    item.paidAmount = float(item.paidAmount) + paid;
    data.setModified(true);
    return {0, 0, node};
}

int bookPaymentIntoYear(YearData& year, const OpenItem& item, const OpenItem& payment)
{
    VoucherList& list = year.vouchers();
    // Both failures return before the year is changed.
    if (list.isFull())
        return str::YearFull;
    VoucherNode* node = VoucherList::newVoucher();
    if (node == nullptr)
        return str::OutOfMemory;
    Voucher& v = node->voucher;
    std::memcpy(v.bookingText, item.bookingText, sizeof v.bookingText);
    // Account and VAT rate must come from the item, because the payment record holds only the
    // fixed account text and rate 0. Date, month and sum come from the payment.
    storeField(v.account, fieldText(item.account));
    std::memcpy(v.bookingDate, payment.bookingDate, sizeof v.bookingDate);
    v.month = payment.month;
    v.income = float(payment.paidAmount);
    v.vatRate = float(item.vatRate);
    char number[8];
    // The count is read before the insertion, hence the plus one: with 41 vouchers the new one
    // gets "   42".
    std::snprintf(number, sizeof number, "%5d", int(list.voucherCount()) + 1);
    storeField(v.voucherNumber, number);
    list.makeSortKey(node);
    list.insertSorted(node);
    year.setModified(true);
    // Announced after the insertion, so a listener that asks for the count gets the new one.
    year.announce(YearChange::VoucherCount);
    return 0;
}

void removeOpenItemGroup(OpenItemList& list, uint32_t itemNumber)
{
    for (OpenItemNode* node = list.head(); node != nullptr;) {
        // The successor is read first, because removeOpenItem frees the node. The walk covers the
        // whole list, so records of the group need not stand side by side.
        OpenItemNode* next = node->next;
        if (uint32_t(node->item.itemNumber) == itemNumber)
            list.removeOpenItem(node);
        node = next;
    }
}

} // namespace ldg
