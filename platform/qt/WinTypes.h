// Basic types of the window layer: handles, message parameters, points,
// rectangles and colours. Handles are small integers so that a window handle
// fits into the low word of a long message parameter.
#pragma once

#include <cstdint>

namespace ldg::plat {

using Hwnd = std::uint32_t;          // 0 = no window
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using MsgResult = std::intptr_t;
using WindowProc = MsgResult (*)(Hwnd, std::uint32_t, WParam, LParam);
using ColorRef = std::uint32_t;      // 0x00BBGGRR

class DeviceContext;
class GdiObject;
class Menu;
class AcceleratorTable;
class ResourceModule;
using Hdc = DeviceContext*;
using Hgdiobj = GdiObject*;
using Hpen = GdiObject*;
using Hbrush = GdiObject*;
using Hfont = GdiObject*;
using Hbitmap = GdiObject*;
using Hmenu = Menu*;
using Haccel = AcceleratorTable*;
using Hinstance = ResourceModule*;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive, as everywhere in this layer.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Msg {
    Hwnd hwnd = 0;
    std::uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

constexpr ColorRef rgb(int r, int g, int b)
{
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr std::uint16_t loWord(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t hiWord(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
constexpr LParam makeLong(unsigned low, unsigned high)
{
    return static_cast<LParam>(static_cast<std::uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
// Signed coordinates packed into a long parameter (mouse messages).
constexpr int xOfLParam(LParam l) { return static_cast<std::int16_t>(loWord(static_cast<std::uintptr_t>(l))); }
constexpr int yOfLParam(LParam l) { return static_cast<std::int16_t>(hiWord(static_cast<std::uintptr_t>(l))); }

} // namespace ldg::plat
