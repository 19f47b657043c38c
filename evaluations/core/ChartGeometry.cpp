/*
 * Pure arithmetic for the charts: statistics over the values, font sizes, bar and sheet lengths.
 * For bars, the minimum and maximum feed chartScale, whose factor and the same minimum then go
 * into barLength. Counts and resolutions that are not positive give 0 instead of a division by
 * zero.
 */
#include "evaluations/core/ChartGeometry.h"

namespace ldg {
namespace {

// A point is 1/72 inch, or 254/72 tenths of a millimetre: 12 points give 42.33, cut to 42.
constexpr double kPointsToUnits = 2.54 / 0.72;
constexpr int kMinimumAutoFont = 6;

int withoutBit2(int value)
{
    // The minimum applies after the bit is cleared: a row height of 60 gives 15, then 13 for the
    // height, and 7, then 5, raised to 6 for the width.
    const int v = value & ~2;
    return v < kMinimumAutoFont ? kMinimumAutoFont : v;
}

} // namespace

float ValuesMean(const float* values, int count)
{
    if (values == nullptr || count <= 0)
        return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
        sum = sum + values[i];
    return sum / static_cast<float>(count);
}

float ValuesMin(const float* values, int count)
{
    if (values == nullptr || count <= 0)
        return 0.0f;
    float m = values[0];
    for (int i = 1; i < count; ++i)
        if (values[i] < m)
            m = values[i];
    return m;
}

float ValuesMax(const float* values, int count)
{
    if (values == nullptr || count <= 0)
        return 0.0f;
    float m = values[0];
    for (int i = 1; i < count; ++i)
        if (values[i] > m)
            m = values[i];
    return m;
}

ChartFontSize chosenChartFont(int size)
{
    return {static_cast<int>(size * kPointsToUnits), size};
}

ChartFontSize autoBarFont(int rowHeight)
{
    return {withoutBit2(rowHeight / 4), withoutBit2(rowHeight / 8)};
}

ChartFontSize autoLineFont(int column, int count)
{
    // Integer division comes first: column 60 with 12 values gives k = 5, height 17 and width 8.
    const int k = count > 0 ? column / count : 0;
    return {static_cast<int>(k * kPointsToUnits), static_cast<int>(k * kPointsToUnits / 2.0)};
}

int barRowHeight(int height, int systemTextHeight, int count)
{
    return count > 0 ? (height - systemTextHeight) / count : 0;
}

float chartScale(int span, float max, float min)
{
    float range = max - min;
    // Equal values would otherwise divide by zero.
    if (range == 0.0f)
        range = 1.0f;
    return static_cast<float>(span) / range;
}

int barLength(float magnitude, float min, float scale)
{
    // With min 100 and scale 0.5, a magnitude of 300 gives 100 units; the minimum itself gives 0
    // and is drawn 2 long, so it stays visible.
    const int length = static_cast<int>((magnitude - min) * scale);
    return length <= 0 ? 2 : length;
}

int printerChartLength(int deviceUnits, int dpi)
{
    // The product is formed in 64 bits so that it cannot overflow int; 4800 units at 600 dpi give
    // 2032.
    return dpi > 0 ? static_cast<int>(static_cast<long long>(deviceUnits) * 254 / dpi) : 0;
}

} // namespace ldg
