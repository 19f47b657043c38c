// Fuzz target of the transfer from the invoicing program: any bytes as its
// interface file, every record read into the image and taken into a year.
#include "exchange/core/InvoriaTransfer.h"
#include "platform/dos/DosMachine.h"
#include "year/core/YearData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& root()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/ledgora-fuzz-itf-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        std::string path = made ? made : "/tmp/ledgora-fuzz-itf";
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
        std::ofstream out(folder + "/c/ivr.itf", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ldg::InvoriaInterfaceFile file;
    if (!file.open("C:\\ivr.itf"))
        return 0;
    ldg::YearData year;
    year.header().year = 1993;
    ldg::Voucher image{};
    while (file.hasNext()) {
        file.readNext(image);
        ldg::numberTransferImage(image, year.vouchers().voucherCount());
        ldg::addTransferredVoucher(year, image);
    }
    return 0;
}
