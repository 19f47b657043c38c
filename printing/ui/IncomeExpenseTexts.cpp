/*
 * Gathers the words and the display settings that the income/expense list needs. Nothing is
 * cached: each call reads the string table or the settings again, and the window and the printout
 * both call here, so they share one source.
 */
#include "printing/ui/IncomeExpenseTexts.h"

#include "common/core/IntlSettings.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"

namespace ldg {
namespace {

// A string that cannot be loaded becomes an empty text instead of stopping the list.
std::string text(int id) { return plat::loadString(plat::programInstance(), id).value_or(""); }

} // namespace

IncomeExpenseTexts incomeExpenseTexts()
{
    IncomeExpenseTexts t;
    t.caption = text(str::IncomeExpenseCaption);
    t.vouchers = text(str::VouchersWord);
    t.voucher = text(str::VoucherWord);
    t.nextPage = text(str::NextPage);
    t.pageWord = text(str::PageWord);
    return t;
}

IncomeExpenseSettings incomeExpenseSettings()
{
    const ProgramSettings& settings = programSettings();
    IncomeExpenseSettings s;
    s.showZeroAmounts = settings.showZeroAmounts != 0;
    s.expensesInRed = settings.expensesInRed != 0;
    s.decimal = IntlDecimalChar();
    return s;
}

} // namespace ldg
