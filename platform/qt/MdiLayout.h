// Where MDI children go when they are cascaded, tiled or their icons
// arranged, written after the old desktop: cascaded children step down and
// right by one caption height and keep a size of their own, tiled children
// share the area in columns, icons line up along the bottom edge.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace ldg::plat {

std::vector<QRect> cascadeLayout(QSize area, int count, int step);
std::vector<QRect> tileLayout(QSize area, int count);
std::vector<QRect> iconLayout(QSize area, int count, QSize icon);

} // namespace ldg::plat
