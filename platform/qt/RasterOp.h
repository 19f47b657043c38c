// Ternary raster operations on 32-bit pixels: each result bit is looked up in
// the operation's truth table (bits 16-23 of the code) by the pattern,
// source and destination bits.
#pragma once

#include <QImage>
#include <QRegion>

#include <cstdint>

namespace ldg::plat {

struct PatternSource {
    QRgb color = 0xFF000000;   // solid brush
    const QImage* pattern = nullptr; // 8x8, aligned to device (0, 0), wins over color
};

std::uint32_t rop3Pixel(std::uint8_t table, std::uint32_t p, std::uint32_t s, std::uint32_t d);
inline std::uint8_t rop3Table(std::uint32_t rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }
bool rop3UsesSource(std::uint8_t table);

// Applies the operation to dstRect of dst (RGB32), with source pixels read
// from src at srcOrigin (src may be null when the operation has none), inside
// clip (device coordinates; empty = no clipping).
void applyRop3(QImage& dst, const QRect& dstRect, const QImage* src, QPoint srcOrigin,
               const PatternSource& pattern, std::uint32_t rop, const QRegion& clip);

} // namespace ldg::plat
