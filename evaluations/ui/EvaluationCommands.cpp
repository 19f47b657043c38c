#include "evaluations/ui/EvaluationCommands.h"

#include "app/ui/CashBookFrame.h"
#include "evaluations/ui/ProfitLossDialog.h"
#include "evaluations/ui/VatPreviewDialog.h"
#include "platform/qt/ResourceModule.h"

namespace ldg {

void profitLossCommand(TCashBookFrame& frame)
{
    TProfitLossDialog dialog(frame.hWindow, plat::programInstance());
    dialog.execute();
}

void vatPreviewCommand(TCashBookFrame& frame)
{
    TVatPreviewDialog dialog(frame.hWindow, plat::programInstance());
    dialog.execute();
}

} // namespace ldg
