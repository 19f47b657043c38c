/*
 * Turns the typed fields into a record of the open-item list. All checks and the allocation come
 * before the first change to the data, so a refusal leaves the list and the number counter alone.
 * After that the record is filled, numbered, given its key and inserted, in this order.
 */
#include "openitems/core/OpenItemCapture.h"

#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/NumberParsing.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemSortKey.h"
#include "resources/ldg/LdgIds.h"

#include <cstdlib>
#include <string>

namespace ldg {

// "05.11.1993" gives 11. The text needs at least three characters, which a checked date has.
int16_t monthOfDate(const char* date)
{
    return static_cast<int16_t>(std::atoi(std::string(date + 3, 2).c_str()));
}

OpenItemVerdict captureOpenItem(OpenItemData& data, OpenItemEntryFields& f, char decimal, char dateSeparator)
{
    namespace id = ctl::openItem;
    if (!validateDate(f.date, dateSeparator))
        return {str::InvalidDate, id::Date, nullptr};
    if (f.text.empty())
        return {str::NoBookingText, id::Text, nullptr};
    bool ok = false;
    std::string amountText = f.amount;
    const auto amount = static_cast<float>(parseDecimal(amountText, ok, decimal));
    // Zero must be refused because amount 0 marks a partial payment. The negated comparison also
    // catches a value that is not a number.
    if (!ok || !(amount > 0.0f))
        return {str::InvalidAmount, id::Amount, nullptr};
    std::string vatText = f.vat;
    const auto vat = static_cast<float>(parseDecimal(vatText, ok, decimal));
    if (!ok)
        return {str::InvalidVatRate, id::Vat, nullptr};
    if (!f.account)
        return {str::NoAccount, 0, nullptr};
    // Number 32767 is still given out; the counter then stands at 32768 and the next capture is
    // refused.
    if (uint32_t(data.header().nextItemNumber) > kMaxOpenItemNumber)
        return {str::OpenItemNumbersUsedUp, 0, nullptr};

    OpenItemNode* node = OpenItemList::newOpenItem();
    if (node == nullptr)
        return {str::OutOfMemory, 0, nullptr};
    OpenItem& item = node->item;
    storeField(item.bookingDate, f.date, 10);
    storeField(item.bookingText, f.text, 40);
    item.amount = amount;
    item.vatRate = vat;
    storeField(item.account, *f.account, 47);
    item.month = monthOfDate(item.bookingDate);
    item.itemNumber = data.header().nextItemNumber;
    data.header().nextItemNumber = uint32_t(data.header().nextItemNumber) + 1;
    // The key starts with the item number and the date, so both must be stored before it is built,
    // and insertOpenItem compares the finished key.
    makeOpenItemSortKey(item);
    data.items().insertOpenItem(node);
    data.setModified(true);
    return {0, 0, node};
}

} // namespace ldg
