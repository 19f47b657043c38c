// Ternary raster operation engine, with short cuts for the common codes.
#include "platform/qt/RasterOp.h"

#include <algorithm>

namespace ldg::plat {

// Bit i of the table is the result for pattern bit i & 4, source bit i & 2 and destination bit i &
// 1. The default case ORs one AND term per set bit, for all 32 bits at once: 0x22 has bits 1 and
// 5, which together reduce to d & ~s. The cases above it are the same formula already reduced.
std::uint32_t rop3Pixel(std::uint8_t table, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    std::uint32_t r = 0;
    switch (table) {
    case 0x00: r = 0; break;
    case 0xFF: r = 0xFFFFFFFF; break;
    case 0xCC: r = s; break;
    case 0x33: r = ~s; break;
    case 0x55: r = ~d; break;
    case 0xF0: r = p; break;
    case 0x5A: r = p ^ d; break;
    case 0x66: r = s ^ d; break;
    case 0x88: r = s & d; break;
    case 0xEE: r = s | d; break;
    case 0xC0: r = p & s; break;
    case 0xA8: r = d & (p | s); break;
    // Keeps the destination where the source bit is 1 and takes the pattern where it is 0.
    case 0xB8: r = ((d ^ p) & s) ^ p; break;
    default:
        for (int i = 0; i < 8; ++i) {
            if (((table >> i) & 1) == 0)
                continue;
            r |= ((i & 4) != 0 ? p : ~p) & ((i & 2) != 0 ? s : ~s) & ((i & 1) != 0 ? d : ~d);
        }
        break;
    }
    // The top byte is forced to 0xFF because inversions and XORs would otherwise change it.
    return (r & 0x00FFFFFF) | 0xFF000000;
}

// Compares the entries for source 1, shifted down by two, with those for source 0. For 0xCC that
// is 0x33 against 0, so the source counts; for 0xF0 it is 0x30 on both sides, so it does not.
bool rop3UsesSource(std::uint8_t table)
{
    // The source matters when swapping its bit changes the result somewhere.
    return ((table >> 2) & 0x33) != (table & 0x33);
}

void applyRop3(QImage& dst, const QRect& dstRect, const QImage* src, QPoint srcOrigin,
               const PatternSource& pattern, std::uint32_t rop, const QRegion& clip)
{
    const std::uint8_t table = rop3Table(rop);
    // Cutting to the image first keeps every row and column below inside dst.
    QRegion area(dstRect & dst.rect());
    if (!clip.isEmpty())
        area &= clip;
    // The source's extent in destination coordinates: with dstRect at (10, 10), srcOrigin (4, 0)
    // and a 16x16 source it covers x 6 to 21, so nothing outside the source is read.
    if (src != nullptr)
        area &= QRect(dstRect.topLeft() - srcOrigin, src->size());
    const std::uint32_t solid = pattern.color;
    // Plain copies and solid fills, the bulk of all blits, skip the
    // per-pixel operation.
    if (table == 0xCC && src != nullptr) {
        for (const QRect& r : area)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                auto* d = reinterpret_cast<std::uint32_t*>(dst.scanLine(y)) + r.left();
                const auto* s = reinterpret_cast<const std::uint32_t*>(
                                    src->constScanLine(y - dstRect.top() + srcOrigin.y()))
                                + (r.left() - dstRect.left() + srcOrigin.x());
                for (int x = 0; x < r.width(); ++x)
                    d[x] = s[x] | 0xFF000000;
            }
        return;
    }
    if (table == 0xF0 && pattern.pattern == nullptr) {
        const std::uint32_t fill = (solid & 0x00FFFFFF) | 0xFF000000;
        for (const QRect& r : area)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<std::uint32_t*>(dst.scanLine(y)) + r.left(), r.width(), fill);
        return;
    }
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* d = reinterpret_cast<std::uint32_t*>(dst.scanLine(y));
            const std::uint32_t* s = nullptr;
            if (src != nullptr)
                s = reinterpret_cast<const std::uint32_t*>(src->constScanLine(y - dstRect.top() + srcOrigin.y()));
            // x and y are device coordinates, so the pattern does not shift with dstRect: x = 13
            // reads column 5.
            const std::uint32_t* prow = nullptr;
            if (pattern.pattern != nullptr)
                prow = reinterpret_cast<const std::uint32_t*>(pattern.pattern->constScanLine(y & 7));
            for (int x = r.left(); x <= r.right(); ++x) {
                const std::uint32_t sp = s != nullptr ? s[x - dstRect.left() + srcOrigin.x()] : 0;
                const std::uint32_t pp = prow != nullptr ? prow[x & 7] : solid;
                d[x] = rop3Pixel(table, pp, sp, d[x]);
            }
        }
    }
}

} // namespace ldg::plat
