// TCap: the cash book's column titles.
#include "view/ui/Cap.h"

#include "resources/ldg/LdgIds.h"

namespace ldg {

namespace {
// The titles stand in the column order of the rows, with the first number rising from left to
// right. The base class gets the table unchanged from the constructor.
constexpr CaptionTitle kTitles[] = {{8, str::ColumnDate},     {48, str::ColumnNumber},   {88, str::ColumnText},
                                    {336, str::ColumnIncome}, {400, str::ColumnExpense}, {460, str::ColumnVat},
                                    {492, str::ColumnAccount}};
}

TCap::TCap(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps)
    : TCaptionStrip(parent, title, bitmaps, kTitles)
{
}

} // namespace ldg
