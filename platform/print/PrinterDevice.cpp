// Splitting the printer entry of WIN.INI.
#include "platform/print/PrinterDevice.h"

#include "platform/dos/ProfileFile.h"

namespace ldg::print {

namespace {

// Reads the default printer's entry from WIN.INI and cuts it into name, driver and port, each
// freed of surrounding blanks and tabs.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

} // namespace

std::optional<PrinterDevice> parsePrinterDevice(const std::string& entry)
{
    const auto first = entry.find(',');
    if (first == std::string::npos)
        return std::nullopt;
    const auto second = entry.find(',', first + 1);
    // Searching from first + 1 keeps later commas in the port: "A,B,C,D" gives the port "C,D".
    if (second == std::string::npos)
        return std::nullopt;
    PrinterDevice d;
    d.name = trimmed(entry.substr(0, first));
    d.driver = trimmed(entry.substr(first + 1, second - first - 1));
    d.port = trimmed(entry.substr(second + 1));
    // Tested after trimming, so a driver of blanks is refused too, while an empty name or port
    // passes.
    if (d.driver.empty())
        return std::nullopt;
    return d;
}

std::optional<PrinterDevice> defaultPrinterDevice()
{
    const std::string entry = dos::getProfileString("windows", "device", "", kDeviceEntryLength);
    return parsePrinterDevice(entry);
}

} // namespace ldg::print
