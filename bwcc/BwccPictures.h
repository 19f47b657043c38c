// The library's own pictures, drawn once at start as 16-colour bitmaps on
// the grey face: the button pictures of OK (1) and Yes (6) (green check
// mark), Cancel (2) (red cross), No (7) (red barred circle), Help (998)
// (blue question mark), and the symbols 902 (question), 903 (information)
// and 904 (exclamation) of picture-only buttons.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg::bwcc {

void makePictures();
void deletePictures();
// nullptr when the library has no picture of that number.
plat::Hbitmap picture(int id);
// The caption the library writes under a standard button's picture, or nullptr.
const char* standardCaption(int id);

} // namespace ldg::bwcc
