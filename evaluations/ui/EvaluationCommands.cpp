/*
 * Runs each evaluation as a local dialog on the open year's vouchers. Two of them end with their
 * dialog; the statistics go on to open a chart window when the dialog returns OK.
 */
#include "evaluations/ui/EvaluationCommands.h"

#include "common/ui/FrameHost.h"
#include "evaluations/ui/ChartWindow.h"
#include "evaluations/ui/ProfitLossDialog.h"
#include "evaluations/ui/StatisticsDialog.h"
#include "evaluations/ui/VatPreviewDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "year/core/YearData.h"

namespace ldg {

void profitLossCommand(FrameHost& host)
{
    TProfitLossDialog dialog(host.window().hWindow, plat::programInstance(), host.year().vouchers());
    dialog.execute();
}

void vatPreviewCommand(FrameHost& host)
{
    TVatPreviewDialog dialog(host.window().hWindow, plat::programInstance(), host.year().vouchers());
    dialog.execute();
}

void statisticsCommand(FrameHost& host)
{
    YearData& year = host.year();
    TStatisticsDialog dialog(host.window().hWindow, plat::programInstance(), year.vouchers(), year.header().year);
    if (dialog.execute() != plat::IDOK)
        return;
    // The window copies chart and month names, so it does not depend on the dialog, which is
    // destroyed on return.
    host.openChild(new TChartWindow(&host.window(), dialog.chart(), dialog.monthLabels()));
}

} // namespace ldg
