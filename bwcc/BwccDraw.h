// The library's drawing over the function table: the table itself, colours
// of the grey look, lines, frames, fills, bitmaps and texts with "&".
#pragma once

#include "platform/qt/PlatformApi.h"

#include <string>
#include <string_view>

namespace ldg::bwcc {

const plat::PlatformApi& api();
void setApi(const plat::PlatformApi* table, plat::Hinstance self);
plat::Hinstance self();

inline constexpr plat::ColorRef kGrey = plat::rgb(0xC0, 0xC0, 0xC0);
inline constexpr plat::ColorRef kDarkGrey = plat::rgb(0x80, 0x80, 0x80);
inline constexpr plat::ColorRef kWhite = plat::rgb(0xFF, 0xFF, 0xFF);
inline constexpr plat::ColorRef kBlack = plat::rgb(0, 0, 0);

// The library's grey brush (made at start, deleted at exit).
plat::Hbrush greyBrush();
void makeBrushes();
void deleteBrushes();

void line(plat::Hdc dc, int x1, int y1, int x2, int y2, plat::ColorRef colour);
void fill(plat::Hdc dc, const plat::Rect& r, plat::ColorRef colour);
void frame(plat::Hdc dc, const plat::Rect& r, plat::ColorRef colour);
// Raised (white top-left, dark grey bottom-right) or sunken bevel, `width` pixels.
void bevel(plat::Hdc dc, const plat::Rect& r, bool raised, int width);
void drawBitmap(plat::Hdc dc, plat::Hbitmap bitmap, int x, int y);
void dottedFrame(plat::Hdc dc, const plat::Rect& r);

std::string stripMnemonic(std::string_view text);
// Draws `text` and underlines the letter at `underline` (npos: none).
void textWithUnderline(plat::Hdc dc, int x, int y, const std::string& text, std::size_t underline);
// Position of the "&" letter within the stripped text, npos when none.
std::size_t mnemonicIndex(std::string_view text);

// The control's text through the table.
std::string windowText(plat::Hwnd hwnd);
std::uint32_t windowStyle(plat::Hwnd hwnd);

} // namespace ldg::bwcc
