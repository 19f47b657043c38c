// ButtonPictures: picture set choice and window fit.
#include "buttons/core/ButtonPictures.h"

namespace ldg::btn {

int pictureSetBase(int screenHeight, int numColours) {
    const bool simple = screenHeight < 480 || numColours < 16;
    return simple ? kSimpleSetBase : kColourSetBase;
}

int normalPictureId(int controlId, int screenHeight, int numColours) {
    return pictureSetBase(screenHeight, numColours) + controlId;
}

std::optional<ButtonSize> fittedWindowSize(const std::optional<PictureView>& pressed) {
    if (!pressed) {
        return std::nullopt;
    }
    return ButtonSize{pressed->width + 2, pressed->height + 2};
}

} // namespace ldg::btn
