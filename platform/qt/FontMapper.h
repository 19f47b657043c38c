// Logical fonts to Qt fonts. The old face names map to the installed
// Liberation families; heights below the smallest legible size are raised to
// it (11 pixels at 96 dpi, where Liberation Sans draws "a" 6 pixels wide),
// which is what the cash book's pixel columns are laid out for.
#pragma once

#include "platform/qt/GdiObject.h"

#include <QFont>

#include <string>
#include <vector>

namespace ldg::plat {

class FontMapper {
public:
    static constexpr int kMinimumPixels = 11;   // at 96 dpi
    static constexpr int kDefaultPixels = 13;

    // unitsToPixels: device pixels per logical unit; dpi: the device's.
    static QFont toQFont(const LogFont& font, double unitsToPixels, int dpi);
    static QString familyFor(const std::string& faceName);
    // The families of the screen, under the names users know; Windows-1252.
    static std::vector<std::string> screenFaces();
};

} // namespace ldg::plat
