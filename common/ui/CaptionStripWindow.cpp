// TCaptionStrip: the strip's font, background bitmaps and column titles.
#include "common/ui/CaptionStripWindow.h"

#include "platform/qt/GdiConstants.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinStyles.h"

namespace ldg {

using namespace plat;

namespace {
constexpr int kTitleY = 3;
}

TCaptionStrip::TCaptionStrip(TWindow* parent, const std::string& title, CaptionBitmaps bitmaps,
                             std::span<const CaptionTitle> titles)
    : TWindow(parent, title), m_bitmaps(bitmaps), m_titles(titles)
{
    attr.style = WS_CHILD | WS_VISIBLE;
    // The strip starts without any size and shows nothing until it is given one.
    attr.x = attr.y = attr.w = attr.h = 0;
    LogFont lf;
    lf.height = 3;
    lf.width = 3;
    lf.weight = 700;
    lf.faceName = "Helv";
    m_font = createFont(lf);
}

// Only the font belongs to the strip; the bitmaps are left to their owner.
TCaptionStrip::~TCaptionStrip()
{
    if (m_font != nullptr)
        deleteObject(m_font);
}

void TCaptionStrip::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    // Erasing with a hollow brush paints nothing, which avoids a flash of plain colour before the
    // bitmaps cover the strip.
    cls.background = getStockObject(HOLLOW_BRUSH);
}

void TCaptionStrip::paint(Hdc dc, PaintStruct&)
{
    Hgdiobj oldFont = selectObject(dc, m_font);
    // Without transparent mode each title would fill a box of background colour over the bitmaps
    // drawn beneath it.
    const int oldMode = setBkMode(dc, TRANSPARENT);
    paintCaptionStrip(dc, getClientRect(hWindow).right, m_bitmaps);
    for (const CaptionTitle& t : m_titles)
        textOut(dc, t.x, kTitleY, loadString(programInstance(), t.stringId).value_or(""));
    setBkMode(dc, oldMode);
    // The font must be out of the DC again before the destructor deletes it.
    selectObject(dc, oldFont);
}

} // namespace ldg
