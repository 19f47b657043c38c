// VgaPalette: the 16 colours of the standard VGA palette that the button
// pictures index, as 0xRRGGBB.
#pragma once

#include <cstdint>

namespace ldg::btn {

enum VgaColour : std::uint8_t {
    kBlack = 0x0,
    kDarkRed = 0x1,
    kDarkGreen = 0x2,
    kDarkYellow = 0x3,
    kDarkBlue = 0x4,
    kDarkMagenta = 0x5,
    kDarkCyan = 0x6,
    kLightGrey = 0x7,
    kDarkGrey = 0x8,
    kRed = 0x9,
    kGreen = 0xA,
    kYellow = 0xB,
    kBlue = 0xC,
    kMagenta = 0xD,
    kCyan = 0xE,
    kWhite = 0xF,
};

// 0xRRGGBB of palette index `index` (0-15; other values give black).
std::uint32_t vgaRgb(int index);

} // namespace ldg::btn
