// ChartData: what a chart window shows, copied from the statistics dialog
// when the window is made and kept apart from the vouchers: the values in
// label order, the kind, the colour, the face, size and title of its font.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ldg {

enum class ChartType { Bar = 0, Line = 1 };

inline constexpr int kChartMaxValues = 24;
inline constexpr int kLineChartValues = 12;
inline constexpr std::size_t kChartTitleMax = 79;
inline constexpr std::size_t kChartLabelMax = 47;
inline constexpr std::size_t kChartFaceMax = 31;

struct ChartColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const ChartColour&) const = default;
};

inline constexpr int kChartColourCount = 8;

// The colours in list order; their names are strings ColourNames + index.
inline constexpr std::array<ChartColour, kChartColourCount> kChartColours = {{
    {0, 128, 0},     // "Grün"
    {0, 128, 254},   // "Hellblau"
    {254, 0, 0},     // "Rot"
    {64, 0, 254},    // "Blau"
    {128, 128, 0},   // "Braun"
    {128, 128, 128}, // "Grau"
    {200, 200, 0},   // "Gelb"
    {0, 0, 128},     // "Dunkelblau"
}};

struct ChartData {
    ChartType type = ChartType::Bar;
    int valueCount = 0;
    std::array<float, kChartMaxValues> values{};
    std::array<std::string, kChartMaxValues> labels; // bar charts: the account names
    ChartColour colour = kChartColours[0];
    std::string face;
    int fontSize = 0; // 0: automatic
    std::string title;
    std::string caption;
};

} // namespace ldg
