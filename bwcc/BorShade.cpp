// "BorShade": a recessed group frame (BSS_GROUP, with its caption at the
// top left), or a horizontal (BSS_HDIP) or vertical (BSS_VDIP) dip line.
#include "bwcc/BwccClasses.h"
#include "bwcc/BwccDraw.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"

namespace ldg::bwcc {

namespace {

// Paints the control in full on each WM_PAINT and keeps one piece of state, the font handle in
// window slot 0. borShadeProc stores the font there and hands it back, and paintShade fetches it
// by sending WM_GETFONT to its own window. The style bits choose between two dip lines, which end
// early, and the group frame, which is also drawn for other kinds. In the frame branch the order
// counts: font, text metrics, frame, then the caption over the frame's top edge.
void paintShade(plat::Hwnd hwnd, plat::Hdc dc)
{
    const plat::Rect r = api().getClientRect(hwnd);
    api().fillRect(dc, r, greyBrush());
    const std::uint32_t kind = windowStyle(hwnd) & plat::BSS_KINDMASK;
    if (kind == plat::BSS_HDIP) {
        line(dc, 0, 0, r.right, 0, kDarkGrey);
        line(dc, 0, 1, r.right, 1, kWhite);
        return;
    }
    if (kind == plat::BSS_VDIP) {
        line(dc, 0, 0, 0, r.bottom, kDarkGrey);
        line(dc, 1, 0, 1, r.bottom, kWhite);
        return;
    }
    const std::string text = windowText(hwnd);
    int top = 0;
    plat::Hfont font = reinterpret_cast<plat::Hfont>(api().sendMessage(hwnd, plat::WM_GETFONT, 0, 0));
    plat::Hgdiobj old = font != nullptr ? api().selectObject(dc, font) : nullptr;
    // Measured after the font is selected, because the metrics describe the font currently in the
    // DC.
    const plat::TextMetrics tm = api().getTextMetrics(dc);
    // Moves the top edge to the caption's middle: with a text height of 16 the frame starts at y
    // 8. Without a caption it starts at 0.
    if (!text.empty())
        top = tm.height / 2;
    // Chiselled: a dark line with a white one inside and below it.
    frame(dc, plat::Rect{0, top, r.right - 1, r.bottom - 1}, kDarkGrey);
    frame(dc, plat::Rect{1, top + 1, r.right, r.bottom}, kWhite);
    line(dc, 1, top + 1, r.right - 2, top + 1, kWhite);
    line(dc, 1, top + 1, 1, r.bottom - 2, kWhite);
    if (!text.empty()) {
        const std::string plain = stripMnemonic(text);
        const int w = api().getTextExtent(dc, plain).cx;
        // Clears the frame lines behind the caption, with two pixels to spare on each side: a text
        // 40 wide is drawn from 8 to 48 and the gap runs from 6 to 50.
        fill(dc, plat::Rect{6, 0, 10 + w, tm.height}, kGrey);
        api().setBkMode(dc, plat::TRANSPARENT);
        api().setTextColor(dc, kBlack);
        // The index comes from the raw text with its "&", but counts positions in the stripped
        // text that is drawn.
        textWithUnderline(dc, 8, 0, plain, mnemonicIndex(text));
    }
    // The control only borrows the font, so it puts the previous one back and deletes nothing.
    if (old != nullptr)
        api().selectObject(dc, old);
}

} // namespace

plat::MsgResult borShadeProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    switch (message) {
    case plat::WM_GETDLGCODE:
        return plat::DLGC_STATIC;
    case plat::WM_SETFONT:
        // Uses the one extra slot that the class is registered with. The redraw flag in lParam is
        // not looked at.
        api().setWindowLong(hwnd, 0, static_cast<plat::LParam>(wParam));
        return 0;
    case plat::WM_GETFONT:
        return api().getWindowLong(hwnd, 0);
    // Reports the background as erased; paintShade fills the whole client area itself, which
    // avoids a flicker between the two.
    case plat::WM_ERASEBKGND:
        return 1;
    case plat::WM_PAINT: {
        plat::PaintStruct ps;
        plat::Hdc dc = api().beginPaint(hwnd, ps);
        paintShade(hwnd, dc);
        api().endPaint(hwnd, ps);
        return 0;
    }
    default:
        return api().defWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace ldg::bwcc
