// Loading and saving an open-item file of 32767 records against reading and
// writing the same bytes, record by record, with plain buffered stdio.
#include "OpenItemsBench.h"

#include "bench/year/BenchYear.h"
#include "common/core/Status.h"
#include "openitems/core/OpenItemFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <vector>

namespace ldg::bench {
namespace {

constexpr std::size_t kFileBytes = 40 + std::size_t(kOpenItems) * 182;
constexpr const char* kPath = "C:\\LDG\\ldg.op";

struct Fixture {
    Fixture()
    {
        root = makeBenchRoot();
        hostFile = root + "/c/ldg/ldg.op";
        OpenItemData data;
        fillOpenItems(data, kOpenItems);
        if (saveOpenItemList(data, nullptr, kPath, true) != kStatusOk)
            std::abort();
    }
    ~Fixture() { std::filesystem::remove_all(root); }
    std::string root;
    std::string hostFile;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// What the open-items window does with the file: load when it opens, save
// (scrambled) when it closes.
void loadAndSave(benchmark::State& state)
{
    fixture();
    NullSink sink;
    OpenItemData data;
    for (auto _ : state) {
        if (loadOpenItemList(data, &sink, kPath) != kStatusOk)
            state.SkipWithError("load failed");
        if (saveOpenItemList(data, &sink, kPath, true) != kStatusOk)
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * int64_t(kFileBytes));
}

// state.range(0): 1 = fsync before closing, as the save does.
void plainReadAndWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<char> bytes(kFileBytes);
    const std::string copy = f.root + "/c/ldg/plain.op";
    for (auto _ : state) {
        FILE* in = std::fopen(f.hostFile.c_str(), "rb");
        std::size_t got = std::fread(bytes.data(), 1, 40, in);
        for (int i = 0; i < kOpenItems; ++i)
            got += std::fread(bytes.data() + 40 + std::size_t(i) * 182, 1, 182, in);
        std::fclose(in);
        FILE* out = std::fopen(copy.c_str(), "wb");
        std::size_t put = std::fwrite(bytes.data(), 1, 40, out);
        for (int i = 0; i < kOpenItems; ++i)
            put += std::fwrite(bytes.data() + 40 + std::size_t(i) * 182, 1, 182, out);
        std::fflush(out);
        if (state.range(0))
            ::fsync(::fileno(out));
        std::fclose(out);
        if (got != kFileBytes || put != kFileBytes)
            state.SkipWithError("short transfer");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * int64_t(kFileBytes));
}

BENCHMARK(loadAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(plainReadAndWrite)->Arg(0)->Arg(1)->ArgName("fsync")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ldg::bench
