// Dialog 8: font list (sorted), size list, margins, length and spacing
// (decimal), copies (digits), the account check box, sample and help.
#include "printing/ui/PrintOptionsDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FontTable.h"
#include "common/ui/FrameHost.h"
#include "common/ui/HelpKeyword.h"
#include "common/ui/SettingsSave.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/TWindow.h"
#include "platform/qt/Window.h"
#include "printing/core/PrintOptionsForm.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"

#include <cstdlib>
#include <string>

namespace ldg {

using namespace plat;

namespace {

// Ties an edit control to the form member that holds its text. setupWindow() and ok() both walk
// the table below, so a decimal field entered there is filled, limited, filtered and read back
// without further code.
struct DecimalField {
    int id;
    std::string PrintOptionsFields::*text;
};

const DecimalField kDecimalFields[] = {
    {ctl::printOptions::LeftMargin, &PrintOptionsFields::leftMargin},
    {ctl::printOptions::TopMargin, &PrintOptionsFields::topMargin},
    {ctl::printOptions::PrintableLength, &PrintOptionsFields::printableLength},
    {ctl::printOptions::LineSpacing, &PrintOptionsFields::lineSpacing},
};

// The first entry that begins with `text`, letter case aside; else the first.
void selectByPrefix(Hwnd list, const std::string& text)
{
    // The start index -1 makes the search begin at the first entry.
    MsgResult index = sendMessage(list, LB_FINDSTRING, static_cast<WParam>(-1), reinterpret_cast<LParam>(text.c_str()));
    if (index == LB_ERR)
        index = 0;
    sendMessage(list, LB_SETCURSEL, static_cast<WParam>(index), 0);
}

} // namespace

TPrintOptionsDialog::TPrintOptionsDialog(Hwnd owner, Hinstance module)
    : TDialog(owner, dlg::PrintOptions, module), m_module(module)
{
    // Both lists share one handler, because the sample depends on face and size together.
    for (int list : {ctl::printOptions::Fonts, ctl::printOptions::Sizes})
        bindCommand(list, [this](unsigned code) {
            if (code == LBN_SELCHANGE)
                showSample();
        });
    bindCommand(IDHELP, [this](unsigned) { showHelpKeyword(hWindow, m_module, str::HelpPrintOptions); });
}

TPrintOptionsDialog::~TPrintOptionsDialog()
{
    // The last sample font belongs to the dialog; showSample() has freed the earlier ones.
    if (m_sampleFont != nullptr)
        deleteObject(m_sampleFont);
}

void TPrintOptionsDialog::setupWindow()
{
    // The same decimal character shapes the texts and sets the filter of the edit fields; ok()
    // asks for it again when it reads them.
    const char decimal = IntlDecimalChar();
    const PrintOptionsFields fields = PrintOptionsForm::fieldsFrom(printOptions(), decimal);
    // The list must be filled before an entry can be selected. The font table passed here is the
    // one showSample() searches later.
    enumerateFonts(item(ctl::printOptions::Fonts), m_module, false, screenFontTable(), kScreenFontCapacity);
    selectByPrefix(item(ctl::printOptions::Fonts), fields.fontName);
    for (int size = kSmallestFontSize; size <= kLargestFontSize; ++size) {
        const std::string text = std::to_string(size);
        sendItemMessage(ctl::printOptions::Sizes, LB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
    }
    // The sizes were added in rising order, and the stored size is looked up by its text, not by
    // its number.
    selectByPrefix(item(ctl::printOptions::Sizes), fields.fontSize);
    for (const DecimalField& f : kDecimalFields) {
        sendItemMessage(f.id, EM_LIMITTEXT, kPrintOptionFieldLength);
        setItemText(f.id, fields.*(f.text));
        AttachDecimalFilter(item(f.id), m_module, decimal);
    }
    sendItemMessage(ctl::printOptions::Copies, EM_LIMITTEXT, kPrintOptionFieldLength);
    setItemText(ctl::printOptions::Copies, fields.copies);
    AttachDigitFilter(item(ctl::printOptions::Copies), m_module);
    checkDlgButton(hWindow, ctl::printOptions::PrintAccount, fields.printAccount ? 1 : 0);
    // Setting a selection by message sends no LBN_SELCHANGE, so the selections made above do not
    // call showSample(). The sample stays hidden until the user picks a font or a size.
    showWindow(item(ctl::printOptions::Sample), SW_HIDE);
}

std::string TPrintOptionsDialog::selectedText(int listId) const
{
    // Without a selection the text is empty, which the callers pass on like any other text.
    return plat::listBoxSelection(item(listId)).value_or("");
}

void TPrintOptionsDialog::showSample()
{
    // The control is taken off the old font before that font is deleted; otherwise it could still
    // draw with a freed handle. The pointer is reset because the return below may leave the dialog
    // without a new font.
    if (m_sampleFont != nullptr) {
        sendItemMessage(ctl::printOptions::Sample, WM_SETFONT, 0, 0);
        deleteObject(m_sampleFont);
        m_sampleFont = nullptr;
    }
    const std::string face = selectedText(ctl::printOptions::Fonts);
    // A face that is not in the table gets no font of its own: the sample control then keeps the
    // default font set above, or stays hidden if it was never shown.
    if (findFont(face.c_str(), screenFontTable(), kScreenFontCapacity) == nullptr)
        return;
    const int size = std::atoi(selectedText(ctl::printOptions::Sizes).c_str());
    m_sampleFont = createFont(face.c_str(), size, 400);
    // The 1 asks the control to redraw at once with the new font.
    sendItemMessage(ctl::printOptions::Sample, WM_SETFONT, reinterpret_cast<WParam>(m_sampleFont), 1);
    showWindow(item(ctl::printOptions::Sample), SW_SHOW);
}

// Collects the raw texts of all controls and leaves checking and converting to the form, which is
// handed the live options to fill. Saving and closing follow only after it has accepted them.
void TPrintOptionsDialog::ok()
{
    PrintOptionsFields fields;
    for (const DecimalField& f : kDecimalFields)
        fields.*(f.text) = itemText(f.id);
    fields.copies = itemText(ctl::printOptions::Copies);
    fields.printAccount = isDlgButtonChecked(hWindow, ctl::printOptions::PrintAccount) != 0;
    fields.fontName = selectedText(ctl::printOptions::Fonts);
    fields.fontSize = selectedText(ctl::printOptions::Sizes);
    // accept() gives 0 on success, else the id of the message to show. The dialog then stays open
    // with the entries as typed, and the focus goes to the copies field whichever entry was
    // refused.
    if (const int message = PrintOptionsForm::accept(printOptions(), fields, IntlDecimalChar())) {
        errorBox(hWindow, m_module, message, "Ledgora");
        setDialogFocus(hWindow, item(ctl::printOptions::Copies));
        return;
    }
    // A failed write has shown message 3; the options stay in memory.
    saveSettings(hWindow, m_module);
    closeWindow(IDOK);
}

void printOptionsCommand(FrameHost& host)
{
    // The result of the dialog is not needed, since ok() has already stored and saved the options
    // by the time it closes.
    TPrintOptionsDialog dialog(host.window().hWindow, programInstance());
    dialog.execute();
}

} // namespace ldg
