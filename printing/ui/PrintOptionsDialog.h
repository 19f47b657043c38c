// TPrintOptionsDialog: dialog 8, the print options: the print font from the
// screen fonts, its size, margins, printable length, line spacing, copies
// and the account column, with a sample of the chosen font. OK stores them
// with the settings in ldg.in.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;

class TPrintOptionsDialog : public plat::TDialog {
public:
    TPrintOptionsDialog(plat::Hwnd owner, plat::Hinstance module);
    ~TPrintOptionsDialog() override;

    void setupWindow() override;
    void ok() override;

private:
    void showSample();
    std::string selectedText(int listId) const;

    plat::Hinstance m_module;
    plat::Hfont m_sampleFont = nullptr;
};

// Command 13.
void printOptionsCommand(FrameHost& host);

} // namespace ldg
