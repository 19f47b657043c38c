// TOpenItemCaptureDialog: dialog 30, capturing open items. Each OK captures
// one item and empties text and amount for the next; Cancel closes.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class OpenItemData;

class TOpenItemCaptureDialog : public plat::TDialog {
public:
    TOpenItemCaptureDialog(plat::Hwnd owner, OpenItemData& data);

    void setupWindow() override;
    void ok() override;

private:
    OpenItemData& m_data;
};

} // namespace ldg
