// One full paint of a 24-account bar chart, of a line chart and of an
// income/expense list window of 200 accounts, in MDI windows of an
// 800 x 600 frame, over a year of 32767 vouchers spread over the accounts.
// The list sums the year once per visible account at every paint.
#include "bench/year/BenchYear.h"
#include "common/ui/FontTable.h"
#include "common/ui/BareFrame.h"
#include "evaluations/core/Statistics.h"
#include "evaluations/ui/ChartWindow.h"
#include "openitems/core/OpenItemData.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TMDIFrame.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "printing/ui/IncomeExpenseWindow.h"
#include "state/core/AccountFile.h"
#include "state/core/ProgramSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace ldg::res {
// The text this returns goes to registerResourceScript in Setup. The declaration is written out by
// hand, so it must keep the signature of the definition it links with.
std::string_view ldgResourceScript();
}

namespace ldg::bench {
namespace {

using namespace plat;

// Vouchers are dealt out by position modulo this count. 32767 = 163 * 200 + 167, so accounts 0 to
// 166 get 164 vouchers and the other 33 get 163.
constexpr int kAccounts = 200;

// Number 7 gives "Konto 007". The account file, the vouchers and the chart labels take their names
// from here, so the three agree character for character.
std::string accountName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "Konto %03d", i);
    return name;
}

// The frame of the windows: an MDI frame that is their host.
class BenchFrame : public BareFrame {
public:
    BenchFrame() : BareFrame("Bench", 800, 600) {}
};

// Built once and shared by the three benchmarks. The year lives in the frame, so the frame has to
// exist before the vouchers are filled in, and windows made by chart() and list() depend on it for
// as long as they are open.
class Setup {
public:
    Setup()
    {
        m_root = makeBenchRoot();
        ensureApplication();
        registerResourceScript(programInstance(), res::ldgResourceScript());
        std::filesystem::create_directories(m_root + "/c/windows");
        // The temporary stream closes at the end of this statement, so the ini is complete on disk
        // before the account file is written.
        std::ofstream(m_root + "/c/windows/ldg.ini") << "[Ledgora]\r\nPATH=C:\\LDG\r\n";
        std::vector<std::string> names;
        for (int i = 0; i < kAccounts; ++i)
            names.push_back(accountName(i));
        // No benchmark state exists yet to report an error to, so a failed step of the setup ends
        // the process.
        if (!writeAccountFile(accountFilePath(), names))
            std::abort();
        // chart() takes its face name from entry 0 of this table, so the table is filled before a
        // chart is made.
        enumerateFonts(0, programInstance(), false, screenFontTable(), kScreenFontCapacity);

        frame = std::make_unique<BenchFrame>();
        if (!frame->create())
            std::abort();
        showWindow(frame->hWindow, SW_SHOW);
        fillYear(frame->year(), VoucherList::kMaxVouchers);
        int i = 0;
        for (VoucherNode* n = frame->year().vouchers().head(); n != nullptr; n = n->next, ++i) {
            const std::string name = accountName(i % kAccounts);
            // Clearing the whole field first leaves nothing of a longer name behind the nine
            // characters copied next.
            std::memset(n->voucher.account, 0, sizeof n->voucher.account);
            std::memcpy(n->voucher.account, name.data(), name.size());
            // Vouchers 0, 3, 6 and so on become income of 100 to 149; voucher 51 gets 101. As 200
            // is not a multiple of 3, an account gets both changed and unchanged vouchers: account
            // 0 holds vouchers 0, 200 and 400, of which the first is changed here.
            if (i % 3 == 0) {
                n->voucher.income = 100.0f + static_cast<float>(i % 50);
                n->voucher.expense = 0.0f;
            }
        }
        programSettings().showZeroAmounts = 1;
        programSettings().expensesInRed = 1;
        runPending();
    }
    ~Setup()
    {
        // The frame goes first and its pending messages are worked off before the directory under
        // it is removed.
        frame.reset();
        runPending();
        std::filesystem::remove_all(m_root);
    }

    // A chart window of `type` over the year, in the frame.
    TWindow* chart(ChartType type)
    {
        ChartData chart;
        chart.type = type;
        // A bar chart gets one bar per account, starting at "Konto 000"; a line chart follows that
        // first account alone. Type, count and labels are filled in before computeChartValues gets
        // the chart.
        chart.valueCount = type == ChartType::Bar ? kChartMaxValues : 1;
        for (int i = 0; i < chart.valueCount; ++i)
            chart.labels[static_cast<std::size_t>(i)] = accountName(i);
        chart.face = screenFontTable()[0].faceName;
        chart.title = "Auswertung";
        chart.caption = "Jahresauswertung 1993";
        computeChartValues(chart, frame->year().vouchers(), MonthRange{1, 12}, "Alles");
        std::array<std::string, 12> months = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                              "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        auto* window = new TChartWindow(frame.get(), chart, months);
        return open(window);
    }

    TWindow* list()
    {
        return open(new TIncomeExpenseWindow(*frame, "Einnahmen/Ausgaben-Liste  - Jahresauswertung 1993", 1, 12));
    }

    std::unique_ptr<BenchFrame> frame;

private:
    // Maximizing makes the paint cover the frame's whole client area. The messages this causes are
    // worked off here, so that they do not fall into the timed loop.
    TWindow* open(TWindow* window)
    {
        if (!frame->openChild(window))
            std::abort();
        sendMessage(window->hWindow, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        runPending();
        return window;
    }

    std::string m_root;
};

Setup& setup()
{
    static Setup s;
    return s;
}

// Invalidating with erase and then updating makes the paint, background included, happen inside
// the iteration instead of waiting in the queue. The window is already open when the loop starts,
// since the callers create it as an argument.
void timePaint(benchmark::State& state, TWindow* window)
{
    for (auto _ : state) {
        invalidateRect(window->hWindow, nullptr, true);
        updateWindow(window->hWindow);
    }
    // Read while the window still exists. A client rectangle starts at 0, 0, so right and bottom
    // are its width and height.
    const Rect client = getClientRect(window->hWindow);
    state.counters["width"] = client.right;
    state.counters["height"] = client.bottom;
    // The library may call a benchmark function several times while it looks for an iteration
    // count, and each call opens a window; without this they would pile up in the frame.
    destroyWindow(window->hWindow);
    runPending();
}

void BM_PaintBarChart24(benchmark::State& state) { timePaint(state, setup().chart(ChartType::Bar)); }
BENCHMARK(BM_PaintBarChart24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintLineChart(benchmark::State& state) { timePaint(state, setup().chart(ChartType::Line)); }
BENCHMARK(BM_PaintLineChart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintIncomeExpenseList200(benchmark::State& state) { timePaint(state, setup().list()); }
BENCHMARK(BM_PaintIncomeExpenseList200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ldg::bench
