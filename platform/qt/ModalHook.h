// ModalHook: a stand-in for the person in front of the screen. While one is
// installed, every modal dialog and message box is handed to it as soon as
// it shows, and it answers them; tests install one (the dialog script), the
// program never does.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg::plat {

class ModalHook {
public:
    virtual ~ModalHook() = default;
    // The modal dialog is up and shown; false when nothing answers it.
    virtual bool dialogOpened(Hwnd dlg, int templateId) = 0;
    // A message box is up; true when it was answered.
    virtual bool boxOpened(Hwnd box, const std::string& caption, const std::string& text, unsigned flags) = 0;
    virtual void boxClosed(int pressed) = 0;
    // A dialog that its answer left open.
    virtual void unanswered(const std::string& what) = 0;
};

// nullptr removes the hook.
void setModalHook(ModalHook* hook);
ModalHook* modalHook();

} // namespace ldg::plat
