// BenchYear: a full year (32767 vouchers, dates ascending) on a private
// emulated PC, for the year benchmarks.
#pragma once

#include "common/core/ProgressSink.h"
#include "platform/dos/DosMachine.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <time.h>

namespace ldg::bench {

// What the program's sink costs at least: the calls themselves.
class NullSink : public ProgressSink {
public:
    void statusText(const char*) override {}
    void pumpMessages() override {}
    void showWaitCursor() override {}
    void showArrowCursor() override {}
};

// The thread's CPU time in ms: on a machine shared with other work the wall
// clock would time the others too.
inline double cpuMilliseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A sink that keeps the longest stretch without a pump: from start() to the
// first pump, between pumps, and from the last one to stop(). Wall clock:
// the thread's CPU clock is a system call, which would dwarf a record.
class GapSink : public NullSink {
public:
    void start() { m_last = now(); }
    void pumpMessages() override { mark(); }
    void stop() { mark(); }
    double longestGap() const { return m_longest; }

private:
    void mark()
    {
        const double t = now();
        m_longest = std::max(m_longest, t - m_last);
        m_last = t;
    }
    static double now()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    double m_last = 0;
    double m_longest = 0;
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
