// TCashBookFrame: placement, toolbar, bands, command states and the start
// dialogs of the main window.
#include "app/ui/CashBookFrame.h"

#include "app/core/BandLayout.h"
#include "app/core/CommandTable.h"
#include "app/ui/CashBookApp.h"
#include "app/ui/StatusBand.h"
#include "common/ui/ErrorBox.h"
#include "exchange/core/InvoriaTransfer.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/System.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"
#include "state/core/WindowPlacement.h"
#include "state/ui/PasswordDialog.h"
#include "view/ui/CashBookWindow.h"

namespace ldg {

using namespace plat;

namespace {
// These names are resource names and map keys at once; bandBitmap finds a bitmap only by a name in
// this list.
const char* const kBandNames[] = {"LEFT", "MID", "RIGHT", "LEFT2", "MID2", "RIGHT2",
                                  "STATLEFT", "STATMID", "STATRIGHT"};
// "&Fenster" carries the window list: popup 4 of the main menu, popup 1 of
// the open-items menu.
constexpr int kWindowPopup = 4;
constexpr int kOpenItemsWindowPopup = 1;
} // namespace

TCashBookFrame::TCashBookFrame(const std::string& title, Hmenu menu, Hfont clockFont,
                               Hfont statusFont, std::string helpPath)
    : TMDIFrame(title, menu, kWindowPopup), m_clockFont(clockFont), m_statusFont(statusFont),
      m_helpPath(std::move(helpPath))
{
    // The stored placement goes into the creation attributes, so it must be set before create() is
    // called.
    const Placement p = loadWindowPlacement(screenWidth(), screenHeight());
    attr.x = p.x;
    attr.y = p.y;
    attr.w = p.width;
    attr.h = p.height;
    for (const char* name : kBandNames)
        m_bands[name] = loadBitmap(programInstance(), std::string(name));
    // Start with no year open, which updateCommandStates reads when the window is set up.
    m_year.clearYear();
    bindCommands();
}

TCashBookFrame::~TCashBookFrame()
{
    // The children are views of the year and the open items: they go while
    // both still exist.
    if (hWindow != 0 && isWindow(hWindow)) {
        // The window is cut off from this object before it is destroyed. The messages sent during
        // destroyWindow then go to the default procedure and not to a frame that is already being
        // torn down.
        setWindowLong(hWindow, GWL_USERDATA, 0);
        setWindowProc(hWindow, &defWindowProc);
        destroyWindow(hWindow);
    }
    // The bitmaps are released after the windows that draw with them. An entry is null when its
    // bitmap could not be loaded.
    for (auto& [name, bitmap] : m_bands)
        if (bitmap != nullptr)
            deleteObject(bitmap);
    if (m_clockFont != nullptr)
        deleteObject(m_clockFont);
    if (m_statusFont != nullptr)
        deleteObject(m_statusFont);
}

void TCashBookFrame::getWindowClass(WindowClass& cls) const
{
    TMDIFrame::getWindowClass(cls);
    cls.iconId = icon::Frame;
    cls.instance = programInstance();
    // The frame paints its bands itself: never erased.
    cls.background = getStockObject(HOLLOW_BRUSH);
    cls.style |= CS_BYTEALIGNWINDOW;
}

void TCashBookFrame::setupWindow()
{
    // The band heights are given before the base set-up and layoutClient, so that the client area
    // leaves 48 pixels free at the top and 24 at the bottom.
    setClientBands(kToolBandHeight, kStatusBandHeight);
    TMDIFrame::setupWindow();
    layoutClient();
    for (const ToolbarButton& b : toolbarButtons())
        createWindow("LDGBtn", "", WS_CHILD | WS_VISIBLE, b.x, b.y, b.width, b.height, hWindow, b.id, nullptr);
    // The buttons must exist by now, because they are looked up by id and enabled or disabled one
    // by one.
    updateCommandStates();
    // With the start dialogs switched off the password is not asked for and m_passwordAccepted
    // keeps its value.
    if (!m_startDialogs)
        return;
    showAbout();
    // A wrong password is only recorded here. TCashBookApp::initInstance reads the result after
    // creation and destroys the window.
    if (!checkPassword(hWindow, programInstance())) {
        errorBox(hWindow, programInstance(), str::WrongPassword, "Ledgora");
        m_passwordAccepted = false;
    }
}

void TCashBookFrame::paint(Hdc dc, PaintStruct&)
{
    paintBands(hWindow, dc);
}

MsgResult TCashBookFrame::windowProc(MsgId message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A key of the accelerator table does nothing while its menu item
        // is grayed, as with the menu itself.
        if (lParam == makeLong(0, 1)) {
            // A state of -1 means that the current menu has no such item; the key is then passed
            // on like an enabled one.
            const int state = getMenuState(frameMenu(), static_cast<unsigned>(wParam & 0xFFFF));
            if (state != -1 && (state & MF_GRAYED) != 0)
                return 0;
            break;
        }
        // A button's notification becomes the command it stands for, sent
        // at once as if chosen from the menu.
        if (lParam != 0) {
            const int id = static_cast<int>(wParam & 0xFFFF);
            // The open-items mode decides the meaning: the Exit button closes the open items while
            // the mode is on and ends the program otherwise. The command is sent with lParam 0, so
            // on its second way through this procedure it skips both branches and reaches the base
            // class.
            const int command = commandForButton(id, processState().openItemsMode != 0);
            if (command != 0)
                return sendMessage(hWindow, WM_COMMAND, static_cast<WParam>(command), 0);
        }
        break;
    case WM_MENUSELECT:
        menuSelect(wParam, lParam);
        return 0;
    case WM_SIZE: {
        // The base class handles the new size first. The whole client area is then marked for
        // painting, because the right-hand tiles and the bottom band move with the width and
        // height.
        const MsgResult r = TMDIFrame::windowProc(message, wParam, lParam);
        invalidateRect(hWindow, nullptr, false);
        return r;
    }
    case WM_CLOSE:
        // The close box: the About dialog first, then the close check.
        showAbout();
        closeWindow();
        // The message ends here and does not reach the base class, so the window stays if the
        // close check refuses.
        return 0;
    default:
        break;
    }
    return TMDIFrame::windowProc(message, wParam, lParam);
}

void TCashBookFrame::menuSelect(WParam id, LParam flags)
{
    // A closed menu highlights nothing: no hint matches and the field empties.
    const bool closed = (static_cast<std::uintptr_t>(flags) & 0xFFFF) == MENUSELECT_CLOSED;
    // Only the low word holds the command id.
    const std::vector<int> hints = closed ? std::vector<int>{} : hintsForCommand(static_cast<int>(id & 0xFFFF));
    if (hints.empty()) {
        ldg::showStatusText(hWindow, "", true);
        return;
    }
    for (int textId : hints)
        ldg::showStatusText(hWindow, loadString(programInstance(), textId).value_or(""), true);
}

// Call this after a year is opened or closed; it reads the present state and sets each listed
// button and item again, so repeated calls do no harm.
void TCashBookFrame::updateCommandStates()
{
    const CommandStates states = commandStates(m_year.isOpen(), invoriaInterfaceFileExists());
    for (int id : states.enabledButtons)
        enableWindow(getDlgItem(hWindow, id), true);
    for (int id : states.disabledButtons)
        enableWindow(getDlgItem(hWindow, id), false);
    Hmenu menu = frameMenu();
    for (int id : states.enabledItems)
        enableMenuItem(menu, static_cast<unsigned>(id), MF_ENABLED);
    for (int id : states.grayedItems)
        enableMenuItem(menu, static_cast<unsigned>(id), MF_GRAYED);
}

// Draws outside a paint message, so it fetches a device context itself and must release it.
// Without a window there is nothing to draw on.
void TCashBookFrame::refreshClock()
{
    if (hWindow == 0)
        return;
    Hdc dc = getDC(hWindow);
    showClock(hWindow, dc);
    releaseDC(hWindow, dc);
}

// The frame keeps the handle and not a pointer, so a window closed in the meantime is noticed by
// isWindow. The cast gives null if the handle belongs to another kind of window.
TCashBookWindow* TCashBookFrame::cashBookWindow()
{
    if (m_cashBook == 0 || !isWindow(m_cashBook))
        return nullptr;
    return dynamic_cast<TCashBookWindow*>(TWindow::fromHandle(m_cashBook));
}

TListWindow* TCashBookFrame::cashBookList()
{
    TCashBookWindow* window = cashBookWindow();
    return window != nullptr ? window->list : nullptr;
}

void TCashBookFrame::openCashBookWindow()
{
    // If the string resource is missing the built-in word is used; the year 1999 then gives
    // "Jahrgang 1999".
    const std::string caption =
        loadString(programInstance(), str::YearCaption).value_or("Jahrgang ") + std::to_string(m_year.header().year);
    // The window borrows these bitmaps; the frame still owns them and deletes them in its
    // destructor.
    const CaptionBitmaps bitmaps{bandBitmap("STATLEFT"), bandBitmap("STATMID"), bandBitmap("STATRIGHT")};
    auto* window = new TCashBookWindow(this, caption, m_year, bitmaps, &POSOUT);
    // A created child belongs to its window from here on. If creation fails the object is deleted
    // and m_cashBook becomes 0, so cashBookWindow() returns null.
    m_cashBook = createChild(window) ? window->hWindow : 0;
    if (m_cashBook == 0)
        delete window;
}

// Takes over the child in either case: on failure it is deleted, and the caller must not use the
// pointer after false is returned.
bool TCashBookFrame::openChild(plat::TWindow* child)
{
    if (child == nullptr)
        return false;
    if (createChild(child))
        return true;
    delete child;
    return false;
}

TWindow* TCashBookFrame::openItemsWindow()
{
    if (m_openItemsWindow == 0 || !isWindow(m_openItemsWindow))
        return nullptr;
    return TWindow::fromHandle(m_openItemsWindow);
}

// Works like openChild but also remembers the handle, so that openItemsWindow() can find the
// window again. The window passed in is deleted on failure.
bool TCashBookFrame::openOpenItemsWindow(TWindow* window)
{
    m_openItemsWindow = createChild(window) ? window->hWindow : 0;
    if (m_openItemsWindow == 0)
        delete window;
    return m_openItemsWindow != 0;
}

// Switches accelerators, window-list position and menu together, so keys and menu items belong to
// the same set. Nothing changes if the running application is not a TCashBookApp.
void TCashBookFrame::useOpenItemsMenu(bool on)
{
    auto* app = dynamic_cast<TCashBookApp*>(TApplication::current());
    if (app == nullptr)
        return;
    if (on) {
        app->setAccelerators(app->openItemsAccelerators());
        // Set before setFrameMenu, so that the window list goes to popup 1 of the new menu and not
        // to popup 4, its place in the main menu.
        childMenuPos = kOpenItemsWindowPopup;
        setFrameMenu(app->openItemsMenu());
    } else {
        app->setAccelerators(app->mainAccelerators());
        childMenuPos = kWindowPopup;
        setFrameMenu(app->mainMenu());
    }
}

CaptionBitmaps TCashBookFrame::captionBitmaps() const
{
    return {bandBitmap("STATLEFT"), bandBitmap("STATMID"), bandBitmap("STATRIGHT")};
}

FrameHost::PositionReadout TCashBookFrame::positionReadout() const
{
    return &POSOUT;
}

void TCashBookFrame::showStatusText(const std::string& text)
{
    // The namespace has to be named, because the member function of the same name hides the free
    // one.
    ldg::showStatusText(hWindow, text, true);
}

Hbitmap TCashBookFrame::bandBitmap(const std::string& name) const
{
    // find() adds no entry for an unknown name. Null comes back both for such a name and for a
    // bitmap that failed to load, so callers must expect it.
    auto it = m_bands.find(name);
    return it == m_bands.end() ? nullptr : it->second;
}

void TCashBookFrame::showAbout()
{
    // The dialog is modal: the password question at the start and the close check at the end wait
    // until it is dismissed.
    dialogBox(programInstance(), dlg::About, hWindow, nullptr);
}

} // namespace ldg
