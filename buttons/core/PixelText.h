// PixelText: reads the .pix text format of the button pictures.
//
// Format: lines starting with '#' are comments; blank lines are ignored. The
// first other line holds the width and the height in decimal, separated by
// blanks. Then one line per row, top row first, one character per pixel: a
// hexadecimal digit (0-9, A-F, either case) naming a colour of the standard
// VGA palette (see VgaPalette.h). Trailing blanks and CR are ignored.
#pragma once

#include "buttons/core/PixelPicture.h"

#include <string>
#include <string_view>

namespace ldg::btn {

// Largest accepted width or height; the format is for small pictures.
inline constexpr int kMaxPixelTextSide = 256;

// Parses `text` into `picture`. On failure returns false and puts a short
// reason with its line number into `error`; `picture` is then unspecified.
bool readPixelText(std::string_view text, PixelPicture& picture, std::string& error);

} // namespace ldg::btn
