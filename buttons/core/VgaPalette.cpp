// VgaPalette: the colour table.
#include "buttons/core/VgaPalette.h"

#include <array>

namespace ldg::btn {

// Looks up a colour in a fixed table whose order must match the VgaColour values: index 9, kRed,
// gives 0xFF0000.
std::uint32_t vgaRgb(int index) {
    static constexpr std::array<std::uint32_t, 16> kRgb = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (index < 0 || index >= static_cast<int>(kRgb.size())) {
        return 0x000000;
    }
    return kRgb[static_cast<std::size_t>(index)];
}

} // namespace ldg::btn
