// TChartWindow: an MDI child showing one bar or line chart from its own copy
// of the numbers; later voucher changes leave it as it is. Its system menu
// has "Grafik ändern..." for colour, face, size and title (dialog 41); the
// print command has it paint itself once onto the default printer.
#pragma once

#include "evaluations/core/ChartData.h"
#include "platform/qt/TWindow.h"

#include <array>
#include <string>

namespace ldg {

class TChartWindow : public plat::TWindow {
public:
    TChartWindow(plat::TWindow* frame, const ChartData& chart, const std::array<std::string, 12>& monthLabels);

    std::string getClassName() const override;
    void getWindowClass(plat::WindowClass& cls) const override;
    void setupWindow() override;
    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

    const ChartData& chart() const { return m_chart; }

private:
    void changeChart();
    void printChart();
    void draw(plat::Hwnd window, plat::Hdc dc);

    ChartData m_chart;
    std::array<std::string, 12> m_monthLabels;
};

} // namespace ldg
