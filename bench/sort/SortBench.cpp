// Re-sorting a full year (32767 vouchers) against a plain n log n sort of the
// same keys.
#include "printing/core/VoucherSort.h"
#include "year/core/SortKey.h"
#include "year/core/VoucherList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace ldg;

namespace {

constexpr int kVouchers = 32767;

std::vector<VoucherNode*> makeYear(int staleKind)
{
    std::mt19937 rng(42);
    std::vector<VoucherNode*> nodes;
    for (int i = 0; i < kVouchers; ++i) {
        VoucherNode* n = VoucherList::newVoucher();
        Voucher& v = n->voucher;
        std::snprintf(v.bookingDate, sizeof v.bookingDate, "%02d.%02d.1993",
                      static_cast<int>(rng() % 28 + 1), static_cast<int>(rng() % 12 + 1));
        std::snprintf(v.voucherNumber, sizeof v.voucherNumber, "%5d", i + 1);
        std::snprintf(v.bookingText, sizeof v.bookingText, "Buchung %-32u", static_cast<unsigned>(rng() % 500));
        std::snprintf(v.account, sizeof v.account, "Konto %u", static_cast<unsigned>(rng() % 40));
        makeSortKey(v, staleKind);
        nodes.push_back(n);
    }
    return nodes;
}

void freeYear(std::vector<VoucherNode*>& nodes)
{
    for (VoucherNode* n : nodes)
        VoucherList::freeVoucher(n);
}

void BM_ResortYear(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    std::vector<VoucherNode*> nodes = makeYear(kSortByDate);
    for (auto _ : state) {
        state.PauseTiming();
        for (VoucherNode* n : nodes)
            makeSortKey(n->voucher, kSortByDate);
        state.ResumeTiming();
        auto order = sortedOrder(nodes, kind, true, nullptr);
        benchmark::DoNotOptimize(order.data());
    }
    freeYear(nodes);
}

void BM_ReferenceSort(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    std::vector<VoucherNode*> nodes = makeYear(kSortByDate);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<VoucherNode*> copy = nodes;
        state.ResumeTiming();
        for (VoucherNode* n : copy)
            makeSortKey(n->voucher, kind);
        std::stable_sort(copy.begin(), copy.end(), [](const VoucherNode* a, const VoucherNode* b) {
            return compareSortKeys(a->voucher.sortKey, b->voucher.sortKey) < 0;
        });
        benchmark::DoNotOptimize(copy.data());
    }
    freeYear(nodes);
}

} // namespace

BENCHMARK(BM_ResortYear)->Arg(kSortByDate)->Arg(kSortByText)->Arg(kSortByAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceSort)->Arg(kSortByDate)->Arg(kSortByText)->Arg(kSortByAccount)->Unit(benchmark::kMillisecond);
