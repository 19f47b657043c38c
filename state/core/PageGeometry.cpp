#include "state/core/PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace ldg {
namespace {

// No sheet is longer than 100 m: lengths beyond stay far inside an int, so
// the page flows can add and multiply them without overflow.
constexpr double kLongestLength = 1000000.0;

// Truncates toward zero after rounding away what a float cannot hold
// exactly. Values no page has (and NaN) never reach the conversion.
int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    const double clamped = std::clamp(value, -kLongestLength, kLongestLength);
    return static_cast<int>(std::trunc(std::round(clamped * 1000.0) / 1000.0));
}

} // namespace

PrintFontSize printFontSize(int fontSize)
{
    // fontSize x 2.54 / 0.72 in whole numbers, so no size loses a unit to
    // rounding of the factors.
    return PrintFontSize{fontSize * 254 / 72, fontSize};
}

int tenthsOfMillimetre(float cm) { return truncated(static_cast<double>(cm) * 100.0); }

int PageGeometry::bodyLimit(int firstLine) const
{
    const int pageRoom = pageLength - kFootRoomLines * lineHeight;
    int result = limit;
    if (result <= firstLine || result > pageRoom)
        result = pageRoom;
    return std::max(result, firstLine + 1);
}

PageGeometry pageGeometry(const PrintOptions& options, int charHeight, int charWidth, int pageWidth,
                          int pageLength)
{
    PageGeometry g;
    g.left = tenthsOfMillimetre(options.leftMargin);
    g.top = tenthsOfMillimetre(options.topMargin);
    g.charHeight = charHeight;
    g.charWidth = charWidth;
    g.lineHeight = truncated(static_cast<double>(charHeight) * static_cast<double>(options.lineSpacing));
    g.limit = tenthsOfMillimetre(options.printableLength);
    g.pageWidth = pageWidth;
    g.pageLength = pageLength;
    return g;
}

} // namespace ldg
