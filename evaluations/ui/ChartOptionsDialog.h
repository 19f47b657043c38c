// TChartOptionsDialog (41, "Grafik - Optionen"): colour, face, size and
// title of a chart window. The colour list always starts at "Grün".
#pragma once

#include "evaluations/core/ChartData.h"
#include "platform/qt/TDialog.h"

#include <string>

namespace ldg {

struct ChartOptions {
    ChartColour colour = kChartColours[0];
    std::string face;
    int fontSize = 0; // 0: none chosen, automatic
    std::string title;
};

class TChartOptionsDialog : public plat::TDialog {
public:
    TChartOptionsDialog(plat::Hwnd owner, plat::Hinstance module, const ChartData& chart);

    void setupWindow() override;
    void ok() override;

    const ChartOptions& options() const { return m_options; }

private:
    plat::Hinstance m_module;
    ChartOptions m_options;
};

} // namespace ldg
