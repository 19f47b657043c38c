// Inserting into a full-size year: past the tail of an ordered list (the
// usual entry of a new voucher) against a key that must be walked to.
#include "BenchYear.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace ldg::bench {
namespace {

constexpr int kVouchers = VoucherList::kMaxVouchers - 1;

// A voucher dated after every other of the year, or one from its middle.
VoucherNode* newVoucherAt(bool pastTail)
{
    VoucherNode* node = VoucherList::newVoucher();
    fillVoucher(node->voucher, kVouchers / 2, kSortByDate);
    if (pastTail) {
        std::memcpy(node->voucher.bookingDate, "31.12.1993", 10);
        makeSortKey(node->voucher, kSortByDate);
    }
    return node;
}

// Each iteration inserts one voucher and unlinks it again (unlinking costs a
// few pointer stores). state.range(0): 0 = past the tail, 1 = in the middle.
void insertSorted(benchmark::State& state)
{
    YearData year;
    fillYear(year, kVouchers);
    VoucherList& list = year.vouchers();
    for (auto _ : state) {
        VoucherNode* node = newVoucherAt(state.range(0) == 0);
        list.insertSorted(node);
        benchmark::DoNotOptimize(list.head());
        list.unlinkVoucher(node);
    }
}

// The same insertion when the list's order is unknown (stale keys): every
// insertion walks from the head, as the plain algorithm does.
void insertSortedStaleKeys(benchmark::State& state)
{
    YearData year;
    fillYear(year, kVouchers);
    VoucherList& list = year.vouchers();
    list.at(kVouchers / 2)->voucher.sortKey[0] = '0'; // out of order in the middle
    list.recountOrder();
    for (auto _ : state) {
        VoucherNode* node = newVoucherAt(true);
        list.insertSorted(node);
        benchmark::DoNotOptimize(list.head());
        list.unlinkVoucher(node);
    }
}

BENCHMARK(insertSorted)->Arg(0)->Arg(1)->ArgName("middle");
BENCHMARK(insertSortedStaleKeys);

} // namespace
} // namespace ldg::bench
