// What the standard controls share: the dialog font, the Windows 3.x
// colours, notifications to the parent, the parent's background brush
// (WM_CTLCOLOR), texts with "&" mnemonics, lines and focus rectangles.
#pragma once

#include "platform/qt/Gdi.h"
#include "platform/qt/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ldg::plat {

inline constexpr ColorRef kFaceColour = rgb(0xC0, 0xC0, 0xC0);
inline constexpr ColorRef kShadowColour = rgb(0x80, 0x80, 0x80);
inline constexpr ColorRef kHighlightColour = rgb(0xFF, 0xFF, 0xFF);
inline constexpr ColorRef kTextColour = rgb(0, 0, 0);
inline constexpr ColorRef kGrayTextColour = rgb(0x80, 0x80, 0x80);
inline constexpr ColorRef kSelectionColour = rgb(0, 0, 0x80);

// "Helv" 8 as dialogs use it; owned by the layer, never deleted.
Hfont dialogFont();
// The font a control was given with WM_SETFONT, else the dialog font.
Hfont controlFont(Hwnd hwnd);
void setControlFont(Hwnd hwnd, Hfont font);
void forgetControlFont(Hwnd hwnd);
// WM_SETFONT (redrawing when asked) and WM_GETFONT, the same for every
// control; true when `message` was one of them, with its result.
bool handleFontMessage(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam,
                       MsgResult& result);

// WM_COMMAND(id, control | code << 16) to the parent.
void notifyParent(Hwnd control, unsigned code);
// The brush the parent answers to WM_CTLCOLOR, or the stock one of the kind.
Hbrush controlBrush(Hwnd control, Hdc dc, unsigned kind);
ColorRef brushColour(Hbrush brush);

// The upper-case mnemonic letter after "&", 0 when none.
char mnemonicOf(std::string_view text);
std::string stripMnemonic(std::string_view text);
// Width of the text as drawn without its "&".
int mnemonicTextWidth(Hdc dc, std::string_view text);
// Draws without the "&" and underlines the mnemonic letter (prefix = true).
void drawMnemonicText(Hdc dc, int x, int y, std::string_view text, bool prefix = true);

void drawLine(Hdc dc, int x1, int y1, int x2, int y2, ColorRef colour);
void fillSolid(Hdc dc, const Rect& rect, ColorRef colour);
void frameRect(Hdc dc, const Rect& rect, ColorRef colour);
void drawFocusRect(Hdc dc, const Rect& rect);
// A filled circle of diameter d with a one-pixel rim.
void drawDisc(Hdc dc, int x, int y, int d, ColorRef fill, ColorRef rim);

} // namespace ldg::plat
