// Dialog 26: start and end (positions from 1), the first number and the
// step, each a digit field read with at most five characters.
#include "vouchers/ui/RenumberDialog.h"

#include "common/ui/Cursor.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "resources/ldg/LdgIds.h"
#include "vouchers/core/Renumber.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

namespace {
// The fields that get the digit filter; a numeric field added to the dialog must be listed here
// too.
constexpr int kFieldIds[] = {ctl::renumber::Start, ctl::renumber::End, ctl::renumber::First,
                             ctl::renumber::Step};
} // namespace

TRenumberDialog::TRenumberDialog(plat::TWindow* parent, YearData& year)
    : TDialog(parent, dlg::Renumber), m_year(year)
{}

void TRenumberDialog::setupWindow()
{
    // The defaults span the whole list: with 12 vouchers the range is 1 to 12, numbered from 1 in
    // steps of 1.
    const RenumberFields fields = renumberDefaults(m_year);
    setItemText(ctl::renumber::Start, fields.start);
    setItemText(ctl::renumber::End, fields.end);
    setItemText(ctl::renumber::First, fields.first);
    setItemText(ctl::renumber::Step, fields.step);
    for (int id : kFieldIds)
        AttachDigitFilter(item(id), programInstance());
}

void TRenumberDialog::ok()
{
    RenumberFields fields;
    fields.start = itemText(ctl::renumber::Start).substr(0, 5);
    fields.end = itemText(ctl::renumber::End).substr(0, 5);
    fields.first = itemText(ctl::renumber::First).substr(0, 5);
    // A step of 0 is not refused: renumber counts it as 1.
    fields.step = itemText(ctl::renumber::Step).substr(0, 5);
    showWaitCursor();
    const RenumberResult result = renumber(m_year, fields);
    // Restored before the outcome is handled, so the error box does not appear under the wait
    // cursor.
    showArrowCursor();
    switch (result.outcome) {
    case RenumberResult::Outcome::Renumbered:
        closeWindow(IDOK);
        break;
    // The range held no voucher, for example start 5 with end 3, or a start beyond the list.
    // Closing as cancelled keeps renumberCommand from announcing a change.
    case RenumberResult::Outcome::Nothing:
        closeWindow(IDCANCEL);
        break;
    case RenumberResult::Outcome::Refused:
        // Nothing was written: the user corrects the start or the step.
        errorBox(hWindow, programInstance(), result.messageId, "Ledgora");
        // The control is the first number when that is below 1, otherwise the step: first 30000,
        // step 1000 and four vouchers would end at 33000, so the step gets the focus.
        setDialogFocus(hWindow, item(result.focusControl));
        break;
    }
}

} // namespace ldg
