// A drawing object behind a handle: pen, brush (solid, hollow, 8x8 pattern),
// logical font or bitmap. Stock objects are never deleted.
#pragma once

#include "platform/qt/WinTypes.h"

#include <QImage>

#include <string>

namespace ldg::plat {

struct LogFont {
    int height = 0;       // logical units; negative = character height, 0 = default
    int width = 0;        // average width; 0 = natural; printer contexts honour it, screens keep the natural width
    int weight = 0;       // 0 = normal (400)
    bool italic = false;
    bool underline = false;
    std::string faceName; // Windows-1252
};

class GdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap };

    explicit GdiObject(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    bool isStock() const { return m_stock; }
    void markStock() { m_stock = true; }
    // How many device contexts have it selected; such objects are not deleted.
    int selections = 0;

    // Pen.
    int penStyle = 0;
    int penWidth = 0;
    ColorRef color = 0;      // pen colour, solid brush colour
    // Brush.
    bool hollow = false;
    QImage pattern;          // 8x8 pattern brush when not null
    // Font.
    LogFont logFont;
    // Bitmap (also the memory device context's surface while selected).
    QImage image;

private:
    Kind m_kind;
    bool m_stock = false;
};

} // namespace ldg::plat
