// FrameProgressSink: status field, message pump and cursors of the frame.
#include "app/ui/FrameProgressSink.h"

#include "app/ui/CommonHelpers.h"
#include "app/ui/StatusBand.h"

namespace ldg {

void FrameProgressSink::statusText(const char* text)
{
    // A long file reports the same percentage several times over; the band
    // already shows it.
    if (m_shown == text)
        return;
    m_shown = text;
    showStatusText(m_frame, text, true);
}

void FrameProgressSink::pumpMessages()
{
    ldg::pumpMessages();
}

void FrameProgressSink::showWaitCursor()
{
    ldg::showWaitCursor();
}

void FrameProgressSink::showArrowCursor()
{
    ldg::showArrowCursor();
}

} // namespace ldg
