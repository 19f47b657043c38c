// PixelPicture: a picture read from a .pix text, as 4-bit colour indices of
// the standard VGA palette, row by row from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace ldg::btn {

struct PixelPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height indices 0-15

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

} // namespace ldg::btn
