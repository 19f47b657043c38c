// Both charts draw with texts, rectangles and lines only; every object they
// make is deleted once the stock objects are selected back.
#include "evaluations/ui/ChartDrawing.h"

#include "common/core/AmountText.h"
#include "common/core/IntlSettings.h"
#include "evaluations/core/ChartGeometry.h"
#include "platform/print/Printer.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/Window.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace ldg {
namespace {

// Font height and width follow the chart's size, while this weight is the same for both charts.
constexpr int kNormalWeight = 400;
constexpr plat::ColorRef kBlack = plat::rgb(0, 0, 0);
constexpr plat::ColorRef kRed = plat::rgb(255, 0, 0);
constexpr plat::ColorRef kGrid = plat::rgb(128, 128, 128);

plat::ColorRef colourRef(ChartColour c) { return plat::rgb(c.red, c.green, c.blue); }

// Sets the size and weight into the table entry and makes its font.
plat::Hfont makeChartFont(LogFont& entry, ChartFontSize size)
{
    entry.height = static_cast<std::int16_t>(size.height);
    entry.width = static_cast<std::int16_t>(size.width);
    entry.weight = kNormalWeight;
    plat::LogFont font;
    font.height = entry.height;
    font.width = entry.width;
    font.weight = entry.weight;
    font.italic = entry.italic != 0;
    font.underline = entry.underline != 0;
    // strnlen stops at the array's end, so a face name that fills the whole field without a
    // terminator is still read within bounds.
    font.faceName.assign(entry.faceName, strnlen(entry.faceName, sizeof entry.faceName));
    return plat::createFont(font);
}

// With a window this is its client area; with window 0 it is the device's own horizontal and
// vertical resolution, which is how the bar chart gets its page size on a printer.
plat::Size drawingArea(plat::Hwnd window, plat::Hdc dc)
{
    if (window != 0) {
        const plat::Rect r = plat::getClientRect(window);
        return {r.right - r.left, r.bottom - r.top};
    }
    return {plat::getDeviceCaps(dc, plat::HORZRES), plat::getDeviceCaps(dc, plat::VERTRES)};
}

// Rounds to a whole number without a decimal character, so 1234.6 becomes "1235". Even the largest
// float needs only 39 digits and a sign, well within the 64 bytes.
std::string wholeNumber(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// GDI does not delete an object that is still selected into a context, so both charts call this
// before their deleteObject calls. It covers the three kinds they select: brush, pen and font.
void restoreStock(plat::Hdc dc)
{
    plat::selectObject(dc, plat::getStockObject(plat::BLACK_BRUSH));
    plat::selectObject(dc, plat::getStockObject(plat::BLACK_PEN));
    plat::selectObject(dc, plat::getStockObject(plat::ANSI_FIXED_FONT));
}

} // namespace

// Measures in the font selected at the time of the call, so the chart font has to be selected
// first. Null labels or a count of zero or less give 0.
int MaxLabelExtent(plat::Hdc dc, const std::string* labels, int count)
{
    int widest = 0;
    for (int i = 0; labels != nullptr && i < count; ++i)
        widest = std::max(widest, plat::getTextExtent(dc, labels[i]).cx);
    return widest;
}

// Each value gets one row: name, amount, then bar. Lengths come from absolute values, so a
// negative amount also grows to the right and shows its sign only in the red text.
void DrawBarChart(plat::Hwnd window, plat::Hdc dc, const float* values, int count, const std::string& title,
                  const std::string* labels, ChartColour colour, LogFont* font, int size)
{
    const char decimal = IntlDecimalChar();
    if (dc == nullptr || count <= 0 || values == nullptr || labels == nullptr || font == nullptr)
        return;
    // The copy takes the absolute values for scaling; `values` keeps the signs for the amount
    // column. If the copy cannot be allocated, the function returns before it has created or
    // selected anything.
    std::vector<float> magnitudes;
    try {
        magnitudes.assign(values, values + count);
    } catch (const std::bad_alloc&) {
        return;
    }

    plat::Size area = drawingArea(window, dc);
    // One text line is taken off in the font the context arrives with, because the automatic chart
    // font is itself derived from the row height r. With 400 pixels left and 8 values, r is 50.
    area.cy -= plat::getTextMetrics(dc).height;
    const int r = area.cy / count;
    const plat::Hfont chartFont = makeChartFont(*font, size > 0 ? chosenChartFont(size) : autoBarFont(r));
    plat::selectObject(dc, chartFont);
    const plat::TextMetrics metrics = plat::getTextMetrics(dc);
    const int h = metrics.height;
    const int e = metrics.externalLeading;
    plat::setBkMode(dc, plat::TRANSPARENT);

    for (float& m : magnitudes)
        m = std::fabs(m);
    const float max = ValuesMax(magnitudes.data(), count);
    const float min = ValuesMin(magnitudes.data(), count);

    plat::setTextColor(dc, kBlack);
    plat::textOut(dc, area.cx / 2 - plat::getTextExtent(dc, title).cx / 2, 0, title);

    // L is the right edge of the names, and ten digit widths more hold the amounts. With L 60 and
    // z 8, names end at 60, amounts at 141, and bars start at X = 148.
    const int L = MaxLabelExtent(dc, labels, count);
    const int z = plat::getTextExtent(dc, "0").cx;
    const int X = 11 * z + L;
    // In a 600 pixel area with X at 148, the bars are scaled to 600 - 148 - 8 = 444 pixels.
    const float s = chartScale(area.cx - X - 8, max, min);

    const plat::Hbrush colourBrush = plat::createSolidBrush(colourRef(colour));
    const plat::Hbrush blackBrush = plat::createSolidBrush(kBlack);
    // Without a pen the rectangles get no outline, so only the two brushes colour them.
    plat::selectObject(dc, plat::getStockObject(plat::NULL_PEN));

    for (int i = 0; i < count; ++i) {
        const int top = i * r + h + e;
        const int len = barLength(magnitudes[static_cast<std::size_t>(i)], min, s);
        // A zero value keeps its name and amount but gets no bar.
        if (values[i] != 0.0f) {
            plat::selectObject(dc, blackBrush);
            // The black rectangle goes first and the coloured one covers most of it, leaving a
            // shadow. With X 148 and len 100 the colour ends at 250 - 4 = 246; the bottom edges
            // also differ by 4.
            plat::rectangle(dc, X + 3, top + 2, X + len + 2, top + r - 1);
            plat::selectObject(dc, colourBrush);
            // Bars of up to 4 pixels keep their full length; shortened by 2, a bar of length 2
            // would have no width left.
            plat::rectangle(dc, X, top, len > 4 ? X + len - 2 : X + len, top + r - 5);
        }
        const int y = top + 1;
        plat::setTextColor(dc, kBlack);
        plat::textOut(dc, L - plat::getTextExtent(dc, labels[i]).cx, y, labels[i]);
        const std::string amount = formatAmountWith("%8.2f", values[i], decimal);
        if (values[i] < 0.0f)
            plat::setTextColor(dc, kRed);
        plat::textOut(dc, L + 10 * z - plat::getTextExtent(dc, amount).cx + 1, y, amount);
        plat::setTextColor(dc, kBlack);
    }

    restoreStock(dc);
    plat::deleteObject(colourBrush);
    plat::deleteObject(blackBrush);
    plat::deleteObject(chartFont);
}

// Positions are computed downwards from the top edge in both mappings; `text` and `line` alone
// apply the sign, so drawing past them would land off the page on a printer.
void DrawLineChart(plat::Hwnd window, plat::Hdc dc, const float* values, int count, const std::string& title,
                   const std::string* labels, ChartColour colour, LogFont* font, int size)
{
    if (dc == nullptr || count <= 0 || values == nullptr || labels == nullptr || font == nullptr)
        return;
    plat::setMapMode(dc, plat::MM_TEXT);
    plat::setBkMode(dc, plat::TRANSPARENT);

    // Distances are measured downwards from the top edge; on the printer's
    // 0.1 mm mapping that is negative y.
    int W = 0;
    int H = 0;
    int down = 1;
    if (window != 0) {
        const plat::Size area = drawingArea(window, dc);
        W = area.cx;
        H = area.cy;
    } else {
        const plat::Size page = plat::physicalPageSize(dc);
        W = printerChartLength(page.cx, plat::getDeviceCaps(dc, plat::LOGPIXELSX));
        H = printerChartLength(page.cy, plat::getDeviceCaps(dc, plat::LOGPIXELSY));
        plat::setMapMode(dc, plat::MM_LOMETRIC);
        down = -1;
    }
    auto text = [&](int x, int y, const std::string& t) { plat::textOut(dc, x, down * y, t); };
    auto line = [&](int x1, int y1, int x2, int y2) {
        plat::moveTo(dc, x1, down * y1);
        plat::lineTo(dc, x2, down * y2);
    };

    const float max = ValuesMax(values, count);
    const float min = ValuesMin(values, count);
    // Positive values are drawn from zero, otherwise the smallest value is the base: 100 to 500
    // gives 0, -200 to 500 gives -200.
    const float base = min > 0.0f ? 0.0f : min;
    // This column width is provisional and only serves the automatic font. The margin M can be
    // measured once that font is selected, and c is then computed again: W 650 and 12 values give
    // 54 here, and 50 with an M of 50.
    int c = W / count;

    // The mapping mode is already set here, so the font and the extents measured with it are in
    // the units used for drawing.
    const plat::Hfont chartFont = makeChartFont(*font, size > 0 ? chosenChartFont(size) : autoLineFont(c, count));
    plat::selectObject(dc, chartFont);
    const plat::TextMetrics metrics = plat::getTextMetrics(dc);
    const int l = metrics.height + metrics.externalLeading;
    const int Y = H - l;

    const int M = plat::getTextExtent(dc, wholeNumber(max)).cx + 2;
    c = (W - M) / count;

    plat::setTextColor(dc, kBlack);
    text(W / 2 - plat::getTextExtent(dc, title).cx / 2, 0, title);

    // Three text lines are left out of the plot height: the title, the month names below it and
    // the line under Y. With H 400 and l 20, Y is 380 and 340 units are scaled.
    const float s = chartScale(H - 3 * l, max, base);
    const float mean = ValuesMean(values, count);
    const int a = static_cast<int>((mean - base) * s);
    // The average line is drawn before either chart pen is selected, so it uses the pen already in
    // the context. Its number is written later at the same height in the left margin.
    line(M + 2, Y - a, W, Y - a);

    const plat::Hpen dataPen = plat::createPen(plat::PS_SOLID, 3, colourRef(colour));
    const plat::Hpen gridPen = plat::createPen(plat::PS_DOT, 0, kGrid);

    plat::selectObject(dc, gridPen);
    for (int i = 1; i < count; ++i)
        line(i * c + M - 2, l, i * c + M - 2, Y);

    // The base value falls on Y, and larger values lie higher. Lines and numbers share this
    // function, so each number stays at its point.
    auto pointY = [&](int i) { return Y - static_cast<int>((values[i] - base) * s); };
    plat::selectObject(dc, dataPen);
    // Each step joins a point to the one before it, so a single value draws no line.
    for (int i = 1; i < count; ++i)
        line(M + (i - 1) * c, pointY(i - 1), M + i * c, pointY(i));

    for (int i = 0; i < count; ++i) {
        text(M + i * c, pointY(i), wholeNumber(values[i]));
        text(M + i * c, l, labels[i]);
    }
    text(1, Y - a, wholeNumber(mean));

    restoreStock(dc);
    plat::deleteObject(dataPen);
    plat::deleteObject(gridPen);
    plat::deleteObject(chartFont);
}

} // namespace ldg
