// Loading and saving a full year against reading and writing the same bytes
// with plain buffered stdio, both in every iteration of the same run.
#include "BenchYear.h"

#include "common/core/Status.h"
#include "year/core/YearFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <unistd.h>
#include <vector>

namespace ldg::bench {
namespace {

constexpr int kVouchers = VoucherList::kMaxVouchers;
constexpr std::size_t kFileBytes = 1038 + std::size_t(kVouchers) * 170;

struct Fixture {
    Fixture()
    {
        root = makeBenchRoot();
        hostFile = root + "/c/ldg/ldg.93";
        fillYear(year, kVouchers);
        if (saveYearFile(year, nullptr, "C:\\LDG\\ldg.93", true) != kStatusOk)
            std::abort();
    }
    ~Fixture() { std::filesystem::remove_all(root); }
    std::string root;
    std::string hostFile;
    YearData year;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Reads the file with plain buffered stdio, record by record.
bool plainReadOnce(const std::string& hostFile, std::vector<char>& bytes)
{
    FILE* file = std::fopen(hostFile.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::size_t got = std::fread(bytes.data(), 1, 1038, file);
    for (int i = 0; i < kVouchers; ++i)
        got += std::fread(bytes.data() + 1038 + std::size_t(i) * 170, 1, 170, file);
    std::fclose(file);
    benchmark::DoNotOptimize(bytes.data());
    return got == kFileBytes;
}

// Writes the same number of bytes with plain buffered stdio and fsync, as
// the save flushes its file.
bool plainWriteOnce(const std::string& path, const std::vector<char>& bytes, bool sync)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::size_t put = std::fwrite(bytes.data(), 1, 1038, file);
    for (int i = 0; i < kVouchers; ++i)
        put += std::fwrite(bytes.data() + 1038 + std::size_t(i) * 170, 1, 170, file);
    std::fflush(file);
    if (sync)
        ::fsync(::fileno(file));
    std::fclose(file);
    return put == kFileBytes;
}

// Each iteration loads the year and reads the same bytes with fread; the
// time shown is the load's (thread CPU time), "reference" the fread's in
// ms, "ratio" load over fread, "longest_gap" the longest stretch without a
// message pump in ms.
void loadYear(benchmark::State& state)
{
    Fixture& f = fixture();
    YearData year;
    std::vector<char> bytes(kFileBytes);
    double ours = 0;
    double reference = 0;
    double gap = 0;
    NullSink sink;
    for (auto _ : state) {
        const double t0 = cpuMilliseconds();
        if (loadYearFile(year, &sink, "C:\\LDG\\ldg.93") != kStatusOk)
            state.SkipWithError("load failed");
        const double t1 = cpuMilliseconds();
        benchmark::DoNotOptimize(year.vouchers().tail());
        if (!plainReadOnce(f.hostFile, bytes))
            state.SkipWithError("short read");
        const double t2 = cpuMilliseconds();
        state.SetIterationTime((t1 - t0) / 1e3);
        ours += t1 - t0;
        reference += t2 - t1;
    }
    // Once more, for the gaps between the pumps.
    GapSink gaps;
    gaps.start();
    loadYearFile(year, &gaps, "C:\\LDG\\ldg.93");
    gaps.stop();
    gap = gaps.longestGap();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
    state.counters["reference"] = benchmark::Counter(reference, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
    state.counters["longest_gap"] = gap;
}

// The same for saving against fwrite and fsync of the same bytes. Saving
// waits for the disk: here the wall clock is what counts.
void saveYear(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<char> bytes(kFileBytes, 'x');
    const std::string plainPath = f.root + "/c/ldg/plain.93";
    double ours = 0;
    double reference = 0;
    double gap = 0;
    for (auto _ : state) {
        GapSink sink;
        const auto t0 = std::chrono::steady_clock::now();
        sink.start();
        if (saveYearFile(f.year, &sink, "C:\\LDG\\ldg.93", true) != kStatusOk)
            state.SkipWithError("save failed");
        sink.stop();
        const auto t1 = std::chrono::steady_clock::now();
        if (!plainWriteOnce(plainPath, bytes, true))
            state.SkipWithError("short write");
        const auto t2 = std::chrono::steady_clock::now();
        const double saveMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.SetIterationTime(saveMs / 1e3);
        ours += saveMs;
        reference += std::chrono::duration<double, std::milli>(t2 - t1).count();
        gap = std::max(gap, sink.longestGap());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
    state.counters["reference"] = benchmark::Counter(reference, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
    state.counters["longest_gap"] = gap;
}

BENCHMARK(loadYear)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(saveYear)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ldg::bench
