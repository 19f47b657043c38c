// Dialog 12: the text fields and check boxes of the settings record; the
// postcode takes digits only, the VAT rate a decimal number.
#include "state/ui/SettingsDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/Cursor.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "common/ui/SettingsSave.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/DataPath.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

#include <string>

namespace ldg {
namespace {

constexpr const char* kCaption = "Ledgora";

// Ties a control to the SettingsFields member it edits. The pointer to member lets one loop fill
// the controls and another read them back.
struct TextField {
    int id;
    std::string SettingsFields::*text;
    int maxLength;
};

// setupWindow and readFields both walk this table, so a row added here is shown and read back, but
// SettingsForm must also copy the new member to and from the record. Each length equals the limit
// that SettingsForm::accept gives storeField: a name of 47 characters leaves one byte of its 48
// for the closing zero.
const TextField kTextFields[] = {
    {ctl::settings::Name, &SettingsFields::name, 47},
    {ctl::settings::FirstName, &SettingsFields::firstName, 31},
    {ctl::settings::Street, &SettingsFields::street, 47},
    {ctl::settings::Country, &SettingsFields::country, 15},
    {ctl::settings::Postcode, &SettingsFields::postcode, 7},
    {ctl::settings::Town, &SettingsFields::town, 47},
    {ctl::settings::Telephone, &SettingsFields::telephone, 23},
    {ctl::settings::Fax, &SettingsFields::fax, 23},
    {ctl::settings::VatDefault, &SettingsFields::vatDefault, 7},
    {ctl::settings::TaxNumber, &SettingsFields::taxNumber, 15},
    {ctl::settings::Password, &SettingsFields::password, 15},
};

// The check-box counterpart of TextField, with no length to limit.
struct CheckField {
    int id;
    bool SettingsFields::*flag;
};

const CheckField kCheckFields[] = {
    {ctl::settings::ShowZeroAmounts, &SettingsFields::showZeroAmounts},
    {ctl::settings::ExpensesInRed, &SettingsFields::expensesInRed},
    {ctl::settings::MonthLines, &SettingsFields::monthLines},
    {ctl::settings::ScrambleData, &SettingsFields::scrambleData},
};

} // namespace

TSettingsDialog::TSettingsDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, dlg::Settings, module), m_module(module)
{
    bindCommand(plat::IDHELP, [this](unsigned) { showHelp(); });
}

void TSettingsDialog::setupWindow()
{
    // A stored hash arrives here as an empty password text, so the field opens empty although a
    // password is set; accept later takes an empty field as keeping that hash.
    const SettingsFields fields = SettingsForm::fieldsFrom(programSettings());
    for (const TextField& f : kTextFields) {
        sendItemMessage(f.id, plat::EM_LIMITTEXT, static_cast<plat::WParam>(f.maxLength));
        setItemText(f.id, fields.*(f.text));
    }
    for (const CheckField& c : kCheckFields)
        plat::checkDlgButton(hWindow, c.id, fields.*(c.flag) ? 1 : 0);
    AttachDigitFilter(item(ctl::settings::Postcode), m_module);
    // The filter gets the same separator that ok passes to accept, so what may be typed and what
    // is parsed agree on the decimal sign.
    AttachDecimalFilter(item(ctl::settings::VatDefault), m_module, IntlDecimalChar());
}

// Collects the controls into a fresh SettingsFields and leaves the settings record untouched; only
// accept writes there.
SettingsFields TSettingsDialog::readFields() const
{
    SettingsFields fields;
    for (const TextField& f : kTextFields)
        fields.*(f.text) = itemText(f.id);
    for (const CheckField& c : kCheckFields)
        fields.*(c.flag) = plat::isDlgButtonChecked(hWindow, c.id) != 0;
    return fields;
}

void TSettingsDialog::ok()
{
    const SettingsVerdict verdict =
        SettingsForm::accept(programSettings(), readFields(), IntlDecimalChar());
    if (verdict.messageId != 0) {
        errorBox(hWindow, m_module, verdict.messageId, kCaption);
        plat::setDialogFocus(hWindow, item(verdict.focusControl));
        // Returning here skips both the save and the close, so ldg.in keeps its contents while the
        // entry is corrected.
        return;
    }
    // A failed write has shown message 3; the settings stay in memory and
    // the dialog closes all the same.
    saveSettings(hWindow, m_module);
    closeWindow(plat::IDOK);
}

void TSettingsDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, str::HelpSettings);
}

void settingsCommand(plat::Hwnd frame, plat::Hinstance instance)
{
    // The layer does not always give the focus back when a modal dialog
    // ends; the window that had it before is the one to repaint then.
    const plat::Hwnd focusBefore = plat::getFocus();
    TSettingsDialog dialog(frame, instance);
    // The result is ignored, so the repaint below also follows a Cancel.
    dialog.execute();
    plat::Hwnd focus = plat::getFocus();
    // isWindow guards against a window that was destroyed while the dialog ran. If neither handle
    // is usable, nothing is repainted.
    if (focus == 0 && plat::isWindow(focusBefore))
        focus = focusBefore;
    if (focus != 0)
        plat::invalidateRect(focus, nullptr, true);
}

} // namespace ldg
