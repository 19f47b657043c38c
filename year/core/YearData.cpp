// YearData: the open year in memory.
#include "year/core/YearData.h"

#include "app/core/ProcessState.h"
#include "year/core/ProgressSink.h"

namespace ldg {

void YearData::clearYear()
{
    m_vouchers.clear();
    m_header = YearHeader{};
    processState().yearModified = 0;
    processState().busy = 0;
}

float YearData::cashBalance(ProgressSink* sink) const
{
    if (sink)
        sink->showWaitCursor();
    float balance = m_vouchers.cashBalance(m_header.openingBalance);
    if (sink)
        sink->showArrowCursor();
    return balance;
}

YearData& yearData()
{
    static YearData data;
    return data;
}

} // namespace ldg
