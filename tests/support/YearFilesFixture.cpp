// YearFilesFixture: year files, the pinned clock and the commands.
#include "support/YearFilesFixture.h"

#include "common/core/Clock.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"
#include "year/ui/YearCommands.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ldg::test {

void YearFilesTest::SetUp()
{
    StartedProgramTest::SetUp();
    // The clock is pinned before start(), so the program already sees this date while it starts.
    // The base TearDown releases it again.
    setClockForTesting([] { return LocalTime{2024, 6, 1, 12, 0}; });
    writeSettings();
    start();
    ASSERT_NE(app->frame(), nullptr);
    // Start-up has used the script, so it is set up anew and the test begins with its own answers;
    // the handler is installed again after the reset.
    script().reset();
    script().enable();
    script().setUnansweredHandler([this](const std::string& what) { unanswered.push_back(what); });
}

void YearFilesTest::writeYear(int year, const std::vector<VoucherFields>& vouchers)
{
    YearData data;
    data.header().year = static_cast<int16_t>(year);
    for (const VoucherFields& f : vouchers) {
        VoucherNode* node = VoucherList::newVoucher();
        Voucher& v = node->voucher;
        std::strncpy(v.bookingDate, f.date, sizeof v.bookingDate - 1);
        // Number and text get the padding of typed vouchers: "7" becomes four blanks and a 7, and
        // "Beleg" is followed by 35 blanks.
        std::snprintf(v.voucherNumber, sizeof v.voucherNumber, "%5s", f.number);
        std::snprintf(v.bookingText, sizeof v.bookingText, "%-40s", "Beleg");
        std::strcpy(v.account, "Kasse");
        v.income = f.income;
        v.expense = f.expense;
        v.month = static_cast<int16_t>(f.month);
        data.vouchers().append(node);
    }
    const std::string path = "C:\\LDG\\" + yearFileBaseName(year);
    ASSERT_EQ(saveYearFile(data, nullptr, path, false), 1);
}

void YearFilesTest::writeYearOf(int year, int count)
{
    std::vector<std::string> dates;
    std::vector<std::string> numbers;
    std::vector<VoucherFields> rows;
    dates.reserve(static_cast<std::size_t>(count));
    numbers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each month gets 28 days, so every date exists in any year: i = 27 gives 28.01., i = 28
        // gives 01.02. Up to 336 vouchers fit into the twelve months.
        const int month = i / 28 + 1;
        char date[48];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", i % 28 + 1, month, year);
        dates.emplace_back(date);
        numbers.push_back(std::to_string(i + 1));
    }
    // The rows hold bare pointers into the strings, so they are built only after both vectors are
    // complete, and the vectors must outlive the writeYear call.
    for (int i = 0; i < count; ++i)
        rows.push_back({dates[static_cast<std::size_t>(i)].c_str(), numbers[static_cast<std::size_t>(i)].c_str(),
                         10.0f, 0.0f, i / 28 + 1});
    writeYear(year, rows);
}

void YearFilesTest::openYear(int year)
{
    // The answers are queued before the command because the dialog opens and closes within it.
    script().onDialog(11, {plat::DialogScript::selectString(657, std::to_string(year)), plat::DialogScript::press(1)});
    command(107);
}

void YearFilesTest::command(unsigned id)
{
    // Needs a started frame. Three commands are called directly, which lets 108 hand back its
    // answer; the rest pass through the frame's window procedure.
    TCashBookFrame& frame = *app->frame();
    if (id == 107)
        openYearCommand(frame);
    else if (id == 112)
        newYearCommand(frame);
    else if (id == 108)
        lastCloseAnswer = closeYearCommand(frame);
    else
        plat::sendMessage(frame.hWindow, plat::WM_COMMAND, static_cast<plat::WParam>(id), 0);
    plat::runPending();
}

namespace {
// The recorder is a plain function that cannot capture anything, so its list and the procedure it
// replaces are kept here. Only one recording can run at a time.
std::vector<unsigned> g_frameCommands;
plat::WindowProc g_frameProc = nullptr;
plat::MsgResult recordCommand(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    if (message == plat::WM_COMMAND) {
        // The low 16 bits of wParam carry the command number. Returning without forwarding keeps
        // the frame from acting on it, while all other messages go on to the former procedure.
        g_frameCommands.push_back(static_cast<unsigned>(wParam & 0xFFFF));
        return 0;
    }
    return plat::callWindowProc(g_frameProc, hwnd, message, wParam, lParam);
}
} // namespace

std::vector<unsigned> YearFilesTest::frameCommandsOf(const std::function<void()>& action)
{
    g_frameCommands.clear();
    // The recorder is in place just for the duration of the action. A command that is merely
    // posted is recorded only if the action itself pumps the messages.
    g_frameProc = plat::setWindowProc(frameWindow(), &recordCommand);
    action();
    plat::setWindowProc(frameWindow(), g_frameProc);
    return g_frameCommands;
}

TCashBookWindow* YearFilesTest::cashBook() const
{
    return app && app->frame() ? app->frame()->cashBookWindow() : nullptr;
}

std::string YearFilesTest::hostYearFile(int year) const
{
    return pc->host("c/ldg/" + yearFileBaseName(year));
}

std::string YearFilesTest::fileBytes(const std::string& hostPath) const
{
    std::ifstream in(hostPath, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened yields an empty string, so a test cannot tell a missing file
    // from an empty one here.
    out << in.rdbuf();
    return out.str();
}

} // namespace ldg::test
