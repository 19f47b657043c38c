// Drawing objects: stock objects, creation, selection and deletion.
#include "platform/qt/DeviceContext.h"
#include "platform/qt/Gdi.h"

#include <array>
#include <memory>

namespace ldg::plat {

namespace {

// Creates, selects and deletes the drawing objects used by device contexts, and holds the
// sixteen-colour palette. Stock objects are made by makeStock on first request and stay owned by
// getStockObject, while the create functions return new objects that the caller releases with
// deleteObject. selectObject puts an object in the context's slot for its kind and counts the
// selections. Since deleteObject refuses an object that is still selected, a caller selects the
// previous one back before deleting its own.
constexpr ColorRef kVga[16] = {
    rgb(0, 0, 0),       rgb(128, 0, 0),   rgb(0, 128, 0),   rgb(128, 128, 0),
    rgb(0, 0, 128),     rgb(128, 0, 128), rgb(0, 128, 128), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),
    rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255),
};

QRgb toQRgb(ColorRef c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

GdiObject* makeStock(int which)
{
    GdiObject* o = nullptr;
    // The helpers store into o by reference, so a case can adjust the object afterwards, as
    // NULL_BRUSH does with hollow.
    auto brush = [&](ColorRef c) {
        o = new GdiObject(GdiObject::Kind::Brush);
        o->color = c;
    };
    auto pen = [&](int style, ColorRef c) {
        o = new GdiObject(GdiObject::Kind::Pen);
        o->penStyle = style;
        o->color = c;
    };
    auto font = [&](const char* face, int height, int weight) {
        o = new GdiObject(GdiObject::Kind::Font);
        o->logFont.faceName = face;
        o->logFont.height = height;
        o->logFont.weight = weight;
    };
    switch (which) {
    case WHITE_BRUSH: brush(rgb(255, 255, 255)); break;
    case LTGRAY_BRUSH: brush(rgb(192, 192, 192)); break;
    case GRAY_BRUSH: brush(rgb(128, 128, 128)); break;
    case DKGRAY_BRUSH: brush(rgb(64, 64, 64)); break;
    case BLACK_BRUSH: brush(rgb(0, 0, 0)); break;
    case NULL_BRUSH: brush(0); o->hollow = true; break;
    case WHITE_PEN: pen(PS_SOLID, rgb(255, 255, 255)); break;
    // The width stays 0, which qpenOf turns into a line of one device pixel.
    case BLACK_PEN: pen(PS_SOLID, 0); break;
    case NULL_PEN: pen(PS_NULL, 0); break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT: font("Courier", 13, 400); break;
    case ANSI_VAR_FONT: font("Helv", 13, 400); break;
    case SYSTEM_FONT: font("System", 16, 700); break;
    // The slot in getStockObject then stays empty, and the caller gets null for this index.
    default: return nullptr;
    }
    // The mark makes deleteObject refuse the object; otherwise it would be deleted a second time
    // by the array that owns it.
    o->markStock();
    return o;
}

} // namespace

ColorRef vgaColor(int index)
{
    // The mask keeps the index in the table by wrapping it: 16 gives entry 0 and -1 gives entry
    // 15.
    return kVga[index & 15];
}

Hgdiobj getStockObject(int which)
{
    // The array lives until the program ends, so repeated requests for one index return the same
    // pointer.
    static std::array<std::unique_ptr<GdiObject>, STOCK_OBJECT_COUNT> stock;
    if (which < 0 || which >= STOCK_OBJECT_COUNT)
        return nullptr;
    auto& slot = stock[static_cast<std::size_t>(which)];
    if (!slot)
        slot.reset(makeStock(which));
    return slot.get();
}

Hgdiobj selectObject(Hdc dc, Hgdiobj object)
{
    if (dc == nullptr || object == nullptr)
        return nullptr;
    Hgdiobj old = nullptr;
    switch (object->kind()) {
    case GdiObject::Kind::Pen: old = dc->pen; dc->pen = object; break;
    case GdiObject::Kind::Brush: old = dc->brush; dc->brush = object; break;
    case GdiObject::Kind::Font:
        old = dc->font;
        dc->font = object;
        // Selecting the same font again keeps the font data the context has already worked out.
        if (old != object)
            dc->forgetFont();
        break;
    case GdiObject::Kind::Bitmap:
        // Returns before the slot or a selection count has changed, so a refused bitmap can still
        // be deleted.
        if (dc->kind() != DeviceContext::Kind::Memory)
            return nullptr;
        old = dc->bitmap;
        dc->bitmap = object;
        // The context draws straight into the object's own image, not a copy. The selection count
        // keeps deleteObject from removing it meanwhile.
        dc->setTargetImage(&object->image);
        break;
    }
    // Selecting the object that is already in the slot leaves its count as it was, for example 1
    // to 2 and back to 1.
    ++object->selections;
    if (old != nullptr)
        --old->selections;
    return old;
}

bool deleteObject(Hgdiobj object)
{
    // On false the object still exists and still belongs to its owner.
    if (object == nullptr || object->isStock() || object->selections > 0)
        return false;
    delete object;
    return true;
}

Hpen createPen(int style, int width, ColorRef color)
{
    auto* o = new GdiObject(GdiObject::Kind::Pen);
    o->penStyle = style;
    o->penWidth = width;
    o->color = color;
    return o;
}

Hbrush createSolidBrush(ColorRef color)
{
    auto* o = new GdiObject(GdiObject::Kind::Brush);
    o->color = color;
    return o;
}

Hbrush createPatternBrush(Hbitmap bitmap)
{
    if (bitmap == nullptr || bitmap->kind() != GdiObject::Kind::Bitmap || bitmap->image.isNull())
        return nullptr;
    auto* o = new GdiObject(GdiObject::Kind::Brush);
    // The brush gets its own 8x8 tile, so the bitmap may be deleted afterwards. The modulo repeats
    // small bitmaps, so one 4 pixels wide appears twice across. Of one 16 pixels wide only the
    // first 8 columns are used.
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, bitmap->image.pixel(x % bitmap->image.width(), y % bitmap->image.height()));
    o->pattern = tile;
    return o;
}

bool isHollowBrush(Hbrush brush)
{
    return brush != nullptr && brush->kind() == GdiObject::Kind::Brush && brush->hollow;
}

Hfont createFont(const LogFont& font)
{
    auto* o = new GdiObject(GdiObject::Kind::Font);
    o->logFont = font;
    return o;
}

// indices holds one byte per pixel, row after row without padding, so it needs width * height
// bytes. With width 10, pixel (3,2) reads byte 23. Only the low four bits count, and a null
// pointer gives an all-black bitmap.
Hbitmap createBitmap16(int width, int height, const std::uint8_t* indices)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* o = new GdiObject(GdiObject::Kind::Bitmap);
    o->image = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(o->image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = toQRgb(kVga[indices != nullptr ? indices[y * width + x] & 15 : 0]);
    }
    return o;
}

Hbitmap createCompatibleBitmap(Hdc, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* o = new GdiObject(GdiObject::Kind::Bitmap);
    o->image = QImage(width, height, QImage::Format_RGB32);
    // A new QImage has undefined content until it is filled.
    o->image.fill(Qt::black);
    return o;
}

Hbitmap createBitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    auto* o = new GdiObject(GdiObject::Kind::Bitmap);
    // Gives the bitmap the same 32-bit format that the other create functions use.
    o->image = image.convertToFormat(QImage::Format_RGB32);
    return o;
}

Size getBitmapSize(Hbitmap bitmap)
{
    // Anything that is not a bitmap yields an empty size.
    if (bitmap == nullptr || bitmap->kind() != GdiObject::Kind::Bitmap)
        return {};
    return Size{bitmap->image.width(), bitmap->image.height()};
}

} // namespace ldg::plat
