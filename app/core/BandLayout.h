// BandLayout: where the frame's band bitmaps go for a client area of
// width W and height B: the 48-pixel tool band at the top, the status text
// field and the clock field in the 24-pixel band at the bottom.
#pragma once

#include <string>
#include <vector>

namespace ldg {

struct BandTile {
    std::string bitmap; // "LEFT2", "MID2", ...
    int x;
    int y;
};

inline constexpr int kToolBandHeight = 48;
inline constexpr int kStatusBandHeight = 24;

std::vector<BandTile> toolBandTiles(int width);
std::vector<BandTile> statusFieldTiles(int height);
std::vector<BandTile> clockFieldTiles(int width, int height);

struct ClockText {
    int dateX = 432;
    int timeX = 492;
    int y = 0;
};
ClockText clockTextPosition(int height);

// Where the status text starts.
inline constexpr int kStatusTextX = 8;
inline int statusTextY(int height) { return height - 19; }

} // namespace ldg
