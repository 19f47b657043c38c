// Loading and saving a full year against reading and writing the same bytes
// with plain buffered stdio, in the same run.
#include "BenchYear.h"

#include "common/core/Status.h"
#include "year/core/YearFile.h"

#include <benchmark/benchmark.h>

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

void loadYear(benchmark::State& state)
{
    Fixture& f = fixture();
    NullSink sink;
    YearData year;
    for (auto _ : state) {
        if (loadYearFile(year, &sink, "C:\\LDG\\ldg.93") != kStatusOk)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(year.vouchers().tail());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
    (void)f;
}

void plainRead(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<char> bytes(kFileBytes);
    for (auto _ : state) {
        FILE* file = std::fopen(f.hostFile.c_str(), "rb");
        std::size_t got = std::fread(bytes.data(), 1, 1038, file);
        for (int i = 0; i < kVouchers; ++i)
            got += std::fread(bytes.data() + 1038 + std::size_t(i) * 170, 1, 170, file);
        std::fclose(file);
        if (got != kFileBytes)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

void saveYear(benchmark::State& state)
{
    Fixture& f = fixture();
    NullSink sink;
    for (auto _ : state) {
        if (saveYearFile(f.year, &sink, "C:\\LDG\\ldg.93", true) != kStatusOk)
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

// state.range(0): 1 = fsync before closing, as the save does.
void plainWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<char> bytes(kFileBytes, 'x');
    std::string path = f.root + "/c/ldg/plain.93";
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::size_t put = std::fwrite(bytes.data(), 1, 1038, file);
        for (int i = 0; i < kVouchers; ++i)
            put += std::fwrite(bytes.data() + 1038 + std::size_t(i) * 170, 1, 170, file);
        std::fflush(file);
        if (state.range(0))
            ::fsync(::fileno(file));
        std::fclose(file);
        if (put != kFileBytes)
            state.SkipWithError("short write");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

BENCHMARK(loadYear)->Unit(benchmark::kMillisecond);
BENCHMARK(plainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(saveYear)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWrite)->Arg(0)->Arg(1)->ArgName("fsync")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ldg::bench
