// VoucherDialogFixture: account file, commands and dialog 3's fields.
#include "support/VoucherDialogFixture.h"

#include "common/core/FixedField.h"
#include "common/core/TextFields.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/testing/TestSupport.h"
#include "state/core/AccountFile.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include <cstring>

namespace ldg::test {

void VoucherDialogTest::SetUp()
{
    // The base set-up writes zeroed settings and starts the program, so the VAT default and the
    // account file are put in place after it.
    YearFilesTest::SetUp();
    std::strcpy(programSettings().vatDefault, "16");
    writeAccounts({"Porto", "Bank", "Kasse"});
}

std::string VoucherDialogTest::accountRecords(const std::vector<std::string>& names) const
{
    std::string bytes;
    for (const std::string& name : names) {
        // Each record starts as all zeros and the name is copied to its front, so the rest serves
        // as terminator and padding: "Porto" gives 5 letters and 69 zeros in a 74-byte record. A
        // name must be shorter than the record, since the copy does not check the length.
        std::string record(kAccountRecordSize, '\0');
        name.copy(record.data(), name.size());
        bytes += record;
    }
    return bytes;
}

void VoucherDialogTest::writeAccounts(const std::vector<std::string>& names)
{
    pc->writeHostFile("c/ldg/ldg.gr", accountRecords(names));
}

std::string VoucherDialogTest::accountFileBytes() const
{
    return pc->readHostFile("c/ldg/ldg.gr");
}

void VoucherDialogTest::send(unsigned command)
{
    plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
    plat::runPending();
}

plat::DialogScript::Action VoucherDialogTest::type(const VoucherInput& input)
{
    // The input is captured by value because the action runs later, when the dialog opens, and the
    // caller's object may be gone by then.
    return [input](plat::Hwnd dlg) {
        const std::pair<int, const std::optional<std::string>*> fields[] = {
            {115, &input.date},   {110, &input.number},  {111, &input.text},
            {112, &input.income}, {113, &input.expense}, {114, &input.vat},
        };
        // Only a field without a value is skipped; an empty string is a value and clears the
        // control.
        for (const auto& [id, text] : fields)
            if (text->has_value())
                plat::setDlgItemText(dlg, id, **text);
        // The account is chosen in list box 99 by its prefix, not typed. selectString returns an
        // action, which is called at once on this dialog.
        if (input.account)
            plat::DialogScript::selectString(99, *input.account)(dlg);
    };
}

std::optional<std::string> VoucherDialogTest::selectedText(plat::Hwnd dlg, int id)
{
    const auto index = plat::sendDlgItemMessage(dlg, id, plat::LB_GETCURSEL, 0, 0);
    // This has to be tested before the cast below, which would turn the error value into a huge
    // index.
    if (index == plat::LB_ERR)
        return std::nullopt;
    return listTexts(dlg, id).at(static_cast<std::size_t>(index));
}

std::vector<std::string> VoucherDialogTest::listTexts(plat::Hwnd dlg, int id)
{
    return plat::listBoxTexts(plat::getDlgItem(dlg, id));
}

std::vector<std::string> VoucherDialogTest::bookingTexts() const
{
    std::vector<std::string> texts;
    for (const VoucherNode* n = year().vouchers().head(); n != nullptr; n = n->next) {
        std::string text = fieldText(n->voucher.bookingText);
        // Booking texts may be padded with blanks to the field width, so they are trimmed to let
        // tests compare plain words.
        trimBlanks(text);
        texts.push_back(text);
    }
    return texts;
}

} // namespace ldg::test
