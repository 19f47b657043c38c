// Dialog 31: the criteria fields, the account list and the AND/OR radios.
#include "openitems/ui/OpenItemSearchDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/AccountListBox.h"
#include "common/ui/Cursor.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "openitems/core/OpenItemSearch.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

namespace id = ctl::openItem;

TOpenItemSearchDialog::TOpenItemSearchDialog(plat::Hwnd owner, const OpenItemList& items)
    : TDialog(owner, dlg::SearchOpenItem), m_items(items)
{
    bindCommand(id::Search, [this](unsigned) { search(); });
    bindCommand(plat::IDHELP,
                [this](unsigned) { showHelpKeyword(hWindow, plat::programInstance(), str::HelpSearchOpenItem); });
}

void TOpenItemSearchDialog::setupWindow()
{
    // Clears the radio buttons from And to Or and checks And, so a search without a choice by the
    // user combines the criteria with AND.
    plat::checkRadioButton(hWindow, id::And, id::Or, id::And);
    LoadAccountList(item(id::Accounts), plat::programInstance());
    // The filter gets the same Windows decimal character that search() later passes on for reading
    // the amount; the two have to agree.
    AttachDecimalFilter(item(id::Amount), plat::programInstance(), IntlDecimalChar());
    // The criteria have the room of the record's fields.
    sendItemMessage(id::Date, plat::EM_LIMITTEXT, 10);
    sendItemMessage(id::Text, plat::EM_LIMITTEXT, 40);
}

// Collects the fields as typed and leaves checking them to startOpenItemSearch. The criteria go
// into openItemSearchState(), which lies outside the dialog and so outlasts it.
void TOpenItemSearchDialog::search()
{
    OpenItemSearchFields fields;
    fields.date = itemText(id::Date);
    fields.text = itemText(id::Text);
    fields.amount = itemText(id::Amount);
    fields.account = plat::listBoxSelection(item(id::Accounts));
    // One button is enough to ask: when And isn't checked, the search runs in OR mode.
    fields.andMode = plat::isDlgButtonChecked(hWindow, id::And) != 0;
    showWaitCursor();
    const int status = startOpenItemSearch(openItemSearchState(), fields, m_items, IntlDecimalChar());
    showArrowCursor();
    // A status other than 0 is also the number of the message to show. The dialog stays open with
    // its fields untouched, so the user can correct them.
    if (status != 0) {
        errorBox(hWindow, plat::programInstance(), status, "Ledgora");
        return;
    }
    closeWindow(plat::IDOK);
}

} // namespace ldg
