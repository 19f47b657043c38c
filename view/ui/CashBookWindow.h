// TCashBookWindow: the MDI child of the open year ("Jahrgang 1993"): the
// caption strip on top, the voucher rows below. Forwards keys to the rows,
// switches the voucher commands on when it gets the focus, and closes by
// asking the close check and posting "close year" (108) to the frame. A view
// of the open year: its rows follow what the commands announce.
#pragma once

#include "platform/qt/TWindow.h"
#include "view/ui/Cap.h"
#include "view/ui/CashBookList.h"
#include "year/core/YearData.h"

#include <string>

namespace ldg {

class TCashBookWindow : public plat::TWindow, private YearView {
public:
    TCashBookWindow(plat::TWindow* frame, const std::string& caption, YearData& year, CaptionBitmaps bitmaps,
                    TListWindow::PositionCallback positionCallback);

    void getWindowClass(plat::WindowClass& cls) const override;
    void setupWindow() override;

    TCap* caption = nullptr;
    TCashBookList* list = nullptr;

private:
    void sized(plat::TMessage& m);
    void focused(plat::TMessage& m);
    // YearView
    void yearChanged(YearChange change) override;

    YearData& m_year;
};

} // namespace ldg
