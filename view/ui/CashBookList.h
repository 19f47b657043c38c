// TCashBookList: the row list of the cash book window: paints one row per
// voucher of the open year from the top row on, and turns a right click into
// selecting the row and changing its voucher (command 101).
#pragma once

#include "common/ui/ListWindow.h"

namespace ldg {

class YearData;

class TCashBookList : public TListWindow {
public:
    TCashBookList(plat::TWindow* parent, const YearData& year, long initialLastIndex);

    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

private:
    const YearData& m_year;
};

} // namespace ldg
