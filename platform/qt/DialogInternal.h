// Steps of dialog creation and the modal loop shared by dialogs and message
// boxes. Internal to the layer.
#pragma once

#include "platform/qt/Dialog.h"

#include <functional>
#include <vector>

namespace ldg::plat {

Hwnd createDialogFromTemplate(const res::DialogTemplate& tmpl, int templateId, Hwnd owner, DialogProc proc,
                              LParam param);
// Runs the loop until the dialog ends; destroys it and returns its result.
// While the test script is enabled, `scripted` (or the script's queued
// actions for the template) answers it.
int runModalDialog(Hwnd dlg, Hwnd owner, bool taskModal, const std::function<void(Hwnd)>& scripted = {});
// The dialog's controls in template order (owned windows left out).
std::vector<Hwnd> dialogControls(Hwnd dlg);

} // namespace ldg::plat
