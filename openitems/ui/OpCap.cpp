// TOpCap: the strip's font, background and column titles.
#include "openitems/ui/OpCap.h"

#include "platform/qt/GdiConstants.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinStyles.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

using namespace plat;

namespace {

struct Title {
    int x;
    int stringId;
};
constexpr Title kTitles[] = {{8, str::ColumnDate},   {72, str::ColumnText}, {334, str::ColumnAmount},
                             {400, str::ColumnOpen}, {442, str::ColumnVat}, {476, str::ColumnAccount}};
constexpr int kTitleY = 3;

} // namespace

TOpCap::TOpCap(TWindow* parent, const std::string& title, CaptionBitmaps bitmaps)
    : TWindow(parent, title), m_bitmaps(bitmaps)
{
    attr.style = WS_CHILD | WS_VISIBLE;
    attr.x = attr.y = attr.w = attr.h = 0;
    LogFont lf;
    lf.height = 3;
    lf.width = 3;
    lf.weight = 700;
    lf.faceName = "Helv";
    m_font = createFont(lf);
}

TOpCap::~TOpCap()
{
    if (m_font != nullptr)
        deleteObject(m_font);
}

void TOpCap::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    cls.background = getStockObject(HOLLOW_BRUSH);
}

void TOpCap::paint(Hdc dc, PaintStruct&)
{
    Hgdiobj oldFont = selectObject(dc, m_font);
    const int oldMode = setBkMode(dc, TRANSPARENT);
    paintCaptionStrip(dc, getClientRect(hWindow).right, m_bitmaps);
    for (const Title& t : kTitles)
        textOut(dc, t.x, kTitleY, loadString(programInstance(), t.stringId).value_or(""));
    setBkMode(dc, oldMode);
    selectObject(dc, oldFont);
}

} // namespace ldg
