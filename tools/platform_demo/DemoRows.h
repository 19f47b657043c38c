// A demo MDI child: a list of text rows in "Helv" with a vertical scroll
// bar, a scroller without origin shifting, and the inverted selection bar
// moved by clicks and the cursor keys.
#pragma once

#include "platform/qt/TMDIFrame.h"

namespace ldg::plat::demo {

class DemoRows : public TWindow {
public:
    DemoRows(TMDIFrame* frame, const std::string& title, int rows);
    ~DemoRows() override;
    void paint(Hdc dc, PaintStruct& ps) override;

private:
    void moveSelection(int row);
    void drawBar(Hdc dc);

    Hfont m_font;
    int m_rows;
    int m_lineHeight = 13;
    int m_selected = 0;
};

} // namespace ldg::plat::demo
