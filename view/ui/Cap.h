// TCap ("TCap"): the 20-pixel caption strip above the cash book rows: the
// status-band bitmaps of the frame as background and the seven column titles
// at fixed pixels. Never erases its background (hollow brush).
#pragma once

#include "common/ui/CaptionStrip.h"
#include "platform/qt/TWindow.h"

#include <string>

namespace ldg {

class TCap : public plat::TWindow {
public:
    static constexpr int kHeight = 20;

    TCap(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps);
    ~TCap() override;

    std::string getClassName() const override { return "TCap"; }
    void getWindowClass(plat::WindowClass& cls) const override;
    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

private:
    plat::Hfont m_font = nullptr;
    CaptionBitmaps m_bitmaps;
};

} // namespace ldg
