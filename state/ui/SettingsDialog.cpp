// Dialog 12: fields 103-111, 114 and 128, check boxes 102, 112, 115 and 113;
// 107 takes digits only, 111 a decimal number; 998 opens the help.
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
#include "state/core/DataPath.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

#include <string>

namespace ldg {
namespace {

constexpr const char* kCaption = "Ledgora";
constexpr int kHelpButton = 998;
constexpr int kHelpKeyword = 99;

struct TextField {
    int id;
    std::string SettingsFields::*text;
    int maxLength;
};

const TextField kTextFields[] = {
    {103, &SettingsFields::name, 47},      {104, &SettingsFields::firstName, 31},
    {105, &SettingsFields::street, 47},    {106, &SettingsFields::country, 15},
    {107, &SettingsFields::postcode, 7},   {108, &SettingsFields::town, 47},
    {109, &SettingsFields::telephone, 23}, {110, &SettingsFields::fax, 23},
    {111, &SettingsFields::vatDefault, 7}, {128, &SettingsFields::taxNumber, 15},
    {114, &SettingsFields::password, 15},
};

struct CheckField {
    int id;
    bool SettingsFields::*flag;
};

const CheckField kCheckFields[] = {
    {102, &SettingsFields::showZeroAmounts},
    {112, &SettingsFields::expensesInRed},
    {115, &SettingsFields::monthLines},
    {113, &SettingsFields::scrambleData},
};

} // namespace

TSettingsDialog::TSettingsDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, 12, module), m_module(module)
{
    bindCommand(kHelpButton, [this](unsigned) { showHelp(); });
}

void TSettingsDialog::setupWindow()
{
    const SettingsFields fields = SettingsForm::fieldsFrom(programSettings());
    for (const TextField& f : kTextFields) {
        sendItemMessage(f.id, plat::EM_LIMITTEXT, static_cast<plat::WParam>(f.maxLength));
        setItemText(f.id, fields.*(f.text));
    }
    for (const CheckField& c : kCheckFields)
        plat::checkDlgButton(hWindow, c.id, fields.*(c.flag) ? 1 : 0);
    AttachDigitFilter(item(107), m_module);
    AttachDecimalFilter(item(111), m_module, IntlDecimalChar());
}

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
        return;
    }
    // A failed write has shown message 3; the settings stay in memory and
    // the dialog closes all the same.
    saveSettings(hWindow, m_module);
    closeWindow(plat::IDOK);
}

void TSettingsDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, kHelpKeyword);
}

void settingsCommand(plat::Hwnd frame, plat::Hinstance instance)
{
    // The layer does not always give the focus back when a modal dialog
    // ends; the window that had it before is the one to repaint then.
    const plat::Hwnd focusBefore = plat::getFocus();
    TSettingsDialog dialog(frame, instance);
    dialog.execute();
    plat::Hwnd focus = plat::getFocus();
    if (focus == 0 && plat::isWindow(focusBefore))
        focus = focusBefore;
    if (focus != 0)
        plat::invalidateRect(focus, nullptr, true);
}

} // namespace ldg
