// Drawing helpers of the dialog-control library.
#include "bwcc/BwccDraw.h"

namespace ldg::bwcc {

namespace {

// Holds the function table, the module handle and one shared grey brush, and does its drawing
// through that table. setApi has to come first, since api() dereferences the pointer as it is, and
// makeBrushes comes next because it creates the brush through the table. The line and fill helpers
// make their pen or brush, use it and delete it within the call, so callers pass only a colour.
// For captions, stripMnemonic and mnemonicIndex read the same raw text and textWithUnderline joins
// their results.
const plat::PlatformApi* g_api = nullptr;
plat::Hinstance g_self = nullptr;
plat::Hbrush g_grey = nullptr;

} // namespace

const plat::PlatformApi& api() { return *g_api; }
plat::Hinstance self() { return g_self; }

void setApi(const plat::PlatformApi* table, plat::Hinstance module)
{
    g_api = table;
    g_self = module;
}

plat::Hbrush greyBrush() { return g_grey; }

void makeBrushes()
{
    // A repeated call keeps the existing brush instead of losing its handle.
    if (g_grey == nullptr)
        g_grey = api().createSolidBrush(kGrey);
}

void deleteBrushes()
{
    if (g_grey != nullptr)
        api().deleteObject(g_grey);
    // Cleared so that a second delete does nothing and makeBrushes can create the brush again.
    g_grey = nullptr;
}

void line(plat::Hdc dc, int x1, int y1, int x2, int y2, plat::ColorRef colour)
{
    plat::Hpen pen = api().createPen(plat::PS_SOLID, 1, colour);
    plat::Hgdiobj old = api().selectObject(dc, pen);
    api().moveTo(dc, x1, y1);
    api().lineTo(dc, x2, y2);
    // The old pen goes back first, since a pen must not be deleted while it is selected in a DC.
    api().selectObject(dc, old);
    api().deleteObject(pen);
}

void fill(plat::Hdc dc, const plat::Rect& r, plat::ColorRef colour)
{
    plat::Hbrush brush = api().createSolidBrush(colour);
    api().fillRect(dc, r, brush);
    api().deleteObject(brush);
}

void frame(plat::Hdc dc, const plat::Rect& r, plat::ColorRef colour)
{
    fill(dc, plat::Rect{r.left, r.top, r.right, r.top + 1}, colour);
    // Right and bottom are exclusive: for a bottom of 20 this row is y 19.
    fill(dc, plat::Rect{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    fill(dc, plat::Rect{r.left, r.top, r.left + 1, r.bottom}, colour);
    fill(dc, plat::Rect{r.right - 1, r.top, r.right, r.bottom}, colour);
}

void bevel(plat::Hdc dc, const plat::Rect& r, bool raised, int width)
{
    const plat::ColorRef light = raised ? kWhite : kDarkGrey;
    const plat::ColorRef dark = raised ? kDarkGrey : kWhite;
    for (int i = 0; i < width; ++i) {
        fill(dc, plat::Rect{r.left + i, r.top + i, r.right - i, r.top + i + 1}, light);
        fill(dc, plat::Rect{r.left + i, r.top + i, r.left + i + 1, r.bottom - i}, light);
        // Drawn after the light sides, so the bottom left corner turns dark; the right side starts
        // one pixel lower and leaves the top right corner light.
        fill(dc, plat::Rect{r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i}, dark);
        fill(dc, plat::Rect{r.right - i - 1, r.top + i + 1, r.right - i, r.bottom - i}, dark);
    }
}

void drawBitmap(plat::Hdc dc, plat::Hbitmap bitmap, int x, int y)
{
    const plat::Size s = api().getBitmapSize(bitmap);
    plat::Hdc mem = api().createCompatibleDC(dc);
    plat::Hgdiobj old = api().selectObject(mem, bitmap);
    api().bitBlt(dc, x, y, s.cx, s.cy, mem, 0, 0, plat::SRCCOPY);
    // Frees the bitmap from the memory DC before that DC goes. The bitmap itself stays with the
    // caller.
    api().selectObject(mem, old);
    api().deleteDC(mem);
}

void dottedFrame(plat::Hdc dc, const plat::Rect& r)
{
    for (int x = r.left; x < r.right; x += 2) {
        api().invertRect(dc, plat::Rect{x, r.top, x + 1, r.top + 1});
        api().invertRect(dc, plat::Rect{x, r.bottom - 1, x + 1, r.bottom});
    }
    // Starts two rows down and stops before the bottom row, so that corner dots set by the first
    // loop are not inverted back.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        api().invertRect(dc, plat::Rect{r.left, y, r.left + 1, y + 1});
        api().invertRect(dc, plat::Rect{r.right - 1, y, r.right, y + 1});
    }
}

std::string stripMnemonic(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the "&" and copies whatever follows: "&Ja" gives "Ja" and "A && B" gives "A & B".
        // A single "&" at the very end stays.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

std::size_t mnemonicIndex(std::string_view text)
{
    // Counts characters of the stripped text, where "&&" is one: "A && &B" gives 4, the place of B
    // in "A & B".
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++plain) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&')
                return plain;
        }
    }
    return std::string::npos;
}

void textWithUnderline(plat::Hdc dc, int x, int y, const std::string& text, std::size_t underline)
{
    api().textOut(dc, x, y, text);
    // npos is larger than the text's size, so this also covers a caption without a marked letter.
    if (underline >= text.size())
        return;
    // The letter's left and right edges are the text widths without it and with it.
    const int left = x + api().getTextExtent(dc, std::string_view(text).substr(0, underline)).cx;
    const int right = x + api().getTextExtent(dc, std::string_view(text).substr(0, underline + 1)).cx;
    const int base = y + api().getTextMetrics(dc).ascent + 1;
    line(dc, left, base, right, base, kBlack);
}

std::string windowText(plat::Hwnd hwnd)
{
    return api().getWindowText(hwnd);
}

std::uint32_t windowStyle(plat::Hwnd hwnd)
{
    return static_cast<std::uint32_t>(api().getWindowLong(hwnd, plat::GWL_STYLE));
}

} // namespace ldg::bwcc
