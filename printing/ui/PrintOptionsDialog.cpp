// Dialog 8: font list 2834 (sorted), size list 2835, fields 107, 109, 110,
// 113 (decimal) and 111 (digits), check box 112, sample 123, help 998.
#include "printing/ui/PrintOptionsDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/EntryFilters.h"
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
#include "state/core/PrintOptions.h"

#include <cstdlib>
#include <string>

namespace ldg {

using namespace plat;

namespace {

constexpr int kDialog = 8;
constexpr int kFontList = 2834;
constexpr int kSizeList = 2835;
constexpr int kSample = 123;
constexpr int kAccountCheck = 112;
constexpr int kCopies = 111;
constexpr int kHelpButton = 998;
constexpr int kHelpKeyword = 107;

struct DecimalField {
    int id;
    std::string PrintOptionsFields::*text;
};

const DecimalField kDecimalFields[] = {
    {107, &PrintOptionsFields::leftMargin},
    {109, &PrintOptionsFields::topMargin},
    {110, &PrintOptionsFields::printableLength},
    {113, &PrintOptionsFields::lineSpacing},
};

// The first entry that begins with `text`, letter case aside; else the first.
void selectByPrefix(Hwnd list, const std::string& text)
{
    MsgResult index = sendMessage(list, LB_FINDSTRING, static_cast<WParam>(-1), reinterpret_cast<LParam>(text.c_str()));
    if (index == LB_ERR)
        index = 0;
    sendMessage(list, LB_SETCURSEL, static_cast<WParam>(index), 0);
}

} // namespace

TPrintOptionsDialog::TPrintOptionsDialog(Hwnd owner, Hinstance module)
    : TDialog(owner, kDialog, module), m_module(module)
{
    for (int list : {kFontList, kSizeList})
        bindCommand(list, [this](unsigned code) {
            if (code == LBN_SELCHANGE)
                showSample();
        });
    bindCommand(kHelpButton, [this](unsigned) { showHelpKeyword(hWindow, m_module, kHelpKeyword); });
}

TPrintOptionsDialog::~TPrintOptionsDialog()
{
    if (m_sampleFont != nullptr)
        deleteObject(m_sampleFont);
}

void TPrintOptionsDialog::setupWindow()
{
    const char decimal = IntlDecimalChar();
    const PrintOptionsFields fields = PrintOptionsForm::fieldsFrom(printOptions(), decimal);
    enumerateFonts(item(kFontList), m_module, false, screenFontTable(), kScreenFontCapacity);
    selectByPrefix(item(kFontList), fields.fontName);
    for (int size = kSmallestFontSize; size <= kLargestFontSize; ++size) {
        const std::string text = std::to_string(size);
        sendItemMessage(kSizeList, LB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
    }
    selectByPrefix(item(kSizeList), fields.fontSize);
    for (const DecimalField& f : kDecimalFields) {
        sendItemMessage(f.id, EM_LIMITTEXT, kPrintOptionFieldLength);
        setItemText(f.id, fields.*(f.text));
        AttachDecimalFilter(item(f.id), m_module, decimal);
    }
    sendItemMessage(kCopies, EM_LIMITTEXT, kPrintOptionFieldLength);
    setItemText(kCopies, fields.copies);
    AttachDigitFilter(item(kCopies), m_module);
    checkDlgButton(hWindow, kAccountCheck, fields.printAccount ? 1 : 0);
    showWindow(item(kSample), SW_HIDE);
}

std::string TPrintOptionsDialog::selectedText(int listId) const
{
    return plat::listBoxSelection(item(listId)).value_or("");
}

void TPrintOptionsDialog::showSample()
{
    if (m_sampleFont != nullptr) {
        sendItemMessage(kSample, WM_SETFONT, 0, 0);
        deleteObject(m_sampleFont);
        m_sampleFont = nullptr;
    }
    const std::string face = selectedText(kFontList);
    if (findFont(face.c_str(), screenFontTable(), kScreenFontCapacity) == nullptr)
        return;
    const int size = std::atoi(selectedText(kSizeList).c_str());
    m_sampleFont = createFont(face.c_str(), size, 400);
    sendItemMessage(kSample, WM_SETFONT, reinterpret_cast<WParam>(m_sampleFont), 1);
    showWindow(item(kSample), SW_SHOW);
}

void TPrintOptionsDialog::ok()
{
    PrintOptionsFields fields;
    for (const DecimalField& f : kDecimalFields)
        fields.*(f.text) = itemText(f.id);
    fields.copies = itemText(kCopies);
    fields.printAccount = isDlgButtonChecked(hWindow, kAccountCheck) != 0;
    fields.fontName = selectedText(kFontList);
    fields.fontSize = selectedText(kSizeList);
    PrintOptionsForm::accept(printOptions(), fields, IntlDecimalChar());
    // A failed write has shown message 3; the options stay in memory.
    saveSettings(hWindow, m_module);
    closeWindow(IDOK);
}

void printOptionsCommand(FrameHost& host)
{
    TPrintOptionsDialog dialog(host.window().hWindow, programInstance());
    dialog.execute();
}

} // namespace ldg
