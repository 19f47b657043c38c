// TCashBookList: the row list of the cash book window: paints one row per
// voucher of the open year from the top row on, and turns a right click into
// selecting the row and changing its voucher (command 101).
#pragma once

#include "view/ui/ListWindow.h"

namespace ldg {

class TCashBookList : public TListWindow {
public:
    TCashBookList(plat::TWindow* parent, long initialLastIndex);

    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;
};

} // namespace ldg
