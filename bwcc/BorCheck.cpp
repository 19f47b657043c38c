// "BorCheck" and "BorRadio": the standard automatic check box and radio
// button in the library's look: a sunken box with a check mark, or a
// diamond filled when chosen.
#include "bwcc/BwccClasses.h"
#include "bwcc/BwccDraw.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"

namespace ldg::bwcc {

namespace {

// Draws check boxes and radio buttons in place of the standard BUTTON class, which still does
// everything else. borCheckProc() keeps only WM_PAINT and passes the other messages on, so the
// check and focus state live in that class and are asked for with BM_GETSTATE on each paint. The
// style then decides between box and diamond, and the caption follows to the right of either.
void paintCheck(plat::Hwnd hwnd, plat::Hdc dc)
{
    const plat::Rect r = api().getClientRect(hwnd);
    api().fillRect(dc, r, greyBrush());
    const auto state = static_cast<unsigned>(api().sendMessage(hwnd, plat::BM_GETSTATE, 0, 0));
    // The low two bits hold the check state; 1 (checked) and 2 (indeterminate) both draw the mark.
    const bool checked = (state & 3u) != 0;
    const std::uint32_t kind = windowStyle(hwnd) & plat::BS_TYPEMASK;
    const bool radio = kind == plat::BS_RADIOBUTTON || kind == plat::BS_AUTORADIOBUTTON;
    const int box = 12;
    // Centres the 12-pixel mark: a height of 20 puts its top at 4.
    const int by = (r.height() - box) / 2;
    if (radio) {
        // Diamond: dark upper edges, white lower ones.
        const int c = box / 2;
        // The corners are the middles of the box's sides: (0, 6), (6, 0), (12, 6) and (6, 12),
        // counted from its top.
        line(dc, 0, by + c, c, by, kDarkGrey);
        line(dc, c, by, box, by + c, kDarkGrey);
        line(dc, 0, by + c, c, by + box, kWhite);
        line(dc, c, by + box, box, by + c, kWhite);
        // Four centred rectangles, 7 x 1, 5 x 3, 3 x 5 and 1 x 7, add up to a filled diamond.
        if (checked)
            for (int i = 0; i < 4; ++i)
                fill(dc, plat::Rect{c - 3 + i, by + c - i, c + 4 - i, by + c + i + 1}, kBlack);
    } else {
        fill(dc, plat::Rect{0, by, box, by + box}, kWhite);
        bevel(dc, plat::Rect{0, by, box, by + box}, false, 1);
        if (checked) {
            // The second pass draws the same tick one pixel lower, which makes it thicker.
            for (int t = 0; t < 2; ++t) {
                line(dc, 2, by + 5 + t, 5, by + 8 + t, kBlack);
                line(dc, 5, by + 8 + t, 10, by + 3 + t, kBlack);
            }
        }
    }
    plat::Hfont font = reinterpret_cast<plat::Hfont>(api().sendMessage(hwnd, plat::WM_GETFONT, 0, 0));
    // Selected before measuring, since the text height and the width of the focus frame depend on
    // the font.
    plat::Hgdiobj old = font != nullptr ? api().selectObject(dc, font) : nullptr;
    const plat::TextMetrics tm = api().getTextMetrics(dc);
    const std::string raw = windowText(hwnd);
    const std::string text = stripMnemonic(raw);
    const int x = box + 5;
    const int y = (r.height() - tm.height) / 2;
    api().setBkMode(dc, plat::TRANSPARENT);
    api().setTextColor(dc, api().isWindowEnabled(hwnd) ? kBlack : kDarkGrey);
    // The mnemonic is looked up in the raw text, because the stripped one no longer has the mark.
    textWithUnderline(dc, x, y, text, mnemonicIndex(raw));
    // The focus shows only around a caption, one pixel wider on each side; without text there is
    // no frame.
    if ((state & plat::BST_FOCUS) != 0 && !text.empty())
        dottedFrame(dc, plat::Rect{x - 1, y, x + api().getTextExtent(dc, text).cx + 1, y + tm.height});
    // Puts the DC's earlier font back before the DC is handed back in endPaint.
    if (old != nullptr)
        api().selectObject(dc, old);
}

} // namespace

plat::MsgResult borCheckProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    // beginPaint and endPaint must enclose the drawing, as they mark the area as painted.
    if (message == plat::WM_PAINT) {
        plat::PaintStruct ps;
        plat::Hdc dc = api().beginPaint(hwnd, ps);
        paintCheck(hwnd, dc);
        api().endPaint(hwnd, ps);
        return 0;
    }
    return api().callWindowProc(api().classProc("BUTTON"), hwnd, message, wParam, lParam);
}

} // namespace ldg::bwcc
