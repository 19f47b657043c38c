// Profile files: the same bytes as ldg.ini and WIN.INI, then what start-up
// reads from them (data path, window placement, regional settings) and a
// written key read back.
#include "FuzzPc.h"

#include "common/core/IntlSettings.h"
#include "platform/dos/ProfileFile.h"
#include "state/core/DataPath.h"
#include "state/core/WindowPlacement.h"


using namespace ldg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    auto& pc = fuzz::FuzzPc::instance();
    pc.put("C:\\WINDOWS\\LDG.INI", data, size);
    pc.put("C:\\WINDOWS\\WIN.INI", data, size);
    dataDirectory();
    dataFilePath("ldg.in");
    loadWindowPlacement(1024, 768);
    IntlCurrency();
    IntlDecimalChar();
    IntlDateChar();
    IntlTimeChar();
    dos::getProfileString("windows", "device", "", 80);
    dos::writePrivateProfileString("Ledgora", "X", "17", "ldg.ini");
    dos::getPrivateProfileInt("Ledgora", "X", 0, "ldg.ini");
    return 0;
}
