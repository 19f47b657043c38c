// The test script and the fixture's helpers.
#include "support/DialogFixture.h"

#include "platform/testing/TestSupport.h"

#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/WindowClass.h"

#include <string_view>

namespace ldg::res {
// Supplies dialogs for testing the window layer and the fixture that opens and drives them.
// Resource scripts are registered once per process through function-local statics, while
// DialogTest prepares the dialog script anew for each test. openDialog() records a dialog's
// commands in the fixture and remembers its window, key() and type() act on whatever has the
// focus, and TearDown() destroys the windows still open. Unanswered dialogs are only collected in
// failures; a test has to check that list itself.
std::string_view ldgScriptForDialogTests();
}

namespace ldg::plat::test {

namespace {

// Dialog 500 uses the standard control classes, 501 the library's, and 502 compares list kinds:
// 120 has no LBS_NOTIFY, 121 has it. WS_GROUP on 103 opens the radio group and the one on 106 ends
// it, so 103 to 105 exclude one another; a control added between them joins the group.
const char* const kScript = R"(
DIALOG 500 10 10 200 124
  CAPTION "Testdialog"
  CLASS ""
  FONT 8 "Helv"
  STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
  CONTROL -1 "STATIC" "&Name" 6 8 40 8 SS_LEFT
  CONTROL 101 "EDIT" "" 50 6 100 12 WS_TABSTOP WS_BORDER ES_AUTOHSCROLL
  CONTROL -1 "STATIC" "&Passwort" 6 24 40 8 SS_LEFT
  CONTROL 102 "EDIT" "" 50 22 60 12 WS_TABSTOP WS_BORDER ES_PASSWORD ES_UPPERCASE ES_AUTOHSCROLL
  CONTROL 103 "BUTTON" "&Eins" 6 40 50 10 WS_TABSTOP WS_GROUP BS_AUTORADIOBUTTON
  CONTROL 104 "BUTTON" "&Zwei" 6 52 50 10 BS_AUTORADIOBUTTON
  CONTROL 105 "BUTTON" "D&rei" 6 64 50 10 BS_AUTORADIOBUTTON
  CONTROL 106 "BUTTON" "&Merken" 70 40 60 10 WS_TABSTOP WS_GROUP BS_AUTOCHECKBOX
  CONTROL -1 "STATIC" "&Liste" 140 30 54 8 SS_LEFT
  CONTROL 107 "LISTBOX" "" 140 40 54 40 WS_TABSTOP WS_BORDER WS_VSCROLL LBS_SORT LBS_NOTIFY
  CONTROL 1 "BUTTON" "OK" 40 104 40 14 WS_TABSTOP WS_GROUP BS_DEFPUSHBUTTON
  CONTROL 2 "BUTTON" "Abbrechen" 90 104 40 14 WS_TABSTOP BS_PUSHBUTTON
  CONTROL 3 "BUTTON" "&Weiter" 140 104 40 14 WS_TABSTOP BS_PUSHBUTTON
END

DIALOG 501 10 10 230 150
  CAPTION "Bibliothek"
  CLASS "bordlg"
  FONT 8 "Helv"
  STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
  CONTROL 902 "BorBtn" "" 8 8 24 24 BBS_BITMAP
  CONTROL -1 "BorShade" "Gruppe" 40 6 184 60 BSS_GROUP
  CONTROL 110 "BorCheck" "&Prüfen" 46 20 80 10 WS_TABSTOP WS_GROUP BS_AUTOCHECKBOX
  CONTROL 111 "BorRadio" "&Links" 46 34 60 10 WS_TABSTOP WS_GROUP BS_AUTORADIOBUTTON
  CONTROL 112 "BorRadio" "&Rechts" 46 48 60 10 BS_AUTORADIOBUTTON
  CONTROL 113 "EDIT" "" 130 20 80 12 WS_TABSTOP WS_GROUP WS_BORDER ES_AUTOHSCROLL
  CONTROL -1 "BorShade" "" 6 82 218 2 BSS_HDIP
  CONTROL -1 "BorShade" "" 200 90 2 20 BSS_VDIP
  CONTROL 1 "BorBtn" "" 6 116 37 25 WS_TABSTOP WS_GROUP BS_DEFPUSHBUTTON
  CONTROL 2 "BorBtn" "" 50 116 37 25 WS_TABSTOP BS_PUSHBUTTON
  CONTROL 6 "BorBtn" "&J" 94 116 37 25 WS_TABSTOP BS_PUSHBUTTON
  CONTROL 7 "BorBtn" "&N" 138 116 37 25 WS_TABSTOP BS_PUSHBUTTON
  CONTROL 998 "BorBtn" "&h" 182 116 37 25 WS_TABSTOP BS_PUSHBUTTON
END

DIALOG 502 10 10 200 100
  CAPTION "Listen"
  CLASS ""
  FONT 8 "Helv"
  STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
  CONTROL 120 "LISTBOX" "" 6 6 60 60 WS_TABSTOP WS_BORDER WS_VSCROLL
  CONTROL 121 "LISTBOX" "" 70 6 60 60 WS_TABSTOP WS_BORDER WS_VSCROLL LBS_MULTIPLESEL LBS_NOTIFY
  CONTROL 122 "COMBOBOX" "" 136 6 60 60 WS_TABSTOP WS_VSCROLL CBS_DROPDOWNLIST
  CONTROL 123 "STATIC" "" 6 70 188 8 SS_LEFT
  CONTROL 1 "BUTTON" "OK" 80 82 40 14 WS_TABSTOP WS_GROUP BS_DEFPUSHBUTTON
END
)";

// The library goes at the end, as the program frees it at exit.
class LibraryEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        // Asks for the class first: when a test has already freed the library, bwccLibrary() would
        // load it again just to have it freed here.
        if (ClassRegistry::instance().find("bordlg") != nullptr)
            freeLibrary(bwccLibrary());
    }
};

// The variable exists for its initialiser, which registers the environment before main() runs.
// GoogleTest takes ownership and deletes the object.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

} // namespace

// The module is static because its address is the handle: dialogs opened from it need it to stay
// in place for the whole run. The lambda fills it on the first call only.
Hinstance testModule()
{
    static ResourceModule module("DIALOGTEST");
    static bool done = [] {
        std::vector<std::string> errors;
        // The script text is UTF-8 here; the one umlaut is written as its byte.
        std::string text = kScript;
        const std::string utf8 = "\xC3\xBC";
        // Each pass turns two bytes into one, so "&Pr\xC3\xBC" "fen" shrinks from 8 bytes to 7.
        // Searching from the start again still ends, since the byte put in cannot form the pair
        // anew.
        for (std::size_t at = text.find(utf8); at != std::string::npos; at = text.find(utf8))
            text.replace(at, 2, "\xFC");
        registerResourceScript(&module, text, &errors);
        // Script errors count against the test that happens to ask first; the registration is not
        // tried again after that.
        for (const auto& e : errors)
            ADD_FAILURE() << e;
        return true;
    }();
    (void)done;
    return &module;
}

Hinstance bwccLibrary()
{
    // Loaded again when a test freed it.
    static Hinstance library = nullptr;
    // The registered class "bordlg" tells whether the library is still loaded, because the stored
    // handle stays non-null after a test frees it. A failed load leaves nullptr, and the next call
    // tries again.
    if (library == nullptr || ClassRegistry::instance().find("bordlg") == nullptr)
        library = loadLibrary("BWCC.DLL");
    return library;
}

void registerLdgResources()
{
    // Registers into the program's own module, so it must happen once however many tests ask for
    // it.
    static bool done = [] {
        std::vector<std::string> errors;
        registerResourceScript(programInstance(), res::ldgScriptForDialogTests(), &errors);
        for (const auto& e : errors)
            ADD_FAILURE() << e;
        return true;
    }();
    (void)done;
}

void DialogTest::SetUp()
{
    ensureApplication();
    DialogScript::instance().reset();
    DialogScript::instance().enable();
    // The handler captures this fixture object, and GoogleTest makes a new one for each test, so
    // it is installed anew every time.
    DialogScript::instance().setUnansweredHandler([this](const std::string& what) { failures.push_back(what); });
    runPending();
}

void DialogTest::TearDown()
{
    // A test may have closed its dialog itself, hence the check. The pending messages run after
    // the windows are gone, so that none are left for the next test.
    for (Hwnd h : m_open)
        if (isWindow(h))
            destroyWindow(h);
    DialogScript::instance().reset();
    runPending();
}

Hwnd DialogTest::openDialog(int id, Hinstance module)
{
    const Hwnd dlg = createDialog(module, id, 0, [this](Hwnd, MsgId m, WParam w, LParam l, MsgResult&) {
        // The notification code sits in the high word of lParam, as in 16-bit Windows; wParam
        // carries the control's id. Focus codes are dropped because they would mix with the
        // commands a test expects whenever the focus moves.
        const unsigned code = hiWord(static_cast<std::uintptr_t>(l));
        const bool focusNews = code == EN_SETFOCUS || code == EN_KILLFOCUS || code == LBN_SETFOCUS || code == LBN_KILLFOCUS;
        if (m == WM_COMMAND && !focusNews)
            commands.push_back(Command{loWord(w), hiWord(static_cast<std::uintptr_t>(l))});
        // False leaves the message to the dialog's normal handling; the procedure only listens.
        return false;
    });
    // A dialog that could not be created is returned as 0 and not remembered for TearDown().
    if (dlg != 0) {
        showWindow(dlg, SW_SHOW);
        m_open.push_back(dlg);
    }
    runPending();
    return dlg;
}

void DialogTest::key(unsigned vk, unsigned character, unsigned modifiers)
{
    // Goes to the window that has the focus at this moment. The queue is run before returning, so
    // a test can check the effect straight away.
    MessageLoop::instance().postKey(getFocus(), vk, character, modifiers);
    runPending();
}

void DialogTest::type(const std::string& text)
{
    typeAtFocus(text);
}

} // namespace ldg::plat::test
