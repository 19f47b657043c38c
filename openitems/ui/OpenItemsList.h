// TOpenItemsList: the row list of the open-items window: paints one row per
// record of the open-item list from the top row on, and turns a right click
// into selecting the row and booking a payment on it (command 210).
#pragma once

#include "common/ui/ListWindow.h"

namespace ldg {

class OpenItemList;

class TOpenItemsList : public TListWindow {
public:
    TOpenItemsList(plat::TWindow* parent, const OpenItemList& items, long initialLastIndex);

    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

private:
    const OpenItemList& m_items;
};

} // namespace ldg
