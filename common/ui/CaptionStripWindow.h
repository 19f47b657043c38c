// TCaptionStrip: the 20-pixel strip above a list window's rows: the frame's
// strip bitmaps as background and the column titles at fixed pixels, in a
// small bold font. Never erases its background (hollow brush). The cash book
// and the open items each name their own class and titles.
#pragma once

#include "common/ui/CaptionStrip.h"
#include "platform/qt/TWindow.h"

#include <span>
#include <string>

namespace ldg {

struct CaptionTitle {
    int x;
    int stringId;
};

class TCaptionStrip : public plat::TWindow {
public:
    static constexpr int kHeight = 20;

    TCaptionStrip(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps,
                  std::span<const CaptionTitle> titles);
    ~TCaptionStrip() override;

    void getWindowClass(plat::WindowClass& cls) const override;
    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

private:
    plat::Hfont m_font = nullptr;
    CaptionBitmaps m_bitmaps;
    std::span<const CaptionTitle> m_titles;
};

} // namespace ldg
