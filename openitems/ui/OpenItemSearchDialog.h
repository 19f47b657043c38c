// TOpenItemSearchDialog: dialog 31, the criteria of a new open-item search.
// Its search button sets the criteria and searches from the first record;
// without any criterion it says so and stays open.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class OpenItemList;

class TOpenItemSearchDialog : public plat::TDialog {
public:
    TOpenItemSearchDialog(plat::Hwnd owner, const OpenItemList& items);

    void setupWindow() override;

private:
    void search();

    const OpenItemList& m_items;
};

} // namespace ldg
