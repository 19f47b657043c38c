// Command 17 on the frame with the interface file the stand-in for Invoria
// wrote: dialog 48 per record with Yes, No, All and Cancel, the numbers the
// records are offered with, the file deleted after the last record and the
// menu item that follows the file.
#include "support/YearFilesFixture.h"

#include "exchange/core/InvoriaTransfer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "tools/invoria_standin/InvoriaWriter.h"
#include "year/core/YearData.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Exercises the transfer of invoices from an interface file into the open year. Each test writes
// the file, queues one script for each expected opening of dialog 48 and sends the command. What
// counts afterwards is which vouchers stand in the list, under which numbers, and whether the file
// is still there. The file goes once its last record has been dealt with, whether taken or
// refused, and stays after Cancel.
class TransferCommandTest : public YearFilesTest {
protected:
    void SetUp() override
    {
        YearFilesTest::SetUp();
        // The voucher image is shared by the whole process; without clearing it, values of an
        // earlier test could show up in this one.
        std::memset(&transferImage(), 0, sizeof(Voucher));
        writeYear(2024, {{"02.01.2024", "1", 100.0f, 0.0f, 1}});
        openYear(2024);
        ASSERT_NE(cashBook(), nullptr);
    }
    // `count` invoices "Rechnung 1" ... of 10, 20, ... DM, dated in November.
    void writeInvoices(int count)
    {
        std::vector<invoria::Invoice> invoices;
        // The day is made by putting a zero in front of i, so count may be at most 9. For i = 2
        // the invoice is dated 02.11.2024 and amounts to 20.
        for (int i = 1; i <= count; ++i)
            invoices.push_back({"0" + std::to_string(i) + ".11.2024", "Rechnung " + std::to_string(i),
                                10.0f * static_cast<float>(i), 19.0f, "Erl\xF6se"});
        ASSERT_TRUE(invoria::writeInterfaceFile("C:\\INVORIA", invoices));
    }
    void send(unsigned command)
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
        plat::runPending();
    }
    // Reads the state the menu has at this moment. When a test puts the file there itself,
    // updateCommandStates has to run first for the item to follow.
    bool itemGrayed() const
    {
        return (plat::getMenuState(plat::getMenu(frameWindow()), 17) & plat::MF_GRAYED) != 0;
    }
    bool fileThere() const { return std::filesystem::exists(pc->host("c/invoria/ivr.itf")); }
    // Booking texts and numbers of the vouchers, in list order.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (const VoucherNode* n = year().vouchers().head(); n; n = n->next)
            out.push_back(std::string(n->voucher.voucherNumber) + "|" + n->voucher.bookingText);
        return out;
    }
    // Adds one line with the contents of the dialog fields, such as "    2|Rechnung
    // 1|10,00|19,00|...". The vector is held by reference and must outlive the send that runs the
    // action.
    static DialogScript::Action remember(std::vector<std::string>& offered)
    {
        return [&offered](plat::Hwnd dlg) {
            offered.push_back(plat::getDlgItemText(dlg, 110) + "|" + plat::getDlgItemText(dlg, 111) + "|"
                              + plat::getDlgItemText(dlg, 112) + "|" + plat::getDlgItemText(dlg, 114) + "|"
                              + plat::getDlgItemText(dlg, 103));
        };
    }
};

} // namespace

TEST_F(TransferCommandTest, NoThenYesAddsOneVoucherAndDeletesTheFile)
{
    writeInvoices(2);
    app->frame()->updateCommandStates();
    EXPECT_FALSE(itemGrayed());
    std::vector<std::string> offered;
    // Button 7 is No and button 6 is Yes.
    script().onDialog(48, {remember(offered), DialogScript::press(7)});
    script().onDialog(48, {remember(offered), DialogScript::press(6)});
    send(17);
    // Both records are offered as number 2: a refused record uses up no number, so the next free
    // one stays the same.
    EXPECT_EQ(offered, (std::vector<std::string>{"    2|Rechnung 1|10,00|19,00|Erl\xF6se",
                                                 "    2|Rechnung 2|20,00|19,00|Erl\xF6se"}));
    // The voucher taken stands at the head with its text unpadded, whereas the one from the year
    // file has its text filled up to 40 characters.
    EXPECT_EQ(rows(), (std::vector<std::string>{"    2|Rechnung 2", "    1|Beleg" + std::string(35, ' ')}));
    const Voucher& taken = year().vouchers().head()->voucher;
    EXPECT_EQ(taken.month, 11);
    EXPECT_EQ(taken.income, 20.0f);
    EXPECT_EQ(taken.expense, 0.0f);
    EXPECT_TRUE(year().isModified());
    // The refused first record does not keep the file alive; the last record was answered, and
    // that is what decides.
    EXPECT_FALSE(fileThere());
    EXPECT_TRUE(itemGrayed());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(TransferCommandTest, AllTakesTheRestWithoutAsking)
{
    writeInvoices(5);
    // Button 41 stands for All. There is only one script, so any further opening of dialog 48
    // would show up in the list of dialogs.
    script().onDialog(48, {DialogScript::press(41)});
    send(17);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 48}));
    // All includes the record on display: five invoices get the numbers 2 to 6, with the last one
    // at the head.
    EXPECT_EQ(rows(), (std::vector<std::string>{"    6|Rechnung 5", "    5|Rechnung 4", "    4|Rechnung 3",
                                                "    3|Rechnung 2", "    2|Rechnung 1",
                                                "    1|Beleg" + std::string(35, ' ')}));
    EXPECT_FALSE(fileThere());
}

TEST_F(TransferCommandTest, CancelKeepsTheFileAndTheVouchersTaken)
{
    writeInvoices(3);
    app->frame()->updateCommandStates();
    script().onDialog(48, {DialogScript::press(6)});
    // The number as typed, without alignment; the amount as typed.
    script().onDialog(48, {DialogScript::setText(110, "42"), DialogScript::setText(112, "21,50"),
                           DialogScript::press(6)});
    script().onDialog(48, {DialogScript::press(2)});
    send(17);
    // The typed 42 is stored without the leading blanks that the offered number 2 has.
    EXPECT_EQ(rows(), (std::vector<std::string>{"42|Rechnung 2", "    2|Rechnung 1",
                                                "    1|Beleg" + std::string(35, ' ')}));
    EXPECT_EQ(year().vouchers().head()->voucher.income, 21.5f);
    EXPECT_TRUE(fileThere());
    EXPECT_FALSE(itemGrayed());
    // The next transfer offers every record again.
    std::vector<std::string> offered;
    // The two records already taken come up again too, because the file does not note what was
    // taken. Three times No reaches its end, and now it is deleted.
    for (int i = 0; i < 3; ++i)
        script().onDialog(48, {remember(offered), DialogScript::press(7)});
    send(17);
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_FALSE(fileThere());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(TransferCommandTest, AnEmptyFileOffersNothingAndIsDeleted)
{
    // Zero invoices still make a file, which the next line confirms; otherwise this would be the
    // case of the missing file.
    writeInvoices(0);
    ASSERT_TRUE(fileThere());
    send(17);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11}));
    EXPECT_FALSE(fileThere());
    EXPECT_TRUE(itemGrayed());
    EXPECT_FALSE(year().isModified());
}

TEST_F(TransferCommandTest, AMissingFileIsReported)
{
    // SetUp writes only the year file, so there is no interface file for the command to find.
    script().answerMessageBox(1);
    send(17);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Kann die Schnittstellendatei nicht finden!"}));
    EXPECT_EQ(year().vouchers().voucherCount(), 1);
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
