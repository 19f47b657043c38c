// ldg.gr: the load, then a save of the names read and a second load that
// must give them back.
#include "FuzzPc.h"

#include "state/core/AccountFile.h"

#include <cstdlib>

using namespace ldg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::FuzzPc::instance().put("C:\\LDG\\LDG.GR", data, size);
    const auto names = readAccountFile(path);
    if (!names || !writeAccountFile("C:\\LDG\\LDG.GR2", *names))
        return 0;
    const auto again = readAccountFile("C:\\LDG\\LDG.GR2");
    if (!again || *again != *names)
        std::abort();
    return 0;
}
