// TYearChoiceDialog: dialogs 10 and 11, a drop-down list of years around the
// current one with one preselected. OK hands the chosen year to the caller's
// decision, which ends the dialog with OK (true) or as cancelled (false).
#pragma once

#include "platform/qt/TDialog.h"

#include <functional>

namespace ldg {

class TYearChoiceDialog : public plat::TDialog {
public:
    using Decision = std::function<bool(int year)>;

    // `count` years from `first`, the one at `selected` chosen.
    TYearChoiceDialog(plat::TWindow* parent, int resourceId, int comboId, int first, int count, int selected,
                      Decision decision);

    void setupWindow() override;
    void ok() override;

private:
    int m_comboId;
    int m_first;
    int m_count;
    int m_selected;
    Decision m_decision;
};

} // namespace ldg
