// The cash book window of a full year (32767 vouchers) on the real frame,
// headless: opening (load with the frame's progress sink, window, first
// paint), End, Home and Page Down posted as the frame delivers keys, and a
// full repaint. Every measured step includes the paints it causes. All
// display options are on, so each row draws every column and the month line.
#include "app/ui/CashBookApp.h"
#include "app/ui/CashBookFrame.h"
#include "app/ui/StatusBand.h"
#include "bench/year/BenchYear.h"
#include "common/core/Clock.h"
#include "common/core/Status.h"
#include "common/ui/FrameProgressSink.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/DialogScript.h"
#include "platform/testing/TestSupport.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "tests/support/TempPc.h"
#include "view/ui/CashBookWindow.h"
#include "year/core/YearFile.h"
#include "year/ui/YearCommands.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace ldg::res {
std::string_view ldgResourceScript();
}

namespace ldg::bench {
namespace {

using namespace plat;

constexpr int kVouchers = VoucherList::kMaxVouchers;
// The year dialog offers the years around today: today is pinned into 1993.
constexpr int kYear = 1993;
constexpr const char* kYearPath = "C:\\LDG\\ldg.93";

// The started program on a private PC, with ldg.93 written by its own save.
class Program {
public:
    Program() {
        ::setenv("LEDGORA_BIN_DIR", LEDGORA_BIN, 0);
        ensureApplication();
        registerResourceScript(programInstance(), res::ldgResourceScript());
        m_bwcc = loadLibrary("BWCC.DLL");
        m_buttons = loadLibrary("LDGBTN.DLL");
        if (m_bwcc == nullptr || m_buttons == nullptr)
            std::abort();
        m_pc = std::make_unique<test::TempPc>();
        dos::DosMachine::instance().ensureFirstStart();
        m_pc->writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
        std::filesystem::create_directories(m_pc->host("c/ldg"));
        processState() = ProcessState{};
        setClockForTesting([] { return LocalTime{kYear, 6, 1, 12, 0}; });
        writeSettings();
        writeYear();

        DialogScript& script = DialogScript::instance();
        script.reset();
        script.enable();
        script.onDialog(100, {DialogScript::press(1)});
        m_app = std::make_unique<TCashBookApp>();
        m_app->initMainWindow();
        if (m_app->status != 0 || m_app->frame() == nullptr)
            std::abort();
        m_app->initInstance();
        runPending();
        // Every column drawn, expenses red, the month lines.
        programSettings().showZeroAmounts = 1;
        programSettings().expensesInRed = 1;
        programSettings().monthLines = 1;
    }
    ~Program() {
        m_app.reset();
        runPending();
        DialogScript::instance().reset();
        m_pc.reset();
        setClockForTesting({});
        freeLibrary(m_buttons);
        freeLibrary(m_bwcc);
    }

    TCashBookFrame& frame() { return *m_app->frame(); }

    // What command 107 does once the year is chosen: load with the frame's
    // sink, the window in the frame, its first paint.
    void openYear() {
        FrameProgressSink sink(frame());
        if (loadYearFile(frame().year(), &sink, kYearPath) != kStatusOk)
            std::abort();
        frame().year().setPath(kYearPath);
        frame().showStatusText("");
        frame().updateCommandStates();
        openWindow();
    }

    // The window of the loaded year in the frame, and its first paint.
    void openWindow() {
        frame().openCashBookWindow();
        if (frame().cashBookWindow() == nullptr)
            std::abort();
        frame().cascadeChildren();
        runPending();
    }

    // Command 107 as the menu sends it, the year chosen in dialog 11.
    void openYearCommand() {
        DialogScript::instance().onDialog(
            11, {DialogScript::selectString(657, std::to_string(kYear)), DialogScript::press(1)});
        ldg::openYearCommand(frame());
        runPending();
        if (frame().cashBookWindow() == nullptr)
            std::abort();
    }

    void closeYear() {
        frame().year().setModified(false);
        closeYearCommand(frame());
        runPending();
    }

    TCashBookWindow& window() { return *frame().cashBookWindow(); }
    TCashBookList& list() { return *window().list; }

    // A key as the frame delivers it: posted to the focus, with its paints.
    void key(unsigned virtualKey) {
        const Hwnd focus = getFocus();
        MessageLoop::instance().postKey(focus != 0 ? focus : window().hWindow, virtualKey, 0, 0);
        runPending();
    }

    // Puts `index` at the top, selected, as a thumb release does.
    void showAtTop(long index) {
        sendMessage(list().hWindow, WM_VSCROLL, 4, makeLong(static_cast<unsigned>(index), 0));
        runPending();
    }

    long visibleRows() { return getClientRect(list().hWindow).bottom / list().lineHeight(); }

private:
    void writeSettings() {
        ProgramSettings s;
        std::memset(&s, 0, sizeof s);
        if (saveSettings(s, PrintOptions{}, "C:\\LDG\\ldg.in") != kStatusOk)
            std::abort();
    }
    void writeYear() {
        YearData year;
        fillYear(year, kVouchers);
        // Income and expense alternate, so both columns and the colour change.
        long i = 0;
        for (VoucherNode* node = year.vouchers().head(); node != nullptr; node = node->next, ++i)
            if (i % 2 == 0) {
                node->voucher.income = 1234.5f + static_cast<float>(i % 100);
                node->voucher.expense = 0.0f;
            }
        if (saveYearFile(year, nullptr, kYearPath, true) != kStatusOk)
            std::abort();
    }

    Hinstance m_bwcc = nullptr;
    Hinstance m_buttons = nullptr;
    std::unique_ptr<test::TempPc> m_pc;
    std::unique_ptr<TCashBookApp> m_app;
};

Program& program() {
    static Program p;
    return p;
}

// A benchmark that needs the year open finds it open.
Program& programWithYear() {
    Program& p = program();
    if (p.frame().cashBookWindow() == nullptr)
        p.openYear();
    return p;
}

void reportWindow(benchmark::State& state, Program& p) {
    state.counters["rows"] = static_cast<double>(p.visibleRows());
    state.counters["vouchers"] = static_cast<double>(p.list().lastIndex() + 1);
}

// Times `open` over and over, each time from a closed year (closing untimed).
template <class Open>
void timeFromClosedYear(benchmark::State& state, Program& p, Open open) {
    for (auto _ : state) {
        state.PauseTiming();
        if (p.frame().cashBookWindow() != nullptr)
            p.closeYear();
        state.ResumeTiming();
        open();
    }
    reportWindow(state, p);
}

// Times one key over and over, each time from the same top row.
void timeKeyFrom(benchmark::State& state, Program& p, long top, unsigned virtualKey) {
    for (auto _ : state) {
        state.PauseTiming();
        p.showAtTop(top);
        state.ResumeTiming();
        p.key(virtualKey);
    }
}

void BM_OpenYear(benchmark::State& state) {
    Program& p = program();
    timeFromClosedYear(state, p, [&p] { p.openYear(); });
}
BENCHMARK(BM_OpenYear)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of opening. state.range(0): 1 = the frame's progress sink
// (status text every 64 records, the message pump after every record),
// 0 = a sink that does nothing (the cost of the file and the list alone).
void BM_LoadYear(benchmark::State& state) {
    Program& p = program();
    if (p.frame().cashBookWindow() != nullptr)
        p.closeYear();
    FrameProgressSink frameSink(p.frame());
    NullSink nullSink;
    ProgressSink* sink = state.range(0) == 1 ? static_cast<ProgressSink*>(&frameSink) : &nullSink;
    for (auto _ : state) {
        if (loadYearFile(p.frame().year(), sink, kYearPath) != kStatusOk)
            state.SkipWithError("load failed");
        runPending();
    }
    p.frame().year().clearYear();
    runPending();
}
BENCHMARK(BM_LoadYear)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("frameSink")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The loaded year's window made and painted for the first time.
void BM_WindowAndFirstPaint(benchmark::State& state) {
    Program& p = program();
    timeFromClosedYear(state, p, [&] {
        state.PauseTiming();
        if (loadYearFile(p.frame().year(), nullptr, kYearPath) != kStatusOk)
            state.SkipWithError("load failed");
        state.ResumeTiming();
        p.openWindow();
    });
}
BENCHMARK(BM_WindowAndFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenYearCommand(benchmark::State& state) {
    Program& p = program();
    timeFromClosedYear(state, p, [&p] { p.openYearCommand(); });
}
BENCHMARK(BM_OpenYearCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EndKey(benchmark::State& state) {
    Program& p = programWithYear();
    timeKeyFrom(state, p, 0, VK_END);
    if (p.list().topIndex() != kVouchers - 1)
        state.SkipWithError("End did not reach the last row");
    reportWindow(state, p);
}
BENCHMARK(BM_EndKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HomeKey(benchmark::State& state) {
    Program& p = programWithYear();
    timeKeyFrom(state, p, kVouchers - 1, VK_HOME);
    if (p.list().topIndex() != 0)
        state.SkipWithError("Home did not reach the first row");
    reportWindow(state, p);
}
BENCHMARK(BM_HomeKey)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): the top row before the key; the second case starts one
// and a half pages before the end, where the rows lie farthest from the head.
void BM_PageDownKey(benchmark::State& state) {
    Program& p = programWithYear();
    const long from = state.range(0) == 0 ? 0 : kVouchers - 1 - p.visibleRows() * 3 / 2;
    timeKeyFrom(state, p, from, VK_NEXT);
    if (p.list().topIndex() != from + p.visibleRows() - 1)
        state.SkipWithError("Page Down did not move a page");
    reportWindow(state, p);
}
BENCHMARK(BM_PageDownKey)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("nearEnd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// state.range(0) as above: the window full of rows from the head or from
// the end of the year.
void BM_FullRepaint(benchmark::State& state) {
    Program& p = programWithYear();
    p.showAtTop(state.range(0) == 0 ? 0 : kVouchers - p.visibleRows());
    for (auto _ : state) {
        invalidateRect(p.list().hWindow, nullptr, true);
        runPending();
    }
    reportWindow(state, p);
}
BENCHMARK(BM_FullRepaint)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("nearEnd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace ldg::bench
