// FrameProgressSink: status field, message pump and cursors of the frame.
#include "common/ui/FrameProgressSink.h"

#include "common/ui/Cursor.h"
#include "common/ui/FrameHost.h"
#include "common/ui/MessagePump.h"

namespace ldg {

void FrameProgressSink::statusText(const char* text)
{
    // A long file reports the same percentage several times over; the band
    // already shows it.
    if (m_shown == text)
        return;
    m_shown = text;
    m_host.showStatusText(text);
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
