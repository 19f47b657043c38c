/*
 * Adds up vouchers per account name over a range of months and turns the sums into screen texts
 * and printed pages. A sum goes from accountResult through incomeExpenseLine, which makes amount,
 * count and word out of it, into the print items that incomeExpensePages places line by line. The
 * page flow walks the whole voucher list once for each name, whereas accountResults gets the same
 * sums for many names in a single walk. The functions share no state, and the voucher list is only
 * read.
 */
#include "printing/core/IncomeExpenseList.h"

#include "common/core/AmountText.h"
#include "year/core/VoucherList.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace ldg {
namespace {

namespace col = income_expense_columns;

// The field may lack its zero when it came from a damaged file.
bool beginsWith(const char* field, std::size_t size, const std::string& name)
{
    const std::size_t length = strnlen(field, size);
    // The length test comes first, so memcmp stays within the field's text. An empty name matches
    // every account.
    return name.size() <= length && std::memcmp(field, name.data(), name.size()) == 0;
}

} // namespace

AccountResult accountResult(const VoucherList& list, const std::string& name, int fromMonth, int toMonth)
{
    AccountResult r;
    for (const VoucherNode* n = list.head(); n != nullptr; n = n->next) {
        const Voucher& v = n->voucher;
        const int month = v.month;
        if (month < fromMonth || month > toMonth || !beginsWith(v.account, sizeof v.account, name))
            continue;
        // Single-precision sums depend on the order and form of the additions, so a change here
        // must also be made in accountResults or their results drift apart.
        r.net = r.net + (static_cast<float>(v.income) - static_cast<float>(v.expense));
        ++r.count;
    }
    return r;
}

std::vector<AccountResult> accountResults(const VoucherList& list, const std::vector<std::string>& names,
                                          int fromMonth, int toMonth)
{
    // Result i belongs to names[i]; a name given twice gets its full result in both places.
    std::vector<AccountResult> results(names.size());
    // The names each account begins with, found once per account text.
    std::unordered_map<std::string, std::vector<std::size_t>> matches;
    for (const VoucherNode* n = list.head(); n != nullptr; n = n->next) {
        const Voucher& v = n->voucher;
        const int month = v.month;
        if (month < fromMonth || month > toMonth)
            continue;
        // Bounded by the field size, so an account text without a zero still gives a usable key.
        const std::string account(v.account, strnlen(v.account, sizeof v.account));
        auto it = matches.find(account);
        // The names are compared only when an account text first turns up; later vouchers with
        // that text reuse the stored indices.
        if (it == matches.end()) {
            std::vector<std::size_t> found;
            for (std::size_t i = 0; i < names.size(); ++i)
                if (beginsWith(v.account, sizeof v.account, names[i]))
                    found.push_back(i);
            it = matches.emplace(account, std::move(found)).first;
        }
        const float net = static_cast<float>(v.income) - static_cast<float>(v.expense);
        // One voucher can count for several names: with names "Auto" and "Auto 2", account "Auto
        // 2" adds to both, account "Auto" only to the first.
        for (std::size_t i : it->second) {
            results[i].net = results[i].net + net;
            ++results[i].count;
        }
    }
    return results;
}

std::string incomeExpenseCaption(const IncomeExpenseTexts& texts, const std::string& periodText, int year)
{
    return texts.caption + periodText + " " + std::to_string(year);
}

IncomeExpenseLine incomeExpenseLine(const AccountResult& result, const IncomeExpenseSettings& settings,
                                    const IncomeExpenseTexts& texts)
{
    IncomeExpenseLine line;
    // A zero net leaves the amount empty and not red, but number and word are still filled in.
    if (result.net != 0.0f || settings.showZeroAmounts) {
        line.amount = formatAmountWith("%8.2f", result.net, settings.decimal);
        line.red = result.net < 0.0f && settings.expensesInRed;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%5d", result.count);
    line.number = number;
    // A count of 0 takes the plural too.
    line.word = result.count == 1 ? texts.voucher : texts.vouchers;
    return line;
}

IncomeExpensePrintout incomeExpensePages(const std::vector<std::string>& names, bool shortRecord, long recordCount,
                                         const VoucherList& list, int fromMonth, int toMonth,
                                         const std::string& title, const PageGeometry& g,
                                         const IncomeExpenseSettings& settings, const IncomeExpenseTexts& texts)
{
    IncomeExpensePrintout out;
    const int T = g.top;
    const int H = g.lineHeight;
    const int firstLine = T + 7 * H;
    const int limit = g.bodyLimit(firstLine);
    // The short record counts as one more record, so the loop reaches it after the last name.
    const std::size_t records = names.size() + (shortRecord ? 1 : 0);
    std::size_t next = 0;
    long counted = 0;
    int pageNumber = 1;
    for (;;) {
        PrintedPage& page = out.pages.emplace_back();
        page.title = title + texts.pageWord + std::to_string(pageNumber);
        page.rightEdge = col::kRightEdge * g.charWidth;
        auto add = [&page](PrintItem item) { page.items.push_back(std::move(item)); };
        add({PrintItem::Header, T, 0, 0, false, false, {}});
        add({PrintItem::Text, T + 5 * H, 0, 0, true, false, page.title});
        int d = firstLine;
        bool pageFull = false;
        while (next < records) {
            // Tested before the next record is taken, so a page filled exactly by the last record
            // gets no empty successor. With a first line at 70, a line height of 10 and a limit of
            // 100, entries stand at 70, 80 and 90 and the notice at 100.
            if (d >= limit) {
                // Raised before the notice is written, so the notice and the next page's title
                // carry the same number.
                ++pageNumber;
                add({PrintItem::Text, d, 0, 0, false, false, texts.nextPage + std::to_string(pageNumber)});
                pageFull = true;
                break;
            }
            // Reached only with a short record; the pages built so far are kept.
            if (next == names.size()) {
                out.readError = true;
                return out;
            }
            const std::string& name = names[next++];
            const IncomeExpenseLine line = incomeExpenseLine(accountResult(list, name, fromMonth, toMonth), settings, texts);
            add({PrintItem::Text, d, 0, 0, false, false, name});
            if (!line.amount.empty())
                add({PrintItem::Text, d, 0, col::kAmountEnd, false, line.red, line.amount});
            add({PrintItem::Text, d, 0, col::kCountEnd, false, false, line.number});
            add({PrintItem::Text, d, col::kWord, 0, false, false, line.word});
            d += H;
            ++counted;
            // Progress follows every second account, as 2 of 8 gives 25%; the test for a positive
            // count prevents a division by zero.
            if (counted % 2 == 0 && recordCount > 0)
                add({PrintItem::Progress, d, 0, 0, false, false, std::to_string(counted * 100 / recordCount) + "%"});
        }
        // The records ran out on this page. Without any records the result is one page with header
        // and title.
        if (!pageFull)
            return out;
    }
}

} // namespace ldg
