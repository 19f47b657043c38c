// Commands 105 and 106: the dialog, the question after a search without hit
// (message 38, Yes asks for new criteria) and the jump of the cash book list,
// which shows every hit.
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

// The cash book's rows with its window active and focused, opened or brought
// to the front when needed: a hit lies in the open year, and that window
// shows it, whichever window had the focus. nullptr when it cannot be shown.
TListWindow* cashBookForHit(FrameHost& host)
{
    if (host.cashBookWindow() == nullptr && host.year().isOpen())
        host.openCashBookWindow();
    TWindow* window = host.cashBookWindow();
    TListWindow* list = host.cashBookList();
    if (window == nullptr || list == nullptr)
        return nullptr;
    if (getFocus() != window->hWindow)
        sendMessage(getParent(window->hWindow), WM_MDIACTIVATE, window->hWindow, 0);
    if (getFocus() != window->hWindow)
        setFocus(window->hWindow);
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
        if (TListWindow* list = hit >= 0 ? cashBookForHit(host) : nullptr; list != nullptr) {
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
    if (TListWindow* list = cashBookForHit(host))
        sendMessage(list->hWindow, WM_VSCROLL, SB_THUMBPOSITION,
                    makeLong(static_cast<unsigned>(state.searchHit), 0));
}

} // namespace ldg
