// The two chart pictures, on a chart window's paint context or, when no
// window is given, on a printer page: horizontal bars with names and values,
// and the twelve-month line with its grid, month names and average. Both
// overwrite height, width and weight of `font` (an entry of the screen-font
// table) before they make the font, and leave the context with the stock
// black brush, black pen and fixed font.
#pragma once

#include "common/ui/FontTable.h"
#include "evaluations/core/ChartData.h"
#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg {

void DrawBarChart(plat::Hwnd window, plat::Hdc dc, const float* values, int count, const std::string& title,
                  const std::string* labels, ChartColour colour, LogFont* font, int size);
void DrawLineChart(plat::Hwnd window, plat::Hdc dc, const float* values, int count, const std::string& title,
                   const std::string* labels, ChartColour colour, LogFont* font, int size);

// The widest of the labels in the context's font.
int MaxLabelExtent(plat::Hdc dc, const std::string* labels, int count);

} // namespace ldg
