// Device context state, mapping and painter management.
#include "platform/qt/DeviceContext.h"

#include "platform/qt/FontMapper.h"
#include "platform/qt/GdiConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ldg::plat {

// Holds drawing state for one target and turns logical coordinates into device pixels. The painter
// opens on first use and stays open until ended, so it must be closed before the target changes or
// its pixels are accessed directly. The clip outlives the painter and is applied again when the
// next one opens. Mapping feeds the font cache too, since a font's pixel size depends on the map
// mode.
DeviceContext::DeviceContext(Kind kind, QImage* image, Hwnd hwnd, int dpi)
    : m_kind(kind), m_image(image), m_hwnd(hwnd), m_dpi(dpi)
{
}

// The image stays null here, which makes device() return the paint device.
DeviceContext::DeviceContext(QPaintDevice* device, int dpi) : m_kind(Kind::Device), m_device(device), m_dpi(dpi) {}

DeviceContext::~DeviceContext()
{
    // The painter must end while its target still exists. Then each object still selected gives
    // back its selection count.
    endPainter();
    for (GdiObject* o : {pen, brush, font, bitmap})
        if (o != nullptr)
            --o->selections;
}

QPaintDevice* DeviceContext::device() const
{
    return m_image != nullptr ? static_cast<QPaintDevice*>(m_image) : m_device;
}

QPainter& DeviceContext::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        QPaintDevice* d = device();
        // With no target or a null image the painter is returned inactive, and stays so until
        // endPainter() drops it.
        if (d != nullptr && !(m_image != nullptr && m_image->isNull()))
            m_painter->begin(d);
        if (m_painter->isActive() && !m_clip.isEmpty())
            m_painter->setClipRegion(m_clip);
    }
    return *m_painter;
}

void DeviceContext::endPainter()
{
    if (m_painter) {
        if (m_painter->isActive())
            m_painter->end();
        m_painter.reset();
    }
}

void DeviceContext::setTargetImage(QImage* image)
{
    // Ending first keeps the painter off the old image; the next painter() call opens on the new
    // one.
    endPainter();
    m_image = image;
}

void DeviceContext::setClip(const QRegion& clip)
{
    m_clip = clip;
    if (m_painter && m_painter->isActive()) {
        // An empty region means no clipping, so it must switch clipping off; as a clip region it
        // would hide everything.
        if (m_clip.isEmpty())
            m_painter->setClipping(false);
        else
            m_painter->setClipRegion(m_clip);
    }
}

void DeviceContext::intersectClip(const QRect& deviceRect)
{
    QRegion r = m_clip.isEmpty() ? QRegion(deviceRect) : (m_clip & deviceRect);
    // An empty intersection must still clip everything away.
    if (r.isEmpty())
        r = QRegion(-10, -10, 1, 1);
    setClip(r);
}

double DeviceContext::unitsToPixels() const
{
    // Units are tenths of a millimetre, 254 to the inch: at 96 dpi, 254 units make 96 pixels.
    return mapMode == MM_LOMETRIC ? m_dpi / 254.0 : 1.0;
}

QPoint DeviceContext::toDevice(int x, int y) const
{
    if (mapMode == MM_LOMETRIC) {
        const double s = unitsToPixels();
        // y grows upwards: negate it here, never by a negative painter scale.
        return QPoint(static_cast<int>(std::lround((x - windowOrg.x) * s)) + viewportOrg.x,
                      static_cast<int>(std::lround(-(y - windowOrg.y) * s)) + viewportOrg.y);
    }
    return QPoint(x - windowOrg.x + viewportOrg.x, y - windowOrg.y + viewportOrg.y);
}

QRect DeviceContext::toDeviceRect(int left, int top, int right, int bottom) const
{
    const QPoint a = toDevice(left, top);
    const QPoint b = toDevice(right, bottom);
    // Sorting the corners keeps width and height non-negative when the y axis flips or the caller
    // swaps edges.
    const int l = std::min(a.x(), b.x());
    const int r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y());
    const int btm = std::max(a.y(), b.y());
    return QRect(l, t, r - l, btm - t);   // right and bottom exclusive
}

int DeviceContext::lengthToDevice(int units) const
{
    // Scales a distance, so origins and the y flip play no part.
    return static_cast<int>(std::lround(units * unitsToPixels()));
}

int DeviceContext::lengthToLogical(int pixels) const
{
    return static_cast<int>(std::lround(pixels / unitsToPixels()));
}

const QFont& DeviceContext::qfont()
{
    // forgetFont() sets the cached mode to -1, which forces a rebuild here even if the font
    // pointer is unchanged.
    if (m_fontFor != font || m_fontMapMode != mapMode) {
        m_fontFor = font;
        m_fontMapMode = mapMode;
        m_font = font != nullptr ? FontMapper::toQFont(font->logFont, unitsToPixels(), m_dpi) : QFont();
        m_metrics.reset();
        // Paper has no smallest legible size: printers get the height asked for.
        if (m_kind == Kind::Device && font != nullptr && font->logFont.height != 0)
            m_font.setPixelSize(std::max(1, lengthToDevice(std::abs(font->logFont.height))));
        // Printers honour an asked-for average width (the printouts' condensed
        // fonts fit their columns on the sheet that way); screens keep the
        // natural width their pixel columns are laid out for.
        if (m_kind == Kind::Device && font != nullptr && font->logFont.width > 0) {
            // Measured after the pixel size is set, as the stretch is a percentage of this natural
            // width: 6 wanted against 8 natural gives 75.
            const int natural = QFontMetrics(m_font, device()).averageCharWidth();
            const double wanted = font->logFont.width * unitsToPixels();
            if (natural > 0)
                m_font.setStretch(std::clamp(static_cast<int>(std::lround(wanted * 100.0 / natural)), 1, 4000));
        }
    }
    return m_font;
}

const QFontMetrics& DeviceContext::metrics()
{
    // Must run before the check below, because a font change clears the cached metrics.
    const QFont& f = qfont();
    if (!m_metrics)
        m_metrics.emplace(f, device());
    return *m_metrics;
}

} // namespace ldg::plat
