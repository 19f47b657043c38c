// Commands 105 and 106: the dialog, the question after a search without hit
// (message 38, Yes asks for new criteria) and the jump of the cash book list.
#include "view/ui/SearchCommands.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/ListWindow.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "view/core/VoucherSearch.h"
#include "view/ui/SearchDialog.h"
#include "year/core/YearData.h"

#include <optional>
#include <string>

namespace ldg {

using namespace plat;

namespace {

constexpr const char* kCaption = "Ledgora";

// The cash book's rows when its window has the keyboard focus, else nullptr.
TListWindow* focusedCashBook(FrameHost& host)
{
    TWindow* window = host.cashBookWindow();
    TListWindow* list = host.cashBookList();
    if (window == nullptr || list == nullptr || getFocus() != window->hWindow)
        return nullptr;
    return list;
}

// Message 38; true when the user wants to define a new search.
bool askForNewSearch(FrameHost& host)
{
    const std::optional<std::string> text = loadString(programInstance(), str::SearchFailed);
    return messageBox(host.window().hWindow, text.value_or(""), kCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) ==
           IDYES;
}

} // namespace

void searchCommand(FrameHost& host)
{
    for (;;) {
        TSearchDialog dialog(host.window().hWindow, programInstance(), host.year().vouchers());
        if (dialog.execute() != IDOK)
            return;
        const int16_t hit = searchState().searchHit;
        if (TListWindow* list = focusedCashBook(host); hit >= 0 && list != nullptr) {
            // Rows the dialog covered are painted first, then the whole
            // list again from the hit.
            updateWindow(list->hWindow);
            list->logic().showRowAtTop(hit);
            return;
        }
        if (!askForNewSearch(host))
            return;
    }
}

void repeatSearchCommand(FrameHost& host)
{
    SearchState& state = searchState();
    if (state.searchHit < 0) {
        errorBox(host.window().hWindow, programInstance(), str::NoSearchCriteria, kCaption);
        return;
    }
    showWaitCursor();
    FindNextVoucher(state, host.year().vouchers());
    showArrowCursor();
    if (state.searchHit < 0) {
        if (askForNewSearch(host))
            searchCommand(host);
        return;
    }
    if (TListWindow* list = focusedCashBook(host))
        sendMessage(list->hWindow, WM_VSCROLL, SB_THUMBPOSITION,
                    makeLong(static_cast<unsigned>(state.searchHit), 0));
}

} // namespace ldg
