// Dialog 26: fields 102 and 103 (positions from 1), 116 (first number) and
// 104 (step), each a digit field read with at most five characters.
#include "vouchers/ui/RenumberDialog.h"

#include "common/ui/Cursor.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "vouchers/core/Renumber.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

namespace {
constexpr int kFieldIds[] = {102, 103, 116, 104};
} // namespace

TRenumberDialog::TRenumberDialog(plat::TWindow* parent, YearData& year)
    : TDialog(parent, 26), m_year(year)
{}

void TRenumberDialog::setupWindow()
{
    const RenumberFields fields = renumberDefaults(m_year);
    setItemText(102, fields.start);
    setItemText(103, fields.end);
    setItemText(116, fields.first);
    setItemText(104, fields.step);
    for (int id : kFieldIds)
        AttachDigitFilter(item(id), programInstance());
}

void TRenumberDialog::ok()
{
    RenumberFields fields;
    fields.start = itemText(102).substr(0, 5);
    fields.end = itemText(103).substr(0, 5);
    fields.first = itemText(116).substr(0, 5);
    fields.step = itemText(104).substr(0, 5);
    showWaitCursor();
    const RenumberResult result = renumber(m_year, fields);
    showArrowCursor();
    switch (result.outcome) {
    case RenumberResult::Outcome::Renumbered:
        closeWindow(IDOK);
        break;
    case RenumberResult::Outcome::Nothing:
        closeWindow(IDCANCEL);
        break;
    case RenumberResult::Outcome::Refused:
        // Nothing was written: the user corrects the start or the step.
        errorBox(hWindow, programInstance(), result.messageId, "Ledgora");
        setDialogFocus(hWindow, item(result.focusControl));
        break;
    }
}

} // namespace ldg
