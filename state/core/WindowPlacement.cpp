/*
 * Turns the window edges kept in ldg.ini into a position and size, and writes edges back. Loading
 * goes through windowPlacement, which passes each axis to fit separately, so a bad width leaves y
 * and height alone. Saving takes edges too, never sizes.
 */
#include "state/core/WindowPlacement.h"

#include "platform/dos/ProfileFile.h"

#include <string>

namespace ldg {
namespace {

void fit(int& start, int& size, int screen)
{
    if (size > screen || start > screen || size < 0 || start < 0) {
        // Start and size are replaced together: on a 640 screen, edges 600 and 500 give size -100,
        // so the result is 0 and 640.
        start = 0;
        size = screen;
    }
}

} // namespace

Placement windowPlacement(int x, int y, int right, int bottom, int screenWidth, int screenHeight)
{
    Placement p{x, y, right - x, bottom - y};
    fit(p.x, p.width, screenWidth);
    fit(p.y, p.height, screenHeight);
    return p;
}

Placement loadWindowPlacement(int screenWidth, int screenHeight)
{
    auto read = [](const char* key, int fallback) {
        return dos::getPrivateProfileInt("Ledgora", key, fallback, "ldg.ini");
    };
    return windowPlacement(read("X", 0), read("Y", 0), read("W", screenWidth),
                           read("H", screenHeight), screenWidth, screenHeight);
}

void saveWindowPlacement(int left, int top, int right, int bottom)
{
    dos::writePrivateProfileString("Ledgora", "X", std::to_string(left), "ldg.ini");
    dos::writePrivateProfileString("Ledgora", "Y", std::to_string(top), "ldg.ini");
    dos::writePrivateProfileString("Ledgora", "W", std::to_string(right), "ldg.ini");
    dos::writePrivateProfileString("Ledgora", "H", std::to_string(bottom), "ldg.ini");
}

} // namespace ldg
