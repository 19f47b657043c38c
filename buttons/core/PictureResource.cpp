// PictureResource: lookup in the generated picture table.
#include "buttons/core/PictureResource.h"

#include "buttons/core/EmbeddedPictures.h"

#include <algorithm>

namespace ldg::btn {

// Finds a picture by binary search, so the embedded table must be sorted by ascending id. The
// returned view points at the table's own pixels and copies none.
std::optional<PictureView> pictureResource(int id) {
    const auto* begin = detail::kEmbeddedPictures;
    const auto* end = begin + detail::kEmbeddedPictureCount;
    const auto* found = std::lower_bound(
        begin, end, id, [](const detail::EmbeddedPicture& p, int key) { return p.id < key; });
    // The search stops at the first id not below the key: with ids 100 and 1001, asking for 500
    // lands on 1001, so the id is compared too.
    if (found == end || found->id != id) {
        return std::nullopt;
    }
    return PictureView{found->id, found->width, found->height, found->pixels};
}

std::span<const int> pictureResourceIds() {
    // One count serves both arrays, so the id list must be as long as the picture table.
    return {detail::kEmbeddedPictureIds, detail::kEmbeddedPictureCount};
}

} // namespace ldg::btn
