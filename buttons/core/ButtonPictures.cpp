// ButtonPictures: picture set choice and window fit.
#include "buttons/core/ButtonPictures.h"

namespace ldg::btn {

// Maps a control id and the screen's abilities to a picture id, and a picture to window
// dimensions, passing a missing picture on as an empty optional.
int pictureSetBase(int screenHeight, int numColours) {
    const bool simple = screenHeight < 480 || numColours < 16;
    return simple ? kSimpleSetBase : kColourSetBase;
}

// Control 1 gives 1001 at 480 lines and 16 colours, but 2001 at 479 lines.
int normalPictureId(int controlId, int screenHeight, int numColours) {
    return pictureSetBase(screenHeight, numColours) + controlId;
}

// A 30x20 picture gives a 32x22 window.
std::optional<ButtonSize> fittedWindowSize(std::optional<ButtonSize> pressed) {
    if (!pressed) {
        return std::nullopt;
    }
    return ButtonSize{pressed->width + 2, pressed->height + 2};
}

std::optional<ButtonSize> pictureSize(int id) {
    const auto picture = pictureResource(id);
    if (!picture) {
        return std::nullopt;
    }
    return ButtonSize{picture->width, picture->height};
}

} // namespace ldg::btn
