// Dialogs from templates: modeless (createDialog) and modal (dialogBox, a
// nested message loop with the owner, or every window of the program when
// task-modal, disabled), the dialog procedure, the result, dialog units,
// the dialog's keyboard (Tab, arrows in groups, mnemonics, Enter, Escape)
// and the helpers that address controls by id. Texts are Windows-1252.
#pragma once

#include "platform/qt/WinMessages.h"
#include "platform/qt/WinTypes.h"
#include "platform/res/ResourceSet.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ldg::plat {

// The program's dialog procedure: returns true when it handled the message,
// with the message's answer in `result` (0 unless set).
using DialogProc = std::function<bool(Hwnd dlg, MsgId message, WParam wParam, LParam lParam, MsgResult& result)>;

inline constexpr const char* kDialogClassName = "DIALOG";

// 0 (modeless) or -1 (modal) when the template is missing or its dialog or a
// control's class is not registered (a "bordlg" dialog without bwcc.dll).
// The dialog gets WM_INITDIALOG with `param` once its controls exist; a
// modeless dialog is shown only if its template says WS_VISIBLE.
Hwnd createDialog(Hinstance module, int templateId, Hwnd owner, DialogProc proc, LParam param = 0);
Hwnd createDialogIndirect(const res::DialogTemplate& tmpl, Hwnd owner, DialogProc proc, LParam param = 0);
int dialogBox(Hinstance module, int templateId, Hwnd owner, DialogProc proc, LParam param = 0,
              bool taskModal = false);
int dialogBoxIndirect(const res::DialogTemplate& tmpl, Hwnd owner, DialogProc proc, LParam param = 0,
                      bool taskModal = false);
// Ends a modal dialog with the result (the loop returns it); destroys a modeless one.
bool endDialog(Hwnd dlg, int result);

// The procedure of the dialog classes; a library's dialog class calls it for
// everything it does not do itself.
MsgResult defDlgProc(Hwnd dlg, MsgId message, WParam wParam, LParam lParam);
bool isDialog(Hwnd hwnd);
// The template number the dialog was made from (0 when made from memory).
int dialogTemplateId(Hwnd dlg);
// The dialog a window belongs to (itself, or the dialog of its parent chain), else 0.
Hwnd dialogOf(Hwnd hwnd);

// One dialog unit: a quarter of the font's average character width, an
// eighth of its height.
Size dialogBaseUnits(Hfont font);
Rect mapDialogRect(Hwnd dlg, const Rect& units);

Hwnd getNextDlgTabItem(Hwnd dlg, Hwnd control, bool previous);
Hwnd getNextDlgGroupItem(Hwnd dlg, Hwnd control, bool previous);
// Focus to a control as the dialog's keyboard moves it: edit texts become
// selected, a focused push button shows as the default one.
void setDialogFocus(Hwnd dlg, Hwnd control);
// The key filter: navigation keys of a window inside a dialog.
bool isDialogMessage(const Msg& msg, unsigned character, unsigned modifiers);

MsgResult sendDlgItemMessage(Hwnd dlg, int id, MsgId message, WParam wParam, LParam lParam);
void setDlgItemText(Hwnd dlg, int id, const std::string& text);
std::string getDlgItemText(Hwnd dlg, int id);
// The texts of a list box from the first item to the last.
std::vector<std::string> listBoxTexts(Hwnd listBox);
// The text of a list box's selected item, nothing when none is selected.
std::optional<std::string> listBoxSelection(Hwnd listBox);
void checkDlgButton(Hwnd dlg, int id, unsigned check);
unsigned isDlgButtonChecked(Hwnd dlg, int id);
// Checks `id` and unchecks the others from first to last.
void checkRadioButton(Hwnd dlg, int first, int last, int id);

} // namespace ldg::plat
