// Drawing operations: text, lines, rectangles, fills and bitmap copies.
#include "platform/qt/DeviceContext.h"
#include "platform/qt/FontMapper.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/RasterOp.h"
#include "platform/qt/TextCodec.h"

#include <QFontMetrics>

#include <cmath>

namespace ldg::plat {

namespace {

// Draws text, lines, rectangles, fills and bitmap copies on a device context, either through its
// QPainter or directly on its pixels. Positions arrive in logical units and go through the
// context's toDevice functions first. textOut, lineTo, rectangle and fillRect use the painter and
// set its composition mode before they draw. invertRect, patBlt, bitBlt and stretchBlt all end in
// blit, which closes the painter and combines pixels itself when the context has an image. Pen,
// brush, colours, mix mode and current position are shared state read from the context.
QColor toQColor(ColorRef c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// The result borrows the brush's pattern image by pointer, so it must be used while the brush is
// still alive. Without a brush the defaults of PatternSource stay in place.
PatternSource patternOf(Hdc dc)
{
    PatternSource p;
    if (dc->brush != nullptr) {
        if (!dc->brush->pattern.isNull())
            p.pattern = &dc->brush->pattern;
        else
            p.color = qRgb(redOf(dc->brush->color), greenOf(dc->brush->color), blueOf(dc->brush->color));
    }
    return p;
}

QBrush qbrushOf(Hbrush brush)
{
    if (brush == nullptr || brush->hollow)
        return QBrush(Qt::NoBrush);
    if (!brush->pattern.isNull())
        return QBrush(brush->pattern);
    return QBrush(toQColor(brush->color));
}

QPen qpenOf(Hdc dc)
{
    Hpen pen = dc->pen;
    if (pen == nullptr || pen->penStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen p(toQColor(pen->color));
    const int w = dc->lengthToDevice(pen->penWidth);
    // Width 0 is Qt's cosmetic pen, which is one device pixel wide. A device width of 0 or 1
    // becomes 0, while 3 stays 3; lineTo relies on this to recognise thin lines.
    p.setWidth(w <= 1 ? 0 : w);
    // Qt's default square cap would lengthen a line by half the pen width at both ends.
    p.setCapStyle(Qt::FlatCap);
    if (pen->penStyle == PS_DOT)
        p.setStyle(Qt::DotLine);
    else if (pen->penStyle == PS_DASH)
        p.setStyle(Qt::DashLine);
    return p;
}

// Mix mode of pens and brush interiors; false when nothing is to be drawn.
bool applyMix(Hdc dc, QPainter& p)
{
    // On R2_NOP the callers return p.isActive(), so drawing nothing still counts as success. Modes
    // without a case of their own draw as plain overwriting.
    switch (dc->rop2) {
    case R2_NOP: return false;
    case R2_NOT: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case R2_XORPEN: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    default: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
    return true;
}

// Runs a raster operation; contexts without pixels get the plain copy.
bool blit(Hdc dst, const QRect& target, const QImage* source, QPoint sourceOrigin, std::uint32_t rop)
{
    const std::uint8_t table = rop3Table(rop);
    if (dst->image() == nullptr || dst->image()->isNull()) {
        QPainter& p = dst->painter();
        if (!p.isActive())
            return false;
        // Without pixels to combine, an operation that reads the source becomes a plain copy,
        // whatever else its table asks for. The remaining branches handle a pure brush fill, black
        // and white. Other tables, such as an inversion, draw nothing and still return true.
        if (source != nullptr && rop3UsesSource(table))
            p.drawImage(target.topLeft(), *source, QRect(sourceOrigin, target.size()));
        else if (table == 0xF0)
            p.fillRect(target, qbrushOf(dst->brush));
        else if (table == 0x00 || table == 0xFF)
            p.fillRect(target, table == 0 ? Qt::black : Qt::white);
        return true;
    }
    // No painter may be open on the image while applyRop3 writes to its pixels.
    dst->endPainter();
    QImage copy;
    const QImage* src = source;
    // Source and target can be the same surface, for example when a window scrolls its own content
    // by 10 pixels. Reading from a copy keeps the operation from picking up pixels it has already
    // written. constBits is used because it compares the buffers without detaching a shared image.
    if (source != nullptr && source->constBits() == dst->image()->constBits()) {
        copy = source->copy();
        src = &copy;
    }
    applyRop3(*dst->image(), target, src, sourceOrigin, patternOf(dst), rop, dst->clip());
    return true;
}

} // namespace

bool textOut(Hdc dc, int x, int y, std::string_view text)
{
    if (dc == nullptr)
        return false;
    QPainter& p = dc->painter();
    if (!p.isActive())
        return false;
    const QFont& font = dc->qfont();
    const QFontMetrics& fm = dc->metrics();
    const QString s = toQString(text);
    const QPoint at = dc->toDevice(x, y);
    // Text ignores the mix mode in rop2, so a mode set by an earlier lineTo or rectangle has to be
    // replaced here.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The background covers the whole text cell, advance width by font height, and must be filled
    // before the text is drawn over it.
    if (dc->bkMode == OPAQUE)
        p.fillRect(QRect(at.x(), at.y(), fm.horizontalAdvance(s), fm.height()), toQColor(dc->bkColor));
    p.setFont(font);
    p.setPen(toQColor(dc->textColor));
    // The caller's point is the top left of the text cell, but QPainter places text by its
    // baseline. With y at 20 and an ascent of 12 the baseline is at 32.
    p.drawText(QPoint(at.x(), at.y() + fm.ascent()), s);
    return true;
}

Size getTextExtent(Hdc dc, std::string_view text)
{
    if (dc == nullptr)
        return {};
    // Measured with the same metrics textOut draws with, then converted from device pixels to
    // logical units.
    const QFontMetrics& fm = dc->metrics();
    const QString s = toQString(text);
    return Size{dc->lengthToLogical(fm.horizontalAdvance(s)), dc->lengthToLogical(fm.height())};
}

TextMetrics getTextMetrics(Hdc dc)
{
    TextMetrics tm;
    if (dc == nullptr)
        return tm;
    const QFont& font = dc->qfont();
    const QFontMetrics& fm = dc->metrics();
    tm.height = dc->lengthToLogical(fm.height());
    tm.ascent = dc->lengthToLogical(fm.ascent());
    tm.descent = dc->lengthToLogical(fm.descent());
    // The part of the font height beyond its pixel size: height 16 with pixel size 13 gives 3.
    // This relies on the font having a pixel size, since QFont reports -1 for one set in points.
    tm.internalLeading = dc->lengthToLogical(std::max(0, fm.height() - font.pixelSize()));
    tm.externalLeading = dc->lengthToLogical(std::max(0, fm.leading()));
    tm.aveCharWidth = dc->lengthToLogical(fm.averageCharWidth());
    tm.maxCharWidth = dc->lengthToLogical(fm.maxWidth());
    return tm;
}

std::vector<std::string> enumScreenFonts()
{
    return FontMapper::screenFaces();
}

Point moveTo(Hdc dc, int x, int y)
{
    // The position is kept in logical units, so lineTo converts it with the mapping in force when
    // the line is drawn.
    const Point old = dc->current;
    dc->current = Point{x, y};
    return old;
}

bool lineTo(Hdc dc, int x, int y)
{
    QPainter& p = dc->painter();
    const QPoint a = dc->toDevice(dc->current.x, dc->current.y);
    QPoint b = dc->toDevice(x, y);
    // The position moves before the early returns, so a null pen or R2_NOP still advances it and
    // the next line starts in the right place.
    dc->current = Point{x, y};
    if (!p.isActive() || !applyMix(dc, p))
        return p.isActive();
    const QPen pen = qpenOf(dc);
    if (pen.style() == Qt::NoPen)
        return true;
    // The end point is not drawn; for thin straight lines stop one pixel short.
    if (pen.width() == 0) {
        // QPainter includes both end points. A line from (10,5) to (20,5) is therefore drawn to x
        // = 19, and one in the other direction stops at x = 11. Diagonal lines and lines of zero
        // length keep their end point.
        if (a.y() == b.y() && a.x() != b.x())
            b.rx() += a.x() < b.x() ? -1 : 1;
        else if (a.x() == b.x() && a.y() != b.y())
            b.ry() += a.y() < b.y() ? -1 : 1;
    }
    p.setPen(pen);
    p.drawLine(a, b);
    return true;
}

bool rectangle(Hdc dc, int left, int top, int right, int bottom)
{
    QPainter& p = dc->painter();
    if (!p.isActive() || !applyMix(dc, p))
        return p.isActive();
    const QRect r = dc->toDeviceRect(left, top, right, bottom);
    const QPen pen = qpenOf(dc);
    const bool filled = dc->brush != nullptr && !dc->brush->hollow;
    // Inverting a pixel twice restores it, so a fill followed by an outline would cancel out along
    // the edge. The colour does not matter, because this mode looks only at the destination.
    if (dc->rop2 == R2_NOT) {
        // Every pixel of outline and interior inverted exactly once.
        if (filled)
            p.fillRect(r, Qt::black);
        else if (pen.style() != Qt::NoPen) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
            // height, hence the -1.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        return true;
    }
    if (pen.style() == Qt::NoPen) {
        // Without an outline the filled area is one pixel smaller to the right and bottom.
        if (filled)
            p.fillRect(r.adjusted(0, 0, -1, -1), qbrushOf(dc->brush));
        return true;
    }
    if (filled)
        p.fillRect(r, qbrushOf(dc->brush));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int w = pen.width() <= 1 ? 1 : pen.width();
    // Moves the pen's centre line inwards so that the whole outline stays inside r. For r covering
    // 0 to 9 and w = 3 the lines are centred on 1 and 8 and cover 0 to 2 and 7 to 9. For w = 1
    // they lie on 0 and 9.
    p.drawRect(r.adjusted(w / 2, w / 2, -1 - (w - 1) / 2, -1 - (w - 1) / 2));
    return true;
}

bool fillRect(Hdc dc, const Rect& rect, Hbrush brush)
{
    // Uses the brush passed in, not the one selected in the context. A hollow brush reports
    // failure here, unlike in rectangle.
    if (dc == nullptr || brush == nullptr || brush->hollow)
        return false;
    QPainter& p = dc->painter();
    if (!p.isActive())
        return false;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(dc->toDeviceRect(rect.left, rect.top, rect.right, rect.bottom), qbrushOf(brush));
    return true;
}

bool invertRect(Hdc dc, const Rect& rect)
{
    // No source is needed, and a second call on the same area restores the pixels.
    return blit(dc, dc->toDeviceRect(rect.left, rect.top, rect.right, rect.bottom), nullptr, QPoint(),
                DSTINVERT);
}

bool patBlt(Hdc dc, int x, int y, int width, int height, std::uint32_t rop)
{
    return blit(dc, dc->toDeviceRect(x, y, x + width, y + height), nullptr, QPoint(), rop);
}

bool bitBlt(Hdc dst, int x, int y, int width, int height, Hdc src, int sx, int sy, std::uint32_t rop)
{
    if (dst == nullptr)
        return false;
    const QRect target = dst->toDeviceRect(x, y, x + width, y + height);
    // The source is handed on only when it has pixels and the operation reads it, so pure fills
    // and inversions work with src null.
    if (src == nullptr || src->image() == nullptr || !rop3UsesSource(rop3Table(rop)))
        return blit(dst, target, nullptr, QPoint(), rop);
    const QPoint from = src->toDevice(sx, sy);
    return blit(dst, target, src->image(), from, rop);
}

bool stretchBlt(Hdc dst, int x, int y, int width, int height, Hdc src, int sx, int sy,
                int sWidth, int sHeight, std::uint32_t rop)
{
    if (dst == nullptr || src == nullptr || src->image() == nullptr)
        return false;
    const QRect target = dst->toDeviceRect(x, y, x + width, y + height);
    const QRect from = src->toDeviceRect(sx, sy, sx + sWidth, sy + sHeight);
    // The area is copied first, so source and target may be the same surface. Parts outside the
    // source image come out as zero pixels. Mirroring depends on the signs differing: width -20
    // with sWidth 20 flips, while -20 with -20 does not.
    QImage part = src->image()->copy(from);
    // Negative extents mirror, as the old interface does.
    part = part.mirrored((width < 0) != (sWidth < 0), (height < 0) != (sHeight < 0));
    // Fast transformation repeats or drops pixels instead of blending them, so the raster
    // operation sees only colours that were in the source.
    const QImage scaled = part.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    return blit(dst, target, &scaled, QPoint(0, 0), rop);
}

ColorRef getPixel(Hdc dc, int x, int y)
{
    if (dc == nullptr || dc->image() == nullptr)
        return 0xFFFFFFFF;
    const QPoint d = dc->toDevice(x, y);
    // Points outside the image give the same failure value as a context without pixels, and
    // QImage::pixel is not asked for an invalid position.
    if (!dc->image()->rect().contains(d))
        return 0xFFFFFFFF;
    dc->endPainter();
    const QRgb c = dc->image()->pixel(d);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

} // namespace ldg::plat
