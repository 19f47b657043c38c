// TPeriodDialog: an evaluation dialog over the open year with the period
// list: it opens with the whole year, and button 8 computes again for the
// chosen period. The dialogs hold no data and change none.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TPeriodDialog : public plat::TDialog {
public:
    TPeriodDialog(plat::Hwnd owner, int resourceId, int periodListId, plat::Hinstance module);

    void setupWindow() override;

protected:
    virtual void compute(int fromMonth, int toMonth) = 0;
    plat::Hinstance module() const { return m_module; }

private:
    int m_periodList;
    plat::Hinstance m_module;
};

} // namespace ldg
