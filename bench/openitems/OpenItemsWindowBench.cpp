// Open-items mode with 32767 records on the real frame, headless: command 4
// (load with the frame's progress sink, the window, its first paint), and
// End, Home and Page Down posted as the frame delivers keys, each with the
// paints it causes. The options are on, so every column and the group lines
// are drawn.
#include "OpenItemsBench.h"

#include "app/ui/CashBookApp.h"
#include "app/ui/CashBookFrame.h"
#include "bench/year/BenchYear.h"
#include "common/core/Clock.h"
#include "common/core/Status.h"
#include "openitems/core/OpenItemFile.h"
#include "openitems/ui/OpenItemsWindow.h"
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
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "tests/support/TempPc.h"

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

// The started application on its own PC, built once for the benchmarks below. They share its one
// frame, so a window left open by one of them is still there for the next.
class Program {
public:
    Program()
    {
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
        // The clock stands in the year of the items' dates, so a run does not depend on the day it
        // is made.
        setClockForTesting([] { return LocalTime{1993, 6, 1, 12, 0}; });
        ProgramSettings s;
        std::memset(&s, 0, sizeof s);
        if (saveSettings(s, PrintOptions{}, "C:\\LDG\\ldg.in") != kStatusOk)
            std::abort();
        // This list just produces the file. The benchmarks get their records from disk through the
        // open command.
        OpenItemData data;
        fillOpenItems(data, kOpenItems);
        if (saveOpenItemList(data, nullptr, "C:\\LDG\\ldg.op", true) != kStatusOk)
            std::abort();

        DialogScript& script = DialogScript::instance();
        script.reset();
        script.enable();
        // Answers dialog 100 with button 1. It is set before the application starts, because
        // nobody is there to press it.
        script.onDialog(100, {DialogScript::press(1)});
        m_app = std::make_unique<TCashBookApp>();
        m_app->initMainWindow();
        if (m_app->status != 0 || m_app->frame() == nullptr)
            std::abort();
        m_app->initInstance();
        runPending();
        // Switched on after the start, so nothing the start does to the settings, which were saved
        // as zeros above, can undo it.
        programSettings().showZeroAmounts = 1;
        programSettings().monthLines = 1;
    }
    // Takes things down from the top: the application and its pending messages first, then the
    // script, the PC and the clock, and the libraries last, when the windows are gone.
    ~Program()
    {
        m_app.reset();
        runPending();
        DialogScript::instance().reset();
        m_pc.reset();
        setClockForTesting({});
        freeLibrary(m_buttons);
        freeLibrary(m_bwcc);
    }

    TCashBookFrame& frame() { return *m_app->frame(); }
    // Null while the mode is closed, which open() and programOpen() test for. list() follows the
    // pointer without a test, so it needs the window open.
    TOpenItemsWindow* window() { return dynamic_cast<TOpenItemsWindow*>(frame().openItemsWindow()); }
    TOpenItemsList& list() { return *window()->list; }

    void open()
    {
        sendMessage(frame().hWindow, WM_COMMAND, cmd::OpenItems, 0);
        // The command has returned by now, but paints may still be queued; working them off here
        // makes them part of the measured time.
        runPending();
        if (window() == nullptr)
            std::abort();
    }
    void close()
    {
        // With the flag cleared there are no changes for the close command to ask about.
        frame().openItems().setModified(false);
        sendMessage(frame().hWindow, WM_COMMAND, cmd::CloseOpenItems, 0);
        runPending();
    }
    void key(unsigned virtualKey)
    {
        // Without a focus window the key goes to the open-items window itself.
        const Hwnd focus = getFocus();
        MessageLoop::instance().postKey(focus != 0 ? focus : window()->hWindow, virtualKey, 0, 0);
        runPending();
    }
    void showAtTop(long index)
    {
        // Code 4 is the release of the scroll thumb, with the row in the low word. The highest
        // row, 32766, fits into its 16 bits.
        sendMessage(list().hWindow, WM_VSCROLL, 4, makeLong(static_cast<unsigned>(index), 0));
        runPending();
    }
    // The division drops a row that is cut off at the bottom.
    long visibleRows() { return getClientRect(list().hWindow).bottom / list().lineHeight(); }

private:
    Hinstance m_bwcc = nullptr;
    Hinstance m_buttons = nullptr;
    std::unique_ptr<test::TempPc> m_pc;
    std::unique_ptr<TCashBookApp> m_app;
};

Program& program()
{
    static Program p;
    return p;
}

// Lets a key benchmark run on its own or in any order, since it does not rely on another one
// having opened the window.
Program& programOpen()
{
    Program& p = program();
    if (p.window() == nullptr)
        p.open();
    return p;
}

// The key moves the list, so the start row is restored before each press, untimed. Otherwise the
// second End would start on the last row and measure next to nothing.
void timeKeyFrom(benchmark::State& state, Program& p, long top, unsigned virtualKey)
{
    for (auto _ : state) {
        state.PauseTiming();
        p.showAtTop(top);
        state.ResumeTiming();
        p.key(virtualKey);
    }
    state.counters["rows"] = static_cast<double>(p.visibleRows());
}

// Closing is kept out of the time. The last round leaves the window open, and programOpen() then
// uses it as it is.
void BM_OpenItemsCommand(benchmark::State& state)
{
    Program& p = program();
    for (auto _ : state) {
        state.PauseTiming();
        if (p.window() != nullptr)
            p.close();
        state.ResumeTiming();
        p.open();
    }
}
BENCHMARK(BM_OpenItemsCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EndKey(benchmark::State& state)
{
    Program& p = programOpen();
    timeKeyFrom(state, p, 0, VK_END);
    // The last row can stand at the top of the window, so End is expected to give top row 32766.
    // The test looks at the state after the last press.
    if (p.list().topIndex() != kOpenItems - 1)
        state.SkipWithError("End did not reach the last row");
}
BENCHMARK(BM_EndKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HomeKey(benchmark::State& state)
{
    Program& p = programOpen();
    timeKeyFrom(state, p, kOpenItems - 1, VK_HOME);
    if (p.list().topIndex() != 0)
        state.SkipWithError("Home did not reach the first row");
}
BENCHMARK(BM_HomeKey)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 1 = one and a half pages before the end, where the rows
// lie farthest from the head.
void BM_PageDownKey(benchmark::State& state)
{
    Program& p = programOpen();
    // With 20 visible rows the start is 32766 - 30 = 32736. Page Down is expected to move 19 rows,
    // to 32755, so one row of the old page stays in view.
    const long from = state.range(0) == 0 ? 0 : kOpenItems - 1 - p.visibleRows() * 3 / 2;
    timeKeyFrom(state, p, from, VK_NEXT);
    if (p.list().topIndex() != from + p.visibleRows() - 1)
        state.SkipWithError("Page Down did not move a page");
}
BENCHMARK(BM_PageDownKey)->Arg(0)->Arg(1)->ArgName("nearEnd")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ldg::bench
