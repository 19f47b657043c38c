// YearData: the open year in memory.
#include "year/core/YearData.h"

#include "common/core/ProgressSink.h"
#include "state/core/ProcessState.h"

#include <algorithm>

namespace ldg {

void YearData::clearYear()
{
    m_vouchers.clear();
    m_header = YearHeader{};
    m_modified = false;
    m_partial = false;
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

void YearData::addView(YearView* view)
{
    m_views.push_back(view);
}

void YearData::removeView(YearView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void YearData::announce(YearChange change)
{
    // A view may go away while it is told (it closes its window).
    const std::vector<YearView*> views = m_views;
    for (YearView* view : views)
        if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->yearChanged(change);
}

} // namespace ldg
