// How long a help button waits for its topic: winHelp with HELP_KEY on the
// real ldg.hlp, once with a fresh viewer (file read, window made) and once
// with the viewer already open at another topic.
#include "platform/dos/DosMachine.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/QtApp.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace ldg::plat;

const char* const kHelpFile = "C:\\LDG\\LDG.HLP";

// A throw-away machine holding the built ldg.hlp.
struct HelpMachine {
    HelpMachine()
    {
        char pattern[] = "/tmp/ledgora-bench-XXXXXX";
        root = ::mkdtemp(pattern);
        fs::create_directories(fs::path(root) / "c" / "ldg");
        const char* bin = std::getenv("LEDGORA_BIN_DIR");
        const fs::path source = fs::path(bin != nullptr ? bin : LEDGORA_BIN) / "ldg.hlp";
        fs::copy_file(source, fs::path(root) / "c" / "ldg" / "ldg.hlp");
        ldg::dos::DosMachine::instance().reset(root);
        ensureApplication();
    }
    ~HelpMachine() { fs::remove_all(root); }
    std::string root;
};

void BM_OpenFreshViewerAtKeyword(benchmark::State& state)
{
    HelpMachine machine;
    for (auto _ : state) {
        benchmark::DoNotOptimize(winHelp(0, kHelpFile, HELP_KEY, "Beleg erfassen"));
        QApplication::processEvents();
        state.PauseTiming();
        winHelp(0, kHelpFile, HELP_QUIT);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFreshViewerAtKeyword)->Unit(benchmark::kMillisecond);

void BM_OpenViewerAtKeyword(benchmark::State& state)
{
    HelpMachine machine;
    winHelp(0, kHelpFile, HELP_INDEX);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(winHelp(0, kHelpFile, HELP_KEY, flip ? "Beleg erfassen" : "Druckoptionen"));
        QApplication::processEvents();
    }
    winHelp(0, kHelpFile, HELP_QUIT);
}
BENCHMARK(BM_OpenViewerAtKeyword)->Unit(benchmark::kMillisecond);

} // namespace
