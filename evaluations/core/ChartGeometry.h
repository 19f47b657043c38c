// The arithmetic of the two chart drawings, apart from any device: the
// helpers over the values, the font sizes and the bar lengths. Floating
// point turns into units by truncation toward zero.
#pragma once

namespace ldg {

float ValuesMean(const float* values, int count);
float ValuesMin(const float* values, int count);
float ValuesMax(const float* values, int count);

struct ChartFontSize {
    int height = 0;
    int width = 0;
};

// A chosen size: its points as height (size x 2.54 / 0.72) and the size as
// width, for both kinds of chart.
ChartFontSize chosenChartFont(int size);
// Bars, automatic: a quarter and an eighth of the row height, each without
// the bit of value 2 and at least 6.
ChartFontSize autoBarFont(int rowHeight);
// Line, automatic: from k = column width / count.
ChartFontSize autoLineFont(int column, int count);

// Bars: the row height of `count` rows in `height` less the context's own
// text height.
int barRowHeight(int height, int systemTextHeight, int count);
// Units per unit of value across `span` for the range max - min (1 when 0).
float chartScale(int span, float max, float min);
// The bar of a magnitude: (magnitude - min) x scale truncated, 2 when not
// positive.
int barLength(float magnitude, float min, float scale);

// The line chart on a printer: the sheet's width or height in device units
// at `dpi` as 0.1 mm.
int printerChartLength(int deviceUnits, int dpi);

} // namespace ldg
