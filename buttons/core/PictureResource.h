// PictureResource: the bitmap resources of the button library (toolbar
// pictures 1000+id to 4000+id and the pattern 100), built into the library
// from resources/ldgbtn/*.pix.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace ldg::btn {

struct PictureView {
    int id = 0;
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr; // width * height VGA palette indices, top row first

    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
};

// The picture resource `id`, or none when the library has no such picture.
std::optional<PictureView> pictureResource(int id);

// Ids of all picture resources, ascending.
std::span<const int> pictureResourceIds();

} // namespace ldg::btn
