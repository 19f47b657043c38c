// PrinterDevice: the "device" entry of WIN.INI's section "windows",
// "name,driver,port", split at the first two commas.
#pragma once

#include <optional>
#include <string>

namespace ldg::print {

struct PrinterDevice {
    std::string name;
    std::string driver;
    std::string port;   // may hold further commas
};

// At most this many characters of the entry are read.
inline constexpr std::size_t kDeviceEntryLength = 63;

// Nothing when the entry has fewer than two commas or an empty driver.
std::optional<PrinterDevice> parsePrinterDevice(const std::string& entry);
// The entry of WIN.INI, parsed.
std::optional<PrinterDevice> defaultPrinterDevice();

} // namespace ldg::print
