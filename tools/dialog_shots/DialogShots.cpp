// Pictures of the dialogs for review: each dialog is made, filled with
// sample entries, and saved with a drawn frame and caption bar (the
// offscreen platform draws no window frames) as tools/output/dialog_*.png.
#include "platform/dos/DosMachine.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/DialogInternal.h"
#include "platform/qt/DirectoryListing.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/Window.h"
#include "platform/testing/DialogScript.h"
#include "platform/testing/TestSupport.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace ldg::res {
// Declared by hand, without a header; main registers the returned script before the first dialog
// is created by its number.
std::string_view ldgScriptForDialogShots();
}

using namespace ldg::plat;

namespace {

// Output folder without a trailing slash, since save() appends "/dialog_". main sets it once,
// before the first picture.
std::string g_out;

// The window as a Windows 3.x dialog frame would show it.
QImage framed(Hwnd dlg)
{
    const QImage client = grabWindow(dlg);
    const int border = 4;
    const int caption = 18;
    QImage image(client.width() + 2 * border, client.height() + 2 * border + caption, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setPen(Qt::black);
    // With a one-pixel pen drawRect covers one pixel more than the width and height it is given,
    // hence the -1 to stay inside the image.
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    // The inner outline runs one pixel outside caption and client, from 3 to width + 4 across, so
    // it hides none of their pixels.
    p.drawRect(border - 1, border - 1, client.width() + 1, client.height() + caption + 1);
    p.fillRect(border, border, client.width(), caption, QColor(0, 0, 0x80));
    const bool sysMenu = (static_cast<std::uint32_t>(getWindowLong(dlg, GWL_STYLE)) & WS_SYSMENU) != 0;
    if (sysMenu) {
        p.fillRect(border, border, caption, caption, QColor(0xC0, 0xC0, 0xC0));
        p.drawRect(border, border, caption - 1, caption - 1);
        // The bar of the system menu box is 10 x 3 pixels. The outline below covers the same area
        // in black and leaves one white row in the middle.
        p.fillRect(border + 4, border + 8, caption - 8, 3, Qt::white);
        p.drawRect(border + 4, border + 8, caption - 9, 2);
    }
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(border, border, client.width(), caption), Qt::AlignCenter, toQString(getWindowText(dlg)));
    p.drawImage(border, border + caption, client);
    return image;
}

void save(Hwnd dlg, const std::string& name)
{
    // Lets queued messages run first, so that the grab shows the window after its pending
    // painting. A picture that can't be written is reported and the run goes on.
    runPending();
    const std::string path = g_out + "/dialog_" + name + ".png";
    if (!savePng(framed(dlg), path))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    else
        std::printf("%s\n", path.c_str());
}

// Chooses the sample by window class. Controls of other classes, such as buttons and static texts,
// keep the text from their template.
void fillSamples(Hwnd dlg)
{
    // The umlaut is a Windows-1252 byte, not UTF-8.
    const char* const samples[] = {"Bank", "Kasse", "B\xFCrobedarf", "Porto", "Miete", "Bewirtung", "Zinsen"};
    for (Hwnd h : dialogControls(dlg)) {
        const std::string cls = getClassName(h);
        if (cls == "LISTBOX") {
            for (const char* s : samples)
                sendMessage(h, LB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
            // LB_SETCURSEL is meant for single-selection lists and LB_SETSEL for
            // multiple-selection ones, so sending both marks an entry in either kind. The indexes
            // count from 0 in the list's own order: in a sorted list index 1 is "Bewirtung", not
            // "Kasse".
            sendMessage(h, LB_SETCURSEL, 1, 0);
            sendMessage(h, LB_SETSEL, 1, 2);
        } else if (cls == "COMBOBOX") {
            for (const char* s : {"Jahresauswertung", "1. Quartal", "2. Quartal", "Januar"})
                sendMessage(h, CB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
            sendMessage(h, CB_SETCURSEL, 0, 0);
        } else if (cls == "EDIT") {
            // Password fields get a word, other edit fields a date.
            setWindowText(h, (static_cast<std::uint32_t>(getWindowLong(h, GWL_STYLE)) & ES_PASSWORD) != 0 ? "GEHEIM"
                                                                                                        : "12.03.1994");
        }
    }
}

// Makes the dialog with no owner and no dialog procedure, and fills it before it is shown. The
// caller destroys the window; 0 means there is none, and the failure is already reported.
Hwnd open(int id)
{
    const Hwnd dlg = createDialog(programInstance(), id, 0, nullptr);
    if (dlg == 0) {
        std::fprintf(stderr, "dialog %d cannot be made\n", id);
        return 0;
    }
    fillSamples(dlg);
    showWindow(dlg, SW_SHOW);
    return dlg;
}

// A dialog that can't be made is skipped, so the later ones still get their pictures. The number
// in the name is plain text and has to be kept in step with id by hand.
void shot(int id, const std::string& name)
{
    if (const Hwnd dlg = open(id)) {
        save(dlg, name);
        destroyWindow(dlg);
    }
}

// Shows a real directory listing, so it goes round open(): the entries of fillSamples would mix
// with the file names.
void importShot()
{
    const std::string root = "/tmp/ledgora-dialog-shots";
    // Leftovers of an interrupted run would otherwise turn up in the listing.
    std::filesystem::remove_all(root);
    // Two files lie directly in the listed folder. The third exists to give it a subfolder,
    // "archiv", for DDL_DIRECTORY to list.
    for (const char* f : {"c/daten/kunden.dbf", "c/daten/artikel.dbf", "c/daten/archiv/alt.dbf"}) {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + f).parent_path());
        std::ofstream(root + "/" + f) << "x";
    }
    // The folder "c" below root serves as drive C:, so c/daten is reached as C:\DATEN. This has to
    // come before dlgDirList reads the drive.
    ldg::dos::DosMachine::instance().reset(root);
    const Hwnd dlg = createDialog(programInstance(), 7, 0, nullptr);
    if (dlg == 0)
        return;
    std::string pathSpec = "C:\\DATEN\\*.dbf";
    // 2837 is the list box that receives the names, 120 the static control for the path.
    dlgDirList(dlg, pathSpec, 2837, 120, DDL_DIRECTORY | DDL_DRIVES);
    showWindow(dlg, SW_SHOW);
    save(dlg, "07_import_directory_listing");
    destroyWindow(dlg);
    std::filesystem::remove_all(root);
}

void plainControlsShot()
{
    ldg::res::DialogTemplate t;
    t.caption = "Standardelemente";
    t.width = 230;
    t.height = 130;
    t.styles = {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"};
    // Appends one control to t. The order of the calls matters, because tab order and groups
    // follow the order in the template.
    auto add = [&](int id, const char* cls, const char* text, int x, int y, int w, int h,
                   std::vector<std::string> styles) {
        ldg::res::ControlTemplate c;
        c.id = id;
        c.className = cls;
        c.text = text;
        c.x = x;
        c.y = y;
        c.width = w;
        c.height = h;
        c.styles = std::move(styles);
        t.controls.push_back(c);
    };
    // Id -1 marks controls that no later call addresses.
    add(-1, "BUTTON", "Gruppe", 6, 4, 100, 56, {"BS_GROUPBOX"});
    // WS_GROUP here and on 12 encloses the radio buttons 10 and 11 as one group, so that choosing
    // one clears the other.
    add(10, "BUTTON", "&Eins", 12, 16, 60, 10, {"WS_TABSTOP", "WS_GROUP", "BS_AUTORADIOBUTTON"});
    add(11, "BUTTON", "&Zwei", 12, 28, 60, 10, {"BS_AUTORADIOBUTTON"});
    add(12, "BUTTON", "&Merken", 12, 44, 60, 10, {"WS_TABSTOP", "WS_GROUP", "BS_AUTOCHECKBOX"});
    add(-1, "STATIC", "&Links", 112, 6, 110, 8, {"SS_LEFT"});
    add(-1, "STATIC", "Mitte", 112, 16, 110, 8, {"SS_CENTER"});
    add(-1, "STATIC", "Rechts", 112, 26, 110, 8, {"SS_RIGHT"});
    add(13, "EDIT", "Eingabe", 112, 38, 110, 12, {"WS_TABSTOP", "WS_BORDER", "ES_AUTOHSCROLL"});
    add(14, "LISTBOX", "", 6, 64, 100, 40, {"WS_TABSTOP", "WS_BORDER", "WS_VSCROLL", "LBS_SORT"});
    // The height of 60 includes the list that drops down, not just the closed field.
    add(15, "COMBOBOX", "", 112, 56, 110, 60, {"WS_TABSTOP", "CBS_DROPDOWNLIST"});
    add(1, "BUTTON", "OK", 60, 110, 50, 14, {"WS_TABSTOP", "WS_GROUP", "BS_DEFPUSHBUTTON"});
    add(2, "BUTTON", "Abbrechen", 120, 110, 50, 14, {"WS_TABSTOP", "BS_PUSHBUTTON"});
    const Hwnd dlg = createDialogIndirect(t, 0, nullptr);
    if (dlg == 0)
        return;
    // Also replaces the text "Eingabe" of edit field 13 with the sample date.
    fillSamples(dlg);
    checkDlgButton(dlg, 11, 1);
    checkDlgButton(dlg, 12, 1);
    showWindow(dlg, SW_SHOW);
    save(dlg, "90_plain_controls");
    // Opens the list of the same dialog for a second picture.
    sendDlgItemMessage(dlg, 15, CB_SHOWDROPDOWN, 1, 0);
    save(dlg, "91_combo_dropped");
    destroyWindow(dlg);
}

// messageBox returns only when its box is closed, so the pictures are taken from a handler that
// the dialog script calls while a box is open without a scripted answer.
void messageBoxShots()
{
    DialogScript& script = DialogScript::instance();
    script.enable();
    const Hwnd owner = createWindow(kDialogClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0);
    std::string name;
    // Finds the box among the children of owner. The name is captured by reference, so it has to
    // be set before each messageBox call.
    script.setUnansweredHandler([&](const std::string&) {
        for (Hwnd h : childWindows(owner))
            if (isDialog(h))
                save(h, name);
    });
    name = "95_message_error";
    messageBox(owner, "Falsches Passwort!\nDas Programm wird beendet.", "Ledgora", MB_OK | MB_ICONHAND);
    name = "96_message_question";
    messageBox(owner, "Suche war erfolglos.\nNeue Suchbedingungen definieren?", "Ledgora",
               MB_YESNO | MB_ICONQUESTION);
    destroyWindow(owner);
    // The handler refers to local variables, so the script is reset before they go out of scope.
    script.reset();
}

} // namespace

int main(int argc, char** argv)
{
    g_out = argc > 1 ? argv[1] : "tools/output";
    // Qt needs its application object before windows, fonts and painting are used.
    ensureApplication();
    registerResourceScript(programInstance(), ldg::res::ldgScriptForDialogShots());
    // BWCC supplies custom dialog control classes, so it is loaded before the first dialog and
    // freed after the last one is destroyed. Without it no picture is made and the exit code is
    // 255.
    const Hinstance bwcc = loadLibrary("BWCC.DLL");
    if (bwcc == nullptr) {
        std::fprintf(stderr, "bwcc.dll not found\n");
        return 255;
    }
    shot(1, "01_yes_no_cancel");
    shot(3, "03_voucher_entry");
    shot(6, "06_password");
    importShot();
    shot(9, "09_question_symbol");
    shot(12, "12_settings");
    shot(14, "14_search");
    shot(17, "17_statistics");
    shot(18, "18_accounts");
    shot(40, "40_busy_notice");
    shot(47, "47_information_symbol");
    shot(48, "48_program_bitmap");
    shot(100, "100_about");
    plainControlsShot();
    messageBoxShots();
    freeLibrary(bwcc);
    return 0;
}
