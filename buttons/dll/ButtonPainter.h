// ButtonPainter: draws a picture button's current picture at (1, 1), in the
// disabled look when its state says so. The border pixel and the background
// are never drawn.
#pragma once

#include "platform/qt/WinTypes.h"

#include <cstdint>

namespace ldg::btn {

void paintButton(plat::Hdc dc, std::uint16_t state, plat::Hbitmap normal, plat::Hbitmap pressed);

} // namespace ldg::btn
