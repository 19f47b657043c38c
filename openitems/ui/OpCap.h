// TOpCap ("TOpCap"): the 20-pixel caption strip above the open-item rows:
// the frame's strip bitmaps as background and the six column titles at
// fixed pixels. Never erases its background (hollow brush).
#pragma once

#include "common/ui/CaptionStrip.h"
#include "platform/qt/TWindow.h"

#include <string>

namespace ldg {

class TOpCap : public plat::TWindow {
public:
    static constexpr int kHeight = 20;

    TOpCap(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps);
    ~TOpCap() override;

    std::string getClassName() const override { return "TOpCap"; }
    void getWindowClass(plat::WindowClass& cls) const override;
    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

private:
    plat::Hfont m_font = nullptr;
    CaptionBitmaps m_bitmaps;
};

} // namespace ldg
