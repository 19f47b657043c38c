// The texts and display settings of the income/expense list as the string
// table and the program's settings give them now.
#pragma once

#include "printing/core/IncomeExpenseList.h"

namespace ldg {

IncomeExpenseTexts incomeExpenseTexts();
IncomeExpenseSettings incomeExpenseSettings();

} // namespace ldg
