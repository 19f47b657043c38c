// TOpenItemSumDialog: dialog 36, the total still open over all open items,
// with the Windows currency text.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class OpenItemList;

class TOpenItemSumDialog : public plat::TDialog {
public:
    TOpenItemSumDialog(plat::Hwnd owner, const OpenItemList& items);

    void setupWindow() override;

private:
    const OpenItemList& m_items;
};

} // namespace ldg
