// Demo frame: bands, hints and commands.
#include "tools/platform_demo/DemoFrame.h"

#include "tools/platform_demo/DemoRows.h"

#include "platform/testing/TestSupport.h"

namespace ldg::plat::demo {

// Sets the start position and size and binds the handlers. They capture this, so they have to run
// while the frame exists.
DemoFrame::DemoFrame(Hmenu menu) : TMDIFrame("Ledgora Demo", menu, 1)
{
    attr.x = 20;
    attr.y = 20;
    attr.w = 760;
    attr.h = 520;
    bindCommand(CM_CASCADE, [this](TMessage&) { cascadeChildren(); });
    bindCommand(CM_TILE, [this](TMessage&) { tileChildren(); });
    bindCommand(CM_ARRANGE, [this](TMessage&) { arrangeIcons(); });
    // The picture has to be taken before closeWindow, while the window can still be grabbed.
    bindCommand(CM_EXIT, [this](TMessage&) {
        if (!m_saveOnExit.empty())
            savePng(grabWindow(hWindow), m_saveOnExit);
        closeWindow();
    });
    bindCommand(CM_NEWCHILD, [this](TMessage&) {
        // m_children is read before openChild raises it, so the first title is "Jahrgang 1994" and
        // the next "Jahrgang 1995".
        openChild("Jahrgang " + std::to_string(1994 + m_children), 60);
    });
    bindMessage(WM_MENUSELECT, [this](TMessage& m) {
        switch (m.wParam) {
        // The literal is split because "f" is a hex digit and would be read as part of the escape;
        // the same goes for the "b" in the next case.
        case CM_NEWCHILD: showStatus("Neues Fenster \xF6" "ffnen"); break;
        case CM_CASCADE: showStatus("Fenster \xFC" "berlappend anordnen"); break;
        case CM_TILE: showStatus("Fenster nebeneinander anordnen"); break;
        default: showStatus(""); break;
        }
    });
    bindMessage(WM_SIZE, [this](TMessage& m) {
        layoutClient();
        // The status band hangs on the lower edge, so a new size needs the whole frame repainted.
        invalidateRect(hWindow, nullptr, true);
        m.result = 0;
    });
}

void DemoFrame::setupWindow()
{
    // The bands are set before the base class sets up the window; 48 and 24 have to match the
    // heights used in paint and showStatus.
    setClientBands(48, 24);
    TMDIFrame::setupWindow();
    layoutClient();
}

void DemoFrame::openChild(const std::string& title, int rows)
{
    // Counts windows opened, not windows still open.
    ++m_children;
    createChild(new DemoRows(this, title, rows));
}

void DemoFrame::showStatus(const std::string& text)
{
    m_status = text;
    const Rect r = getClientRect(hWindow);
    const Rect band{0, r.bottom - 24, r.right, r.bottom};
    // Just the status band is marked for repainting; paint draws the stored text later.
    invalidateRect(hWindow, &band, true);
}

void DemoFrame::paint(Hdc dc, PaintStruct&)
{
    const Rect r = getClientRect(hWindow);
    Hbrush face = createSolidBrush(rgb(192, 192, 192));
    fillRect(dc, Rect{0, 0, r.right, 48}, face);
    fillRect(dc, Rect{0, r.bottom - 24, r.right, r.bottom}, face);
    deleteObject(face);
    // Fifteen drawn buttons, the third one in the disabled look.
    Hbrush grey = createSolidBrush(rgb(192, 192, 192));
    std::uint8_t checker[64];
    // Alternates colour indexes 0 and 15 like a chessboard, each row shifted by one: pixels 0 and
    // 9 are 0, pixels 1 and 8 are 15.
    for (int i = 0; i < 64; ++i)
        checker[i] = ((i / 8 + i % 8) % 2 == 0) ? 0 : 15;
    Hbitmap pattern = createBitmap16(8, 8, checker);
    Hbrush dim = createPatternBrush(pattern);
    std::uint8_t pic[31 * 31];
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            pic[y * 31 + x] = (x == 0 || y == 0 || x == 30 || y == 30) ? 0
                              : (x == 1 || y == 1)                      ? 15
                              : (x == 29 || y == 29)                    ? 8
                              : (std::abs(x - 15) < 3 || std::abs(y - 15) < 3) ? 12
                                                                        : 7;
    Hbitmap button = createBitmap16(31, 31, pic);
    Hdc mem = createCompatibleDC(dc);
    Hgdiobj oldBitmap = selectObject(mem, button);
    for (int i = 0; i < 15; ++i) {
        const int x = 4 + 35 * i + 1;
        if (i == 2) {
            Hgdiobj oldBrush = selectObject(dc, grey);
            // ROP_DPSoa computes destination AND (pattern OR source), so the grey has to be in
            // place before the blit.
            patBlt(dc, x, 9, 31, 31, PATCOPY);
            selectObject(dc, dim);
            bitBlt(dc, x, 9, 31, 31, mem, 0, 0, ROP_DPSoa);
            selectObject(dc, oldBrush);
        } else {
            bitBlt(dc, x, 9, 31, 31, mem, 0, 0, SRCCOPY);
        }
    }
    // A bitmap has to be deselected before it is deleted, so the old one goes back in first.
    selectObject(mem, oldBitmap);
    deleteDC(mem);
    deleteObject(button);
    deleteObject(dim);
    deleteObject(pattern);
    deleteObject(grey);
    setBkMode(dc, TRANSPARENT);
    textOut(dc, 8, r.bottom - 19, m_status);
}

} // namespace ldg::plat::demo
