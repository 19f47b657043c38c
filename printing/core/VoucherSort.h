// VoucherSort: re-sorting the open year by a new key kind and direction.
//
// The order is the one of the classic procedure: walk the list from the
// head, and for each voucher rebuild its key, take it out and insert it again
// at its ordered place (in front of the first voucher whose key is greater or
// equal, or less or equal when descending), then go on with the successor it
// had. A voucher put back behind the walk is met a second time. Vouchers the
// walk has not reached yet still carry their old keys and are compared by
// them, so with a changed key kind the result is not simply a stable sort.
// That walk costs n^2 key comparisons; here the same steps are taken in
// n log n (how: see the .cpp).
#pragma once

#include <functional>
#include <vector>

namespace ldg {

struct VoucherNode;
class YearData;
class ProgressSink;

// The nodes (given in list order) in their order after the walk; every key
// is rebuilt with `kind`. `step` is told the running count of re-insertions
// (more than the number of vouchers when some are met twice).
std::vector<VoucherNode*> sortedOrder(const std::vector<VoucherNode*>& nodes, int kind,
                                      bool ascending, const std::function<void(long)>& step);

// Re-sorts the year's list with the progress text "%ld%" every 32 steps,
// sets the list's sort order and the year-modified flag. No voucher is copied,
// so the sort cannot run out of memory half way. Returns 1.
int sortVouchers(YearData& year, int kind, bool ascending, ProgressSink* sink);

} // namespace ldg
