// TStatisticsDialog (17, "Statistik"): accounts, period, chart kind,
// colour, face and title of a new chart. OK checks the number of accounts,
// sums the vouchers and leaves the chart to be shown in chart().
#pragma once

#include "evaluations/core/ChartData.h"
#include "platform/qt/TDialog.h"

#include <array>
#include <string>

namespace ldg {

class VoucherList;

class TStatisticsDialog : public plat::TDialog {
public:
    TStatisticsDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers, int year);

    void setupWindow() override;
    void ok() override;

    const ChartData& chart() const { return m_chart; }
    // "Jan" ... "Dez", loaded when the dialog opens.
    const std::array<std::string, 12>& monthLabels() const { return m_monthLabels; }

private:
    void barChosen();
    void lineChosen();
    std::string listText(int id, int index) const;

    plat::Hinstance m_module;
    const VoucherList& m_vouchers;
    int m_year;
    ChartData m_chart;
    std::array<std::string, 12> m_monthLabels;
};

} // namespace ldg
