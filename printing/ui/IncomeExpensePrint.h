// printIncomeExpenseList: the income/expense list of a period on a printer,
// every account of ldg.gr in file order, page by page, each page its own
// print job named after `title` and its number.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg {

class FrameHost;

// The host's status field shows the progress. False when nothing or not
// everything was printed: ldg.gr unreadable (message 2), the print font
// missing (nothing said) or the printer refusing (message 40).
bool printIncomeExpenseList(plat::Hdc dc, FrameHost& host, const std::string& title, int fromMonth, int toMonth);

} // namespace ldg
