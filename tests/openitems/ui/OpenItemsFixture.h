// OpenItemsFixture: the started frame with an open year 2024, an account
// list, and ldg.op written by the program's own save; command 4 and the
// commands of open-items mode sent as the menu sends them.
#pragma once

#include "support/YearFilesFixture.h"

#include "app/ui/CashBookApp.h"
#include "openitems/core/OpenItemCapture.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "openitems/core/OpenItemPayment.h"
#include "openitems/core/OpenItemSearch.h"
#include "openitems/ui/OpenItemsWindow.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/AccountFile.h"
#include "state/core/ProcessState.h"

#include <string>
#include <vector>

namespace ldg::test {

// Amounts are texts as they would be typed, since they go through the same capture and payment
// functions as the dialogs' input.
struct StoredItem {
    const char* date;
    const char* text;
    const char* amount;
    std::vector<const char*> payments; // amounts, each a day after the item
};

class OpenItemsTest : public YearFilesTest {
protected:
    // The base has to be set up first. The search criteria outlive a test within the process, so
    // they are emptied here and again at the end. Accounts and year are written before the year is
    // opened. Its single voucher of January is why the tests start counting vouchers at 1.
    void SetUp() override
    {
        YearFilesTest::SetUp();
        openItemSearchState() = OpenItemSearchState{};
        ASSERT_TRUE(writeAccountFile(accountFilePath(), {"Miete", "Bank", "Kasse"}));
        writeYear(2024, {{"02.01.2024", "1", 10.0f, 0.0f, 1}});
        openYear(2024);
    }
    void TearDown() override
    {
        openItemSearchState() = OpenItemSearchState{};
        // A test may end with the open-items window still open; the mode flag is shared by the
        // process and would otherwise reach the next test.
        processState().openItemsMode = 0;
        YearFilesTest::TearDown();
    }

    // ldg.op with these items, captured in this order.
    void writeOpenItems(const std::vector<StoredItem>& items)
    {
        // A list of its own, apart from the frame's. The records reach the program only through
        // the file, so this has to be called before openMode().
        OpenItemData data;
        for (const StoredItem& stored : items) {
            OpenItemEntryFields f{stored.date, stored.text, stored.amount, "16", std::string("Kasse")};
            OpenItemNode* node = captureOpenItem(data, f, ',', '.').stored;
            for (const char* paid : stored.payments) {
                std::string date = stored.date;
                // Raises the last digit of the day: "10.03.2024" becomes "11.03.2024". There is no
                // carry, so the day of an item with payments must not end in 9. The date is copied
                // afresh for each payment, so all payments of one item share the same day.
                date[1] = static_cast<char>(date[1] + 1);
                recordPayment(data, *node, date, paid, ',', '.');
            }
        }
        ASSERT_EQ(saveOpenItemList(data, nullptr, "C:\\LDG\\ldg.op", false), 1);
    }
    void send(unsigned command)
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
        plat::runPending();
    }
    // An accelerator key of table 2.
    void accelerator(unsigned command)
    {
        // The 1 in the high word of lParam marks the command as coming from an accelerator; a menu
        // sends 0, as in send().
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, plat::makeLong(0, 1));
        plat::runPending();
    }
    void openMode()
    {
        send(4);
        // An ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(window(), nullptr);
    }
    // Null when the mode is closed, which the tests use to see whether the window is gone.
    TOpenItemsWindow* window() const { return dynamic_cast<TOpenItemsWindow*>(app->frame()->openItemsWindow()); }
    OpenItemData& items() const { return app->frame()->openItems(); }
    std::string hostOpenItemFile() const { return pc->host("c/ldg/ldg.op"); }
    void select(long position)
    {
        // Also makes the row the selected one, on which the payment and cancel commands then work.
        window()->list->logic().showRowAtTop(position);
        plat::runPending();
    }
};

} // namespace ldg::test
