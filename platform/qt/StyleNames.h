// Style names of resource scripts to their bits ("WS_TABSTOP" → WS_TABSTOP).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ldg::plat {

// Nothing when the name is unknown to the layer.
std::optional<std::uint32_t> styleFromName(const std::string& name);
// All names or'ed; the unknown ones are added to `unknown`.
std::uint32_t stylesFromNames(const std::vector<std::string>& names, std::vector<std::string>& unknown);

} // namespace ldg::plat
