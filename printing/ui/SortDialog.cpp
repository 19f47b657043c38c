// Dialog 34: the key radios (kinds 0-2) and the direction radios from the
// settings; OK and Cancel stay disabled while sorting.
#include "printing/ui/SortDialog.h"

#include "common/ui/FrameHost.h"
#include "common/ui/FrameProgressSink.h"
#include "common/ui/SettingsSave.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "platform/qt/Window.h"
#include "printing/core/VoucherSort.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

namespace ldg {

TSortDialog::TSortDialog(FrameHost& host, plat::Hinstance module)
    : TDialog(host.window().hWindow, dlg::Sort, module), m_host(host), m_module(module)
{
}

void TSortDialog::setupWindow()
{
    const ProgramSettings& settings = programSettings();
    const int kind = settings.sortKind;
    const int keyRadio = kind == 1 ? ctl::sort::Text : kind == 2 ? ctl::sort::Account : ctl::sort::Date;
    plat::checkRadioButton(hWindow, ctl::sort::Date, ctl::sort::Account, keyRadio);
    plat::checkRadioButton(hWindow, ctl::sort::Ascending, ctl::sort::Descending,
                           settings.sortAscending == 1 ? ctl::sort::Ascending : ctl::sort::Descending);
}

void TSortDialog::ok()
{
    // The progress pumps messages; a key may still reach OK meanwhile.
    if (m_sorting)
        return;
    ProgramSettings& settings = programSettings();
    const bool ascending = plat::isDlgButtonChecked(hWindow, ctl::sort::Descending) == 0;
    int kind = 0;
    if (plat::isDlgButtonChecked(hWindow, ctl::sort::Text) != 0)
        kind = 1;
    else if (plat::isDlgButtonChecked(hWindow, ctl::sort::Account) != 0)
        kind = 2;
    settings.sortAscending = static_cast<int16_t>(ascending ? 1 : 0);
    settings.sortKind = static_cast<int16_t>(kind);
    // A failed write has shown message 3; the year is sorted all the same.
    saveSettings(hWindow, m_module);

    m_sorting = true;
    plat::enableWindow(item(plat::IDOK), false);
    plat::enableWindow(item(plat::IDCANCEL), false);
    FrameProgressSink sink(m_host);
    sortVouchers(m_host.year(), kind, ascending, &sink);
    m_sorting = false;
    closeWindow(plat::IDOK);
}

void sortCommand(FrameHost& host)
{
    // The menu item is gray without a year; an accelerator or a queued
    // command may still get here.
    if (!host.year().isOpen())
        return;
    TSortDialog dialog(host, plat::programInstance());
    if (dialog.execute() == plat::IDOK)
        host.year().announce(YearChange::VoucherRows);
}

} // namespace ldg
