// A device context: the drawing state (selected objects, colours, modes,
// mapping, current position, clip) over one target. Targets are a window's
// client surface, a memory bitmap, the screen (measuring only) or a paint
// device without pixel access (the printer back-end): operations that must
// read the destination work on pixels where there are pixels and fall back
// to plain copies on such devices.
#pragma once

#include "platform/qt/GdiObject.h"
#include "platform/qt/WinTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <optional>

class QPaintDevice;

namespace ldg::plat {

class DeviceContext {
public:
    enum class Kind { Window, Memory, Screen, Device };

    // Window, Memory and Screen contexts draw on an image.
    DeviceContext(Kind kind, QImage* image, Hwnd hwnd, int dpi);
    // A paint device without pixel access (printer pages).
    DeviceContext(QPaintDevice* device, int dpi);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Kind kind() const { return m_kind; }
    Hwnd hwnd() const { return m_hwnd; }
    QImage* image() const { return m_image; }
    QPaintDevice* device() const;
    int dpi() const { return m_dpi; }

    // The painter on the target, opened on first use with the clip applied.
    QPainter& painter();
    // Ends the painter before direct pixel access or a target change.
    void endPainter();
    void setTargetImage(QImage* image);

    void setClip(const QRegion& clip);   // device coordinates; empty = none
    const QRegion& clip() const { return m_clip; }
    void intersectClip(const QRect& deviceRect);

    // Mapping.
    int mapMode = 1;   // MM_TEXT
    Point windowOrg;
    Point viewportOrg;
    double unitsToPixels() const;
    QPoint toDevice(int x, int y) const;
    QRect toDeviceRect(int left, int top, int right, int bottom) const;
    int lengthToDevice(int units) const;
    int lengthToLogical(int pixels) const;

    // State.
    Hpen pen = nullptr;
    Hbrush brush = nullptr;
    Hfont font = nullptr;
    Hbitmap bitmap = nullptr;       // memory contexts
    ColorRef textColor = 0;
    ColorRef bkColor = 0xFFFFFF;
    int bkMode = 2;                 // OPAQUE
    int rop2 = 13;                  // R2_COPYPEN
    Point current;

    // The Qt font of the selected logical font, cached until either changes.
    const QFont& qfont();
    // Metrics of that font on this device, cached likewise.
    const QFontMetrics& metrics();
    // A font was selected: it may be a new object at an old address.
    void forgetFont() { m_fontMapMode = -1; }

private:
    Kind m_kind;
    QImage* m_image = nullptr;
    QPaintDevice* m_device = nullptr;
    Hwnd m_hwnd = 0;
    int m_dpi = 96;
    QRegion m_clip;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    std::optional<QFontMetrics> m_metrics;
    Hfont m_fontFor = nullptr;
    int m_fontMapMode = 0;
};

} // namespace ldg::plat
