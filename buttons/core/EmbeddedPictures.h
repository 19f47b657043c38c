// EmbeddedPictures: the table that the build generates from the .pix files
// (ldgbtn_embed); read only through PictureResource.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ldg::btn::detail {

struct EmbeddedPicture {
    int id;
    int width;
    int height;
    const std::uint8_t* pixels;
};

extern const EmbeddedPicture kEmbeddedPictures[]; // ascending by id
extern const int kEmbeddedPictureIds[];
extern const std::size_t kEmbeddedPictureCount;

} // namespace ldg::btn::detail
