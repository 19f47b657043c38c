// TIncomeExpensePeriodDialog (27, "Einnahmen/Ausgaben-Liste"): the period of
// a new income/expense list, from the seventeen evaluation periods.
#pragma once

#include "evaluations/core/EvaluationPeriod.h"
#include "platform/qt/TDialog.h"

#include <string>

namespace ldg {

class TIncomeExpensePeriodDialog : public plat::TDialog {
public:
    TIncomeExpensePeriodDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    void ok() override;

    MonthRange period() const { return m_period; }
    const std::string& periodText() const { return m_text; }

private:
    plat::Hinstance m_module;
    MonthRange m_period{1, 12};
    std::string m_text;
};

} // namespace ldg
