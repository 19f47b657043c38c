// Exporting a full year (32767 vouchers) in each format, and importing the
// 32767-record table the export wrote, against writing and reading the same
// bytes with plain buffered stdio, a line or record per call, in the same run.
#include "year/BenchYear.h"

#include "common/core/Status.h"
#include "exchange/core/DbfImport.h"
#include "exchange/core/VoucherExport.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace ldg::bench {
namespace {

constexpr int kVouchers = VoucherList::kMaxVouchers;

// The position in this table is the format number used throughout: kNames, Fixture::bytes and the
// range 0 to 4 at the registration follow the same order. Dbf must stay at 1, because importTable
// and plainRead use bytes[1].
constexpr ExportFormat kFormats[] = {ExportFormat::Excel, ExportFormat::Dbf, ExportFormat::Sdf, ExportFormat::Ansi,
                                     ExportFormat::Ascii};
constexpr const char* kNames[] = {"Excel", "Dbf", "Sdf", "Ansi", "Ascii"};

// Exports the year once in each format and keeps the bytes, which give plainWrite its data and the
// throughput figures their sizes. The dBase file stays on disk as the input of importTable and
// plainRead.
struct Fixture {
    Fixture()
    {
        root = makeBenchRoot();
        fillYear(year, kVouchers);
        for (std::size_t i = 0; i < std::size(kFormats); ++i) {
            if (exportVouchers(year.vouchers(), kFormats[i], path(kFormats[i]), ',', nullptr) != kStatusOk)
                std::abort();
            std::ifstream in(hostPath(kFormats[i]), std::ios::binary);
            bytes[i].assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    ~Fixture() { std::filesystem::remove_all(root); }
    // Names the same file as hostPath does: this is the DOS path for the exchange code, the other
    // the real path for plain stdio.
    static std::string path(ExportFormat f) { return std::string("C:\\LDG\\") + exportFileName(f); }
    std::string hostPath(ExportFormat f) const { return root + "/c/ldg/" + exportFileName(f); }
    std::string root;
    YearData year;
    std::string bytes[std::size(kFormats)];
};

// The fixture is built at the first call. The benchmarks fetch it ahead of their timed loops, so
// the exports made there are not measured.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// state.range(0): the format.
void exportYear(benchmark::State& state)
{
    Fixture& f = fixture();
    const auto i = static_cast<std::size_t>(state.range(0));
    NullSink sink;
    for (auto _ : state) {
        if (exportVouchers(f.year.vouchers(), kFormats[i], Fixture::path(kFormats[i]), ',', &sink) != kStatusOk)
            state.SkipWithError("export failed");
    }
    state.SetLabel(kNames[i]);
    // The size comes from the fixture's own export of the same year, so nothing has to be measured
    // inside the loop.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes[i].size()));
}

// The same bytes, one fwrite per line (per record for dBase), fsync'ed as
// the export's file is.
void plainWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    const auto i = static_cast<std::size_t>(state.range(0));
    const std::string& bytes = f.bytes[i];
    // The average line length, rounded down. For dBase, the 258 header bytes spread over 32767
    // records leave it at 129, the record length. The export must have at least 32767 bytes, or
    // the piece would be 0 and the write loop would not advance.
    const std::size_t piece = bytes.size() / kVouchers;
    const std::string path = f.root + "/c/ldg/plain.out";
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::size_t put = 0;
        // The rounding leaves a remainder, so a few more than 32767 calls can be needed, and the
        // last piece is cut to what is left.
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            put += std::fwrite(bytes.data() + at, 1, std::min(piece, bytes.size() - at), file);
        // fsync knows nothing of the stdio buffer, so the buffer has to be handed to the system
        // first.
        std::fflush(file);
        ::fsync(::fileno(file));
        std::fclose(file);
        if (put != bytes.size())
            state.SkipWithError("short write");
    }
    state.SetLabel(kNames[i]);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void importTable(benchmark::State& state)
{
    Fixture& f = fixture();
    NullSink sink;
    // The table's field names, one for each import target; map() gets them in target order.
    const std::array<std::string, kImportTargets> names = {"DATUM", "BELEG", "TEXT", "EINNAHME",
                                                          "AUSGABE", "UST",   "KONTO"};
    for (auto _ : state) {
        // Every round imports into a new, empty year. Making the year is not timed, while opening
        // the table and mapping its fields are.
        state.PauseTiming();
        YearData year;
        year.header().year = 1993;
        state.ResumeTiming();
        DbfImport import;
        if (import.open(Fixture::path(ExportFormat::Dbf)) != 0 || import.map(names) != 0)
            state.SkipWithError("open failed");
        const ImportOutcome outcome = import.run(year, ',', false, &sink);
        if (outcome.added != kVouchers)
            state.SkipWithError("import incomplete");
        state.PauseTiming();
        // The year is destroyed at the end of the round, after the clock runs again. Emptying it
        // here keeps the freeing of 32767 vouchers out of the figure.
        year.clearYear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes[1].size()));
}

// The table's bytes, one fread per record.
void plainRead(benchmark::State& state)
{
    Fixture& f = fixture();
    const std::string path = f.hostPath(ExportFormat::Dbf);
    const std::size_t size = f.bytes[1].size();
    std::vector<char> bytes(size);
    // Header and records make 258 + 32767 * 129 = 4227201 bytes. The buffer is as large as the
    // file, so these sizes must not add up to more than that.
    constexpr std::size_t kHeader = 258;
    constexpr std::size_t kRecord = 129;
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "rb");
        std::size_t got = std::fread(bytes.data(), 1, kHeader, file);
        for (int r = 0; r < kVouchers; ++r)
            got += std::fread(bytes.data() + kHeader + std::size_t(r) * kRecord, 1, kRecord, file);
        // Takes whatever follows the records. The count read so far serves as the offset too,
        // which holds as long as the reads before it were complete.
        got += std::fread(bytes.data() + got, 1, size - got, file);
        std::fclose(file);
        if (got != size)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

// Both ends of the range count, so 0 to 4 covers the five formats; a longer kFormats needs a
// higher end here.
BENCHMARK(exportYear)->DenseRange(0, 4)->ArgName("format")->Unit(benchmark::kMillisecond);
BENCHMARK(plainWrite)->DenseRange(0, 4)->ArgName("format")->Unit(benchmark::kMillisecond);
BENCHMARK(importTable)->Unit(benchmark::kMillisecond);
BENCHMARK(plainRead)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ldg::bench
