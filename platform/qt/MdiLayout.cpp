// Cascade, tile and icon arrangement geometry.
#include "platform/qt/MdiLayout.h"

#include <algorithm>
#include <cmath>

namespace ldg::plat {

// Computes one rectangle per child, in child order and in the coordinates of the given area;
// nothing is moved here, and a count of zero or less gives an empty list. The three layouts are
// independent and keep no state. With an 800 by 600 area, step 20 and 3 children, the cascade puts
// 760 by 560 windows at 0, 20 and 40.
std::vector<QRect> cascadeLayout(QSize area, int count, int step)
{
    std::vector<QRect> out;
    if (count <= 0)
        return out;
    // Up to this many children fit before the stair starts again at the top.
    const int fit = std::max(1, std::min((area.height() / 2) / std::max(step, 1), count));
    const int w = std::max(area.width() - step * (fit - 1), area.width() * 2 / 3);
    const int h = std::max(area.height() - step * (fit - 1), area.height() * 2 / 3);
    for (int i = 0; i < count; ++i) {
        const int k = i % fit;
        out.emplace_back(k * step, k * step, w, h);
    }
    return out;
}

std::vector<QRect> tileLayout(QSize area, int count)
{
    std::vector<QRect> out;
    if (count <= 0)
        return out;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    int index = 0;
    for (int c = 0; c < columns; ++c) {
        // The last columns take one child more when the count does not divide.
        const int remainingColumns = columns - c;
        // Dividing what is left by the columns left places every child: 5 children in 3 columns
        // give 5/3 = 1, 4/2 = 2 and 2/1 = 2 rows.
        const int rows = (count - index) / remainingColumns;
        const int x0 = area.width() * c / columns;
        const int x1 = area.width() * (c + 1) / columns;
        for (int r = 0; r < rows; ++r) {
            const int y0 = area.height() * r / rows;
            const int y1 = area.height() * (r + 1) / rows;
            out.emplace_back(x0, y0, x1 - x0, y1 - y0);
            ++index;
        }
    }
    return out;
}

std::vector<QRect> iconLayout(QSize area, int count, QSize icon)
{
    std::vector<QRect> out;
    const int perRow = std::max(1, area.width() / std::max(icon.width(), 1));
    for (int i = 0; i < count; ++i) {
        // Rows count upwards from the bottom edge: with 6 per row, index 6 starts the second row,
        // above the first.
        const int row = i / perRow;
        const int col = i % perRow;
        out.emplace_back(col * icon.width(), area.height() - (row + 1) * icon.height(), icon.width(),
                         icon.height());
    }
    return out;
}

} // namespace ldg::plat
