/*
 * Draws printed pages on a device context, measured in tenths of a millimetre. printPageFrame
 * looks the chosen font up in the screen-font table, which must have been filled before, and
 * builds a PageFrame; its constructor prepares the context, creates a normal and a bold font and
 * derives the page geometry from the normal one. drawPrintedPage then walks the items of a page
 * and calls the frame's drawing methods. Distances are positive downwards from the top and are
 * negated only at the drawing calls, because y grows upwards in MM_LOMETRIC.
 */
#include "common/ui/PageFrame.h"

#include "common/core/DateText.h"
#include "common/core/IntlSettings.h"
#include "platform/print/Printer.h"
#include "platform/qt/Gdi.h"
#include "state/core/ProgramSettings.h"

#include <cstring>

namespace ldg {
namespace {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 800;
constexpr int kUnitsPerInch = 254;   // 0.1 mm

// Size and weight come from the arguments; the table entry gives only italic, underline and the
// face name. strnlen keeps the read inside the 32 bytes even if no terminator is there.
plat::Hfont makeFont(const LogFont& entry, PrintFontSize size, int weight)
{
    plat::LogFont font;
    font.height = size.height;
    font.width = size.width;
    font.weight = weight;
    font.italic = entry.italic != 0;
    font.underline = entry.underline != 0;
    font.faceName.assign(entry.faceName, strnlen(entry.faceName, sizeof entry.faceName));
    return plat::createFont(font);
}

} // namespace

PageFrame::PageFrame(plat::Hdc dc, const PrintOptions& options, const LogFont& font) : m_dc(dc)
{
    // The mapping mode has to be set before fonts are created and measured, since their sizes are
    // in its units. Likewise the normal font must be selected before the measurements below, which
    // use whatever font the context holds.
    plat::setMapMode(m_dc, plat::MM_LOMETRIC);
    plat::setBkMode(m_dc, plat::TRANSPARENT);
    const PrintFontSize size = printFontSize(options.fontSize);
    m_normal = makeFont(font, size, kNormalWeight);
    m_bold = makeFont(font, size, kBoldWeight);
    selectNormalFont();

    const int charHeight = plat::getTextExtent(m_dc, "A").cy;
    const int charWidth = plat::getTextMetrics(m_dc).aveCharWidth;
    const plat::Size page = plat::physicalPageSize(m_dc);
    const int dpiX = plat::getDeviceCaps(m_dc, plat::LOGPIXELSX);
    const int dpiY = plat::getDeviceCaps(m_dc, plat::LOGPIXELSY);
    // Converts pixels to tenths of a millimetre, multiplying first so the integer division loses
    // less: 2480 pixels at 300 dpi give 2480 * 254 / 300 = 2099. A resolution of 0 gives a width
    // of 0 instead of a division by zero.
    const int pageWidth = dpiX > 0 ? page.cx * kUnitsPerInch / dpiX : 0;
    const int pageLength = dpiY > 0 ? page.cy * kUnitsPerInch / dpiY : 0;
    m_geometry = pageGeometry(options, charHeight, charWidth, pageWidth, pageLength);
}

PageFrame::~PageFrame() { release(); }

void PageFrame::selectNormalFont()
{
    if (m_normal != nullptr)
        plat::selectObject(m_dc, m_normal);
}

void PageFrame::selectBoldFont()
{
    if (m_bold != nullptr)
        plat::selectObject(m_dc, m_bold);
}

void PageFrame::drawHeader(int rightEdge)
{
    drawHeader(rightEdge, headerLines(programSettings(), todayText(IntlDateChar()), IntlCurrency()));
}

// Leaves the normal font selected, which drawPrintedPage relies on. The label starts where the
// reference text would start if set flush right, and the value ends at the right edge: with an
// edge of 1900, a reference 400 wide and a value 250 wide, they start at 1500 and 1650.
void PageFrame::drawHeader(int rightEdge, const HeaderLines& lines)
{
    selectNormalFont();
    int distance = m_geometry.top;
    for (const HeaderLine& line : lines) {
        drawText(m_geometry.left, distance, line.left);
        if (!line.label.empty()) {
            drawText(rightEdge - textWidth(line.reference), distance, line.label);
            drawText(rightEdge - textWidth(line.value), distance, line.value);
        }
        distance += m_geometry.lineHeight;
    }
}

void PageFrame::drawText(int x, int distance, std::string_view text) const
{
    plat::textOut(m_dc, x, -distance, text);
}

void PageFrame::drawLeft(int column, int distance, std::string_view text) const
{
    drawText(m_geometry.columnX(column), distance, text);
}

// The text is measured in the font selected at this moment, so a change to or from bold must come
// before the call or the right edge is off.
void PageFrame::drawRight(int column, int n, int distance, std::string_view text) const
{
    drawText(m_geometry.rightAlignedX(m_geometry.columnX(column), n, textWidth(text)), distance, text);
}

void PageFrame::drawRule(int distance, int rightEdge) const
{
    plat::moveTo(m_dc, m_geometry.left, -distance);
    plat::lineTo(m_dc, rightEdge, -distance);
}

int PageFrame::textWidth(std::string_view text) const { return plat::getTextExtent(m_dc, text).cx; }

// A font must not be deleted while it is selected, so a stock font takes its place first. Clearing
// the pointers makes a second call, such as the destructor's, do nothing. Unless this has been
// called before, the context must outlive the frame.
void PageFrame::release()
{
    if (m_normal == nullptr && m_bold == nullptr)
        return;
    plat::selectObject(m_dc, plat::getStockObject(plat::ANSI_FIXED_FONT));
    plat::deleteObject(m_normal);
    plat::deleteObject(m_bold);
    m_normal = nullptr;
    m_bold = nullptr;
}

// Returns nullptr when there is no context, no font name or no table entry of that name, so
// callers must check the result.
std::unique_ptr<PageFrame> printPageFrame(plat::Hdc dc, const PrintOptions& options)
{
    // An empty name would match an unused entry of the table.
    if (dc == nullptr || options.fontName.empty())
        return nullptr;
    const LogFont* font = findFont(options.fontName.c_str(), screenFontTable(), kScreenFontCapacity);
    if (font == nullptr)
        return nullptr;
    return std::make_unique<PageFrame>(dc, options, *font);
}

void drawPrintedPage(PageFrame& frame, const PrintedPage& page,
                     const std::function<void(const std::string&)>& progress)
{
    constexpr plat::ColorRef kRed = plat::rgb(255, 0, 0);
    constexpr plat::ColorRef kBlack = plat::rgb(0, 0, 0);
    // Mirrors the font selected in the frame, so that runs of items with the same weight cause no
    // new selection.
    bool bold = false;
    frame.selectNormalFont();
    for (const PrintItem& item : page.items) {
        switch (item.kind) {
        case PrintItem::Header:
            frame.drawHeader(page.rightEdge);
            // drawHeader has switched to the normal font; without this reset a bold item after the
            // header would be taken as already bold and print in normal weight.
            bold = false;
            break;
        case PrintItem::Rule:
            frame.drawRule(item.distance, page.rightEdge);
            break;
        case PrintItem::Progress:
            if (progress)
                progress(item.text);
            break;
        case PrintItem::Text:
            if (item.bold != bold) {
                bold = item.bold;
                if (bold)
                    frame.selectBoldFont();
                else
                    frame.selectNormalFont();
            }
            // Red lasts for this one item: black is set again after it, so the other items need
            // not set a colour.
            if (item.red)
                plat::setTextColor(frame.dc(), kRed);
            // A width of 0 marks left-aligned text; other widths align it to the right within the
            // column.
            if (item.width == 0)
                frame.drawLeft(item.column, item.distance, item.text);
            else
                frame.drawRight(item.column, item.width, item.distance, item.text);
            if (item.red)
                plat::setTextColor(frame.dc(), kBlack);
            break;
        }
    }
}

} // namespace ldg
