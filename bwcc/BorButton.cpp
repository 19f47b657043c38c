// "BorBtn": push buttons on the grey face with a picture above the caption.
// The standard ids (OK 1, Cancel 2, Yes 6, No 7, Help 998) show the
// library's pictures and captions (the template's text gives the mnemonic);
// other ids show the calling program's bitmap of the same number if it has
// one, else only their text. BBS_BITMAP: a picture of the library alone, no
// button. Behaviour (clicks, keys, default state) is the standard button's.
#include "bwcc/BwccClasses.h"
#include "bwcc/BwccDraw.h"
#include "bwcc/BwccPictures.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"

#include <cctype>

namespace ldg::bwcc {

namespace {

// Paints push buttons itself and leaves their behaviour to the standard BUTTON class.
// borButtonProc() takes WM_PAINT, and for picture-only buttons also the dialog code and the click
// and key messages listed there; the rest reaches the standard procedure through standard(). That
// class therefore holds the pushed and focus state, which paintButton() asks for on each paint.
// caption() settles the text and its underlined letter before the layout is measured.
plat::MsgResult standard(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    return api().callWindowProc(api().classProc("BUTTON"), hwnd, message, wParam, lParam);
}

// The caption drawn and the index of its underlined letter.
std::string caption(int id, const std::string& text, std::size_t& underline)
{
    // Without a fixed caption the window's own text is shown, and its own mnemonic applies.
    const char* fixed = standardCaption(id);
    if (fixed == nullptr) {
        underline = mnemonicIndex(text);
        return stripMnemonic(text);
    }
    std::string out = fixed;
    // npos means that no letter is underlined; it stays so if the template's letter does not occur
    // in the fixed caption.
    underline = std::string::npos;
    const std::size_t m = mnemonicIndex(text);
    const std::string plain = stripMnemonic(text);
    if (m != std::string::npos && m < plain.size()) {
        // The first match counts, whatever its case: the text "O&k" marks 'k', which underlines
        // index 1 of a caption "OK". The cast is needed because toupper is undefined for negative
        // char values.
        const auto want = std::toupper(static_cast<unsigned char>(plain[m]));
        for (std::size_t i = 0; i < out.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(out[i])) == want) {
                underline = i;
                break;
            }
    }
    return out;
}

void paintButton(plat::Hwnd hwnd, plat::Hdc dc)
{
    const plat::Rect r = api().getClientRect(hwnd);
    const int id = api().getDlgCtrlId(hwnd);
    const std::uint32_t style = windowStyle(hwnd);
    api().fillRect(dc, r, greyBrush());
    // A picture-only control is done after this branch: it gets no frame, caption or focus mark,
    // and without a picture just the grey face.
    if ((style & plat::BBS_BITMAP) != 0) {
        if (plat::Hbitmap pic = picture(id)) {
            const plat::Size s = api().getBitmapSize(pic);
            drawBitmap(dc, pic, (r.width() - s.cx) / 2, (r.height() - s.cy) / 2);
        }
        return;
    }
    // The message comes back through borButtonProc(), which passes it on to the standard class.
    const auto state = static_cast<unsigned>(api().sendMessage(hwnd, plat::BM_GETSTATE, 0, 0));
    const bool pushed = (state & plat::BST_PUSHED) != 0;
    const bool focus = (state & plat::BST_FOCUS) != 0;
    const bool isDefault = (style & plat::BS_TYPEMASK) == plat::BS_DEFPUSHBUTTON;
    const bool enabled = api().isWindowEnabled(hwnd);

    frame(dc, r, kBlack);
    // The face lies inside the black frame. A default button has a second frame, so its face loses
    // another pixel per side: at 60 x 40 it spans 1 to 59 across, or 2 to 58 as default.
    plat::Rect face{1, 1, r.right - 1, r.bottom - 1};
    if (isDefault) {
        frame(dc, face, kBlack);
        face = plat::Rect{2, 2, r.right - 2, r.bottom - 2};
    }
    bevel(dc, face, !pushed, pushed ? 1 : 2);
    // Picture and caption both move one pixel right and down while pushed.
    const int shift = pushed ? 1 : 0;

    // Marks a bitmap loaded for this paint alone. Pictures from picture() are not deleted here, so
    // the two must be kept apart.
    plat::Hbitmap own = nullptr;
    plat::Hbitmap pic = picture(id);
    if (pic == nullptr && standardCaption(id) == nullptr)
        pic = own = api().loadBitmapById(api().programInstance(), id);
    plat::Hfont font = reinterpret_cast<plat::Hfont>(api().sendMessage(hwnd, plat::WM_GETFONT, 0, 0));
    // The font has to be selected before the text is measured, or the layout would use another
    // font's sizes.
    plat::Hgdiobj oldFont = font != nullptr ? api().selectObject(dc, font) : nullptr;
    const plat::TextMetrics tm = api().getTextMetrics(dc);
    std::size_t underline = std::string::npos;
    const std::string text = caption(id, windowText(hwnd), underline);
    const int textW = api().getTextExtent(dc, text).cx;
    const plat::Size picSize = pic != nullptr ? api().getBitmapSize(pic) : plat::Size{};
    const int gap = pic != nullptr && !text.empty() ? 1 : 0;
    // Picture and caption are centred as one block. With height 40, a picture of 20 and text of
    // 13, the total is 34, so the picture starts at 3 and the text at 24, each one lower when
    // pushed.
    const int total = picSize.cy + gap + (text.empty() ? 0 : tm.height);
    int y = (r.height() - total) / 2 + shift;
    if (pic != nullptr) {
        drawBitmap(dc, pic, (r.width() - picSize.cx) / 2 + shift, y);
        y += picSize.cy + gap;
    }
    if (!text.empty()) {
        const int x = (r.width() - textW) / 2 + shift;
        api().setBkMode(dc, plat::TRANSPARENT);
        api().setTextColor(dc, enabled ? kBlack : kDarkGrey);
        textWithUnderline(dc, x, y, text, underline);
        if (focus)
            dottedFrame(dc, plat::Rect{x - 2, y, x + textW + 2, y + tm.height});
    } else if (focus) {
        // With no caption to surround, the focus frame runs three pixels inside the face.
        dottedFrame(dc, plat::Rect{face.left + 3, face.top + 3, face.right - 3, face.bottom - 3});
    }
    if (oldFont != nullptr)
        api().selectObject(dc, oldFont);
    // Deleted last, once the drawing that uses it is done.
    if (own != nullptr)
        api().deleteObject(own);
}

} // namespace

plat::MsgResult borButtonProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    // Read for each message, so a changed style takes effect at once.
    const bool pictureOnly = (windowStyle(hwnd) & plat::BBS_BITMAP) != 0;
    switch (message) {
    case plat::WM_PAINT: {
        plat::PaintStruct ps;
        plat::Hdc dc = api().beginPaint(hwnd, ps);
        paintButton(hwnd, dc);
        api().endPaint(hwnd, ps);
        return 0;
    }
    case plat::WM_GETDLGCODE:
        // DLGC_STATIC tells the dialog manager to treat the control as a static one, not as a
        // button.
        if (pictureOnly)
            return plat::DLGC_STATIC;
        break;
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONDBLCLK:
    case plat::WM_LBUTTONUP:
    case plat::WM_KEYDOWN:
    case plat::BM_CLICK:
        // Swallowed, so that the standard class does not turn them into a click.
        if (pictureOnly)
            return 0;
        break;
    default:
        break;
    }
    return standard(hwnd, message, wParam, lParam);
}

} // namespace ldg::bwcc
