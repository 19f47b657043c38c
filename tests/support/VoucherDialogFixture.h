// VoucherDialogFixture: the started frame of the cash book tests with an
// account file, commands sent to the frame as the menu sends them, and
// script actions that fill and read dialog 3.
#pragma once

#include "support/YearFilesFixture.h"

#include "platform/testing/DialogScript.h"

#include <optional>
#include <string>
#include <vector>

namespace ldg::test {

// What is typed into dialog 3; a field left out keeps its text.
struct VoucherInput {
    std::optional<std::string> date{};
    std::optional<std::string> number{};
    std::optional<std::string> text{};
    std::optional<std::string> income{};
    std::optional<std::string> expense{};
    std::optional<std::string> vat{};
    std::optional<std::string> account{}; // prefix to select
};

class VoucherDialogTest : public YearFilesTest {
protected:
    void SetUp() override;

    // ldg.gr with these names, 74 bytes each, in this order.
    void writeAccounts(const std::vector<std::string>& names);
    std::string accountRecords(const std::vector<std::string>& names) const;
    std::string accountFileBytes() const;
    // WM_COMMAND from the menu, then whatever it posted.
    void send(unsigned command);

    static plat::DialogScript::Action type(const VoucherInput& input);
    // The selected entry of a list box, nothing when none is selected.
    static std::optional<std::string> selectedText(plat::Hwnd dlg, int id);
    static std::vector<std::string> listTexts(plat::Hwnd dlg, int id);
    // Booking texts of the open year's vouchers, blanks removed, in list order.
    std::vector<std::string> bookingTexts() const;
};

} // namespace ldg::test
