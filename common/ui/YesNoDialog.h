// TYesNoDialog: a question dialog with the buttons 6 (yes) and 7 (no) that
// end it with their own number; Cancel ends it with 2.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TYesNoDialog : public plat::TDialog {
public:
    TYesNoDialog(plat::Hwnd owner, int resourceId, plat::Hinstance module = plat::programInstance());
    TYesNoDialog(plat::TWindow* parent, int resourceId, plat::Hinstance module = plat::programInstance());

private:
    void bindAnswers();
};

} // namespace ldg
