// Fuzz target of the dBase import: any bytes as a table on a private
// emulated PC, opened, every mapping field naming one of its fields, and
// imported into an empty year.
#include "exchange/core/DbfImport.h"
#include "platform/dos/DosMachine.h"
#include "year/core/YearData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& root()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/ledgora-fuzz-dbf-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        std::string path = made ? made : "/tmp/ledgora-fuzz-dbf";
        std::filesystem::create_directories(path + "/c");
        ldg::dos::DosMachine::instance().reset(path);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = root();
    {
        std::ofstream out(folder + "/c/fuzz.dbf", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The memo file is there for every other input.
    if (size % 2 == 0)
        std::ofstream(folder + "/c/fuzz.dbt", std::ios::binary | std::ios::trunc) << std::string(512, '\0');
    else
        std::filesystem::remove(folder + "/c/fuzz.dbt");

    ldg::DbfImport import;
    if (import.open("C:\\FUZZ.DBF") != 0)
        return 0;
    const std::vector<std::string> names = import.fieldNames();
    std::array<std::string, ldg::kImportTargets> mapping;
    for (std::size_t i = 0; i < mapping.size() && !names.empty(); ++i)
        mapping[i] = names[i % names.size()];
    if (import.map(mapping) != 0)
        return 0;
    ldg::YearData year;
    year.header().year = 1993;
    import.run(year, size % 3 == 0 ? '.' : ',', size % 5 == 0, nullptr);
    return 0;
}
