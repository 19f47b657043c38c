/*
 * Computes the pixel positions of the band bitmaps as plain lists of tiles, from the client size
 * alone.
 */
#include "app/core/BandLayout.h"

namespace ldg {

std::vector<BandTile> toolBandTiles(int width)
{
    std::vector<BandTile> tiles{{"LEFT2", 0, 0}};
    // With width 640 the middle tiles start at 8, 56 and so on up to 584; 632 is left to RIGHT2.
    for (int x = 8; x < width - 8; x += 48)
        tiles.push_back({"MID2", x, 0});
    tiles.push_back({"RIGHT2", width - 8, 0});
    return tiles;
}

std::vector<BandTile> statusFieldTiles(int height)
{
    const int y = height - kStatusBandHeight;
    std::vector<BandTile> tiles{{"LEFT", 0, y}};
    for (int x = 8; x < 416; x += 32)
        tiles.push_back({"MID", x, y});
    // The last MID starts at 392.
    tiles.push_back({"RIGHT", 416, y});
    return tiles;
}

std::vector<BandTile> clockFieldTiles(int width, int height)
{
    const int y = height - kStatusBandHeight;
    std::vector<BandTile> tiles{{"LEFT", 424, y}};
    for (int x = 432; x < width - 8; x += 32)
        tiles.push_back({"MID", x, y});
    tiles.push_back({"RIGHT", width - 8, y});
    return tiles;
}

ClockText clockTextPosition(int height) { return {432, 492, height - 19}; }

} // namespace ldg
