// WindowPlacement: the main window's rectangle from the "X", "Y", "W", "H"
// keys of "ldg.ini" (W and H are the right and bottom edges, not sizes).
#pragma once

namespace ldg {

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A width beyond the screen, a left edge beyond the screen or either one
// negative puts the window at x 0 with the full screen width; likewise for
// the height.
Placement windowPlacement(int x, int y, int right, int bottom, int screenWidth, int screenHeight);

// Reads the keys (defaults 0, 0, screen width, screen height) and applies the rule.
Placement loadWindowPlacement(int screenWidth, int screenHeight);
// Writes left, top, right and bottom with "%d".
void saveWindowPlacement(int left, int top, int right, int bottom);

} // namespace ldg
