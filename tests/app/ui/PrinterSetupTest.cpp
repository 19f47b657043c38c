// The printer setup of the emulated PC ("ldg --printer-setup", dialog 101)
// on a private CUPS scheduler: it lists the PDF printer and the queues,
// shows the default, and OK writes the "device" line the next print uses;
// Cancel writes nothing.
#include "support/PrivateCups.h"
#include "support/StartedProgramFixture.h"

#include "app/program/LdgProgram.h"
#include "platform/print/Printer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"

#include <filesystem>
#include <string_view>

namespace ldg::res {
std::string_view ldgResourceScript();
}

namespace ldg::test {

using plat::DialogScript;

namespace {

class PrinterSetupTest : public StartedProgramTest {
protected:
    static void SetUpTestSuite()
    {
        s_cups = new PrivateCups;
        if (s_cups->running())
            s_cups->addQueue("Buero") && s_cups->addQueue("Lager");
    }
    static void TearDownTestSuite()
    {
        delete s_cups;
        s_cups = nullptr;
    }
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        if (!s_cups->installed())
            GTEST_SKIP() << "NOTE: no CUPS on this machine, printer setup untested: " << s_cups->whyNot();
        ASSERT_TRUE(s_cups->running()) << s_cups->whyNot();
        pc->writeHostFile("c/windows/win.ini",
                          "[windows]\r\ndevice=PDF-Drucker,PDF,C:\\PDF\r\n[devices]\r\nPDF-Drucker=PDF,C:\\PDF\r\n");
    }

    // The setup as the program's switch runs it; the list's texts and the
    // default's label as the dialog showed them.
    int runSetup(std::vector<DialogScript::Action> answer)
    {
        std::vector<DialogScript::Action> actions{[this](plat::Hwnd dlg) {
            const plat::Hwnd list = plat::getDlgItem(dlg, ctl::printerSetup::Printers);
            const auto count = plat::sendMessage(list, plat::LB_GETCOUNT, 0, 0);
            for (int i = 0; i < count; ++i) {
                char text[128] = {};
                plat::sendMessage(list, plat::LB_GETTEXT, static_cast<plat::WParam>(i), reinterpret_cast<plat::LParam>(text));
                m_listed.emplace_back(text);
            }
            m_selected = static_cast<int>(plat::sendMessage(list, plat::LB_GETCURSEL, 0, 0));
            m_current = plat::getWindowText(plat::getDlgItem(dlg, ctl::printerSetup::Current));
        }};
        actions.insert(actions.end(), answer.begin(), answer.end());
        script().onDialog(dlg::PrinterSetup, actions);
        return runPrinterSetup(res::ldgResourceScript());
    }

    static PrivateCups* s_cups;
    std::vector<std::string> m_listed;
    int m_selected = -1;
    std::string m_current;
};

PrivateCups* PrinterSetupTest::s_cups = nullptr;

TEST_F(PrinterSetupTest, OkMakesTheChosenQueueTheDefaultTheNextPrintUses)
{
    EXPECT_EQ(runSetup({DialogScript::selectString(ctl::printerSetup::Printers, "Lager"),
                        DialogScript::press(plat::IDOK)}),
              0);
    EXPECT_EQ(m_listed, (std::vector<std::string>{"PDF-Drucker an C:\\PDF", "Buero an CUPS", "Lager an CUPS"}));
    EXPECT_EQ(m_selected, 0);
    EXPECT_EQ(m_current, "PDF-Drucker an C:\\PDF");
    const std::string win = pc->readHostFile("c/windows/win.ini");
    EXPECT_NE(win.find("device=Lager,CUPS,\r\n"), std::string::npos) << win;
    EXPECT_NE(win.find("Lager=CUPS,\r\n"), std::string::npos) << win;
    EXPECT_NE(win.find("PDF-Drucker=PDF,C:\\PDF\r\n"), std::string::npos) << win;

    // The next print goes to that queue.
    plat::Hdc dc = plat::defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(plat::startDoc(dc, "Nach der Einrichtung"));
    ASSERT_TRUE(plat::endDoc(dc));
    plat::deletePrinterDC(dc);
    const auto jobs = s_cups->jobs("Lager");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Nach der Einrichtung");

    // Opened again, the dialog shows and selects the new default.
    m_listed.clear();
    EXPECT_EQ(runSetup({DialogScript::press(plat::IDCANCEL)}), 1);
    EXPECT_EQ(m_current, "Lager an CUPS");
    EXPECT_EQ(m_selected, 2);
    EXPECT_EQ(pc->readHostFile("c/windows/win.ini"), win);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(PrinterSetupTest, ChoosingThePdfPrinterAgainRestoresItsLine)
{
    pc->writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=Weg,CUPS,\r\n");
    EXPECT_EQ(runSetup({DialogScript::selectIndex(ctl::printerSetup::Printers, 0), DialogScript::press(plat::IDOK)}), 0);
    // A default whose queue is gone is still shown, to be replaced.
    EXPECT_EQ(m_current, "Weg an CUPS");
    EXPECT_EQ(m_listed.back(), "Weg an CUPS");
    EXPECT_NE(pc->readHostFile("c/windows/win.ini").find("device=PDF-Drucker,PDF,C:\\PDF\r\n"), std::string::npos);
}

// The program's first start (the same preparation as LDG's own start): the
// service's default queue becomes the default printer, the PDF printer stays
// listed.
TEST_F(PrinterSetupTest, FirstStartTakesTheServiceDefaultQueue)
{
    ASSERT_TRUE(s_cups->setDefault("Buero"));
    std::filesystem::remove(pc->host("c/windows/win.ini"));
    EXPECT_EQ(runSetup({DialogScript::press(plat::IDCANCEL)}), 1);
    EXPECT_EQ(m_current, "Buero an CUPS");
    EXPECT_EQ(m_selected, 1);
    const std::string win = pc->readHostFile("c/windows/win.ini");
    EXPECT_NE(win.find("device=Buero,CUPS,\r\n"), std::string::npos) << win;
    EXPECT_NE(win.find("PDF-Drucker=PDF,C:\\PDF\r\n"), std::string::npos) << win;
    EXPECT_NE(win.find("sDecimal=,"), std::string::npos) << win;
}

} // namespace
} // namespace ldg::test
