// Commands 105 and 106: the dialog, the question after a search without hit
// (message 38, Yes asks for new criteria) and the jump of the cash book list.
#include "view/ui/SearchCommands.h"

#include "app/ui/CashBookFrame.h"
#include "app/ui/CommonHelpers.h"
#include "app/ui/ErrorBox.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "view/core/VoucherSearch.h"
#include "view/ui/CashBookWindow.h"
#include "view/ui/SearchDialog.h"
#include "year/core/YearData.h"

#include <optional>
#include <string>

namespace ldg {

using namespace plat;

namespace {

constexpr const char* kCaption = "Ledgora";
constexpr int kNoCriteria = 17;
constexpr int kNoHit = 38;

// The cash book window when it has the keyboard focus, else nullptr.
TCashBookWindow* focusedCashBook(TCashBookFrame& frame)
{
    TCashBookWindow* window = frame.cashBookWindow();
    if (window == nullptr || window->list == nullptr || getFocus() != window->hWindow)
        return nullptr;
    return window;
}

// Message 38; true when the user wants to define a new search.
bool askForNewSearch(TCashBookFrame& frame)
{
    const std::optional<std::string> text = loadString(programInstance(), kNoHit);
    return messageBox(frame.hWindow, text.value_or(""), kCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) ==
           IDYES;
}

} // namespace

void searchCommand(TCashBookFrame& frame)
{
    for (;;) {
        TSearchDialog dialog(frame.hWindow, programInstance());
        if (dialog.execute() != IDOK)
            return;
        const int16_t hit = searchState().searchHit;
        if (TCashBookWindow* window = focusedCashBook(frame); hit >= 0 && window != nullptr) {
            // Rows the dialog covered are painted first, then the whole
            // list again from the hit.
            updateWindow(window->list->hWindow);
            window->list->logic().showRowAtTop(hit);
            return;
        }
        if (!askForNewSearch(frame))
            return;
    }
}

void repeatSearchCommand(TCashBookFrame& frame)
{
    SearchState& state = searchState();
    if (state.searchHit < 0) {
        errorBox(frame.hWindow, programInstance(), kNoCriteria, kCaption);
        return;
    }
    showWaitCursor();
    FindNextVoucher(state, yearData().vouchers());
    showArrowCursor();
    if (state.searchHit < 0) {
        if (askForNewSearch(frame))
            searchCommand(frame);
        return;
    }
    if (TCashBookWindow* window = focusedCashBook(frame))
        sendMessage(window->list->hWindow, WM_VSCROLL, SB_THUMBPOSITION,
                    makeLong(static_cast<unsigned>(state.searchHit), 0));
}

} // namespace ldg
