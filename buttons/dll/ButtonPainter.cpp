// ButtonPainter: the picture copy, or the dimmed copy through the pattern 100.
#include "buttons/dll/ButtonPainter.h"

#include "buttons/core/ButtonPictures.h"
#include "buttons/core/PictureButtonLogic.h"
#include "buttons/dll/ButtonLibrary.h"

namespace ldg::btn {

namespace {

// destination AND (pattern OR source): grey where the pattern is white, the
// picture ANDed with grey where it is black.
constexpr std::uint32_t kRopDimmed = 0x00A803A9;

void paintDimmed(const plat::PlatformApi& api, plat::Hdc dc, plat::Hdc picture, plat::Size size) {
    const plat::Hbrush grey = api.createSolidBrush(plat::rgb(192, 192, 192));
    const plat::Hgdiobj oldBrush = api.selectObject(dc, grey);
    api.patBlt(dc, 1, 1, size.cx, size.cy, plat::PATCOPY);
    const plat::Hbitmap patternBitmap =
        api.loadBitmapById(ButtonLibrary::instance().self(), kPatternPictureId);
    const plat::Hbrush pattern = api.createPatternBrush(patternBitmap);
    api.selectObject(dc, pattern);
    api.bitBlt(dc, 1, 1, size.cx, size.cy, picture, 0, 0, kRopDimmed);
    api.selectObject(dc, oldBrush);
    api.deleteObject(pattern);
    api.deleteObject(grey);
    api.deleteObject(patternBitmap);
}

} // namespace

void paintButton(plat::Hdc dc, std::uint16_t state, plat::Hbitmap normal, plat::Hbitmap pressed) {
    const plat::PlatformApi& api = ButtonLibrary::instance().api();
    const PictureButtonLogic logic(state);
    const plat::Hbitmap bitmap = logic.picture() == ButtonPicture::Pressed ? pressed : normal;
    if (bitmap == nullptr) {
        return; // a picture that could not be loaded is not drawn
    }
    const plat::Hdc memory = api.createCompatibleDC(dc);
    const plat::Hgdiobj oldBitmap = api.selectObject(memory, bitmap);
    const plat::Size size = api.getBitmapSize(bitmap);
    if (logic.dimmed()) {
        paintDimmed(api, dc, memory, size);
    } else {
        api.bitBlt(dc, 1, 1, size.cx, size.cy, memory, 0, 0, plat::SRCCOPY);
    }
    api.selectObject(memory, oldBitmap);
    api.deleteDC(memory);
}

} // namespace ldg::btn
