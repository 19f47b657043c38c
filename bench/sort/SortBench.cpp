// Re-sorting a full year (32767 vouchers) the way the sort command does it
// (sortVouchers, progress reported) against std::stable_sort of the same
// keys, both timed (thread CPU time) in every iteration of the same run. The
// counter "ratio" is the program's time over the reference's; "reference" is
// in ms.
#include "common/core/ProgressSink.h"
#include "printing/core/VoucherSort.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <time.h>
#include <vector>

using namespace ldg;

namespace {

constexpr int kVouchers = 32767;

// What the sort command's sink costs at least: the calls themselves.
class NullSink : public ProgressSink {
public:
    void statusText(const char*) override {}
    void pumpMessages() override {}
    void showWaitCursor() override {}
    void showArrowCursor() override {}
};

enum Scenario {
    kRandomToText,     // random dates, date keys -> booking text, ascending
    kRandomToAccount,  // random dates, date keys -> account, ascending
    kAscendingToDescending,
    kDescendingToAscending,
    kAscendingAgain,
};

struct Target {
    int kind;
    bool ascending;
};

Target targetOf(Scenario s)
{
    switch (s) {
    case kRandomToText: return {kSortByText, true};
    case kRandomToAccount: return {kSortByAccount, true};
    case kAscendingToDescending: return {kSortByDate, false};
    case kDescendingToAscending: return {kSortByDate, true};
    case kAscendingAgain: return {kSortByDate, true};
    }
    return {kSortByDate, true};
}

// The year of random vouchers (several per day) in the scenario's starting
// order, with the keys of that order.
void makeYear(YearData& year, Scenario s, std::vector<VoucherNode*>& start)
{
    std::mt19937 rng(42);
    year.clearYear();
    year.vouchers().setSortOrder(kSortByDate, true);
    for (int i = 0; i < kVouchers; ++i) {
        VoucherNode* n = VoucherList::newVoucher();
        Voucher& v = n->voucher;
        std::snprintf(v.bookingDate, sizeof v.bookingDate, "%02d.%02d.1993", static_cast<int>(rng() % 28 + 1),
                      static_cast<int>(rng() % 12 + 1));
        std::snprintf(v.voucherNumber, sizeof v.voucherNumber, "%5d", static_cast<int>(rng() % 9999 + 1));
        std::snprintf(v.bookingText, sizeof v.bookingText, "Buchung %-32u", static_cast<unsigned>(rng() % 500));
        std::snprintf(v.account, sizeof v.account, "Konto %u", static_cast<unsigned>(rng() % 40));
        makeSortKey(v, kSortByDate);
        year.vouchers().append(n);
    }
    if (s == kAscendingToDescending || s == kAscendingAgain)
        sortVouchers(year, kSortByDate, true, nullptr);
    else if (s == kDescendingToAscending)
        sortVouchers(year, kSortByDate, false, nullptr);
    start.clear();
    for (VoucherNode* n = year.vouchers().head(); n; n = n->next)
        start.push_back(n);
}

// The thread's CPU time in ms: on a machine shared with other work the wall
// clock would time the others too.
double cpuMilliseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_Sort(benchmark::State& state)
{
    const auto scenario = static_cast<Scenario>(state.range(0));
    const Target target = targetOf(scenario);
    YearData year;
    std::vector<VoucherNode*> start;
    makeYear(year, scenario, start);
    NullSink sink;
    double ours = 0;
    double reference = 0;
    for (auto _ : state) {
        // The starting order and its date keys again.
        for (VoucherNode* n : start)
            makeSortKey(n->voucher, kSortByDate);
        year.vouchers().relink(start);
        auto t0 = cpuMilliseconds();
        sortVouchers(year, target.kind, target.ascending, &sink);
        auto t1 = cpuMilliseconds();
        benchmark::DoNotOptimize(year.vouchers().head());

        for (VoucherNode* n : start)
            makeSortKey(n->voucher, kSortByDate);
        std::vector<VoucherNode*> copy = start;
        auto t2 = cpuMilliseconds();
        for (VoucherNode* n : copy)
            makeSortKey(n->voucher, target.kind);
        std::stable_sort(copy.begin(), copy.end(), [&target](const VoucherNode* a, const VoucherNode* b) {
            int c = compareSortKeys(a->voucher.sortKey, b->voucher.sortKey);
            return target.ascending ? c < 0 : c > 0;
        });
        auto t3 = cpuMilliseconds();
        benchmark::DoNotOptimize(copy.data());

        state.SetIterationTime((t1 - t0) / 1e3);
        ours += t1 - t0;
        reference += t3 - t2;
    }
    state.counters["reference"] = benchmark::Counter(reference, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}

} // namespace

BENCHMARK(BM_Sort)
    ->ArgName("scenario")
    ->Arg(kRandomToText)
    ->Arg(kRandomToAccount)
    ->Arg(kAscendingToDescending)
    ->Arg(kDescendingToAscending)
    ->Arg(kAscendingAgain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
