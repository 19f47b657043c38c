// FrameCloseHost: the close check's dialogs and saves on the real frame:
// dialogs 38 and 1, the busy notices 39 and 40, the year saved to its file,
// the placement written to "ldg.ini" and the help viewer closed.
#pragma once

#include "app/core/CloseCheck.h"
#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg {

class TCashBookFrame;

class FrameCloseHost : public CloseCheckHost {
public:
    explicit FrameCloseHost(TCashBookFrame& frame) : m_frame(frame) {}
    int askSaveOpenItems() override;
    int askSaveYear() override;
    int saveOpenItems() override;
    int saveYear() override;
    void showError(int status) override;
    void clearYear() override;
    void writePlacement() override;
    void quitHelp() override;

private:
    int ask(int dialogId);
    TCashBookFrame& m_frame;
};

} // namespace ldg
