// BenchYear: a full year (32767 vouchers, dates ascending) on a private
// emulated PC, for the year benchmarks.
#pragma once

#include "common/core/ProgressSink.h"
#include "platform/dos/DosMachine.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace ldg::bench {

// What the program's sink costs at least: the calls themselves.
class NullSink : public ProgressSink {
public:
    void statusText(const char*) override {}
    void pumpMessages() override {}
    void showWaitCursor() override {}
    void showArrowCursor() override {}
};

inline std::string makeBenchRoot()
{
    char pattern[] = "/tmp/ledgora-bench-XXXXXX";
    std::string root = ::mkdtemp(pattern) ? pattern : "/tmp/ledgora-bench";
    std::filesystem::create_directories(root + "/c/ldg");
    dos::DosMachine::instance().reset(root);
    return root;
}

// Voucher i of a year: dates through the year in list order, numbers 1..n.
inline void fillVoucher(Voucher& v, int i, int kind)
{
    int day = 1 + (i / 100) % 28;
    int month = 1 + (i / 2800) % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%02d.%02d.1993", day, month);
    std::memcpy(v.bookingDate, text, 10);
    std::snprintf(text, sizeof text, "%5d", 1 + i % 32767);
    std::memcpy(v.voucherNumber, text, 5);
    std::snprintf(text, sizeof text, "%-40.40s", "Wareneinkauf Lieferant Nr. 4711");
    std::memcpy(v.bookingText, text, 40);
    std::memcpy(v.account, "Wareneingang", 12);
    v.expense = 12.34f;
    v.vatRate = 15.0f;
    v.month = static_cast<int16_t>(month);
    makeSortKey(v, kind);
}

inline void fillYear(YearData& year, int count)
{
    year.clearYear();
    year.header().year = 1993;
    year.header().openingBalance = 1.0e6f;
    year.vouchers().setSortOrder(kSortByDate, true);
    for (int i = 0; i < count; ++i) {
        VoucherNode* node = VoucherList::newVoucher();
        fillVoucher(node->voucher, i, kSortByDate);
        year.vouchers().append(node);
    }
}

} // namespace ldg::bench
