// TCap: the caption strip's font, background bitmaps and column titles.
#include "view/ui/Cap.h"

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
constexpr Title kTitles[] = {{8, str::ColumnDate},     {48, str::ColumnNumber},   {88, str::ColumnText},
                             {336, str::ColumnIncome}, {400, str::ColumnExpense}, {460, str::ColumnVat},
                             {492, str::ColumnAccount}};
constexpr int kTitleY = 3;

} // namespace

TCap::TCap(TWindow* parent, const std::string& title, CaptionBitmaps bitmaps)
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

TCap::~TCap()
{
    if (m_font != nullptr)
        deleteObject(m_font);
}

void TCap::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    cls.background = getStockObject(HOLLOW_BRUSH);
}

void TCap::paint(Hdc dc, PaintStruct&)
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
