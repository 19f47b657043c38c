// TIncomeExpenseWindow ("tsaldo"): an MDI child listing, for its period,
// every account of ldg.gr with its net result and number of vouchers. It
// reads the visible records of the file and sums the open year at every
// paint, so it follows new vouchers and accounts; the print command has it
// print itself at its next paint.
#pragma once

#include "platform/qt/TWindow.h"

#include <string>

namespace ldg {

class FrameHost;

class TIncomeExpenseWindow : public plat::TWindow {
public:
    TIncomeExpenseWindow(FrameHost& host, const std::string& caption, int fromMonth, int toMonth);
    ~TIncomeExpenseWindow() override;

    std::string getClassName() const override { return "tsaldo"; }
    void getWindowClass(plat::WindowClass& cls) const override;
    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;

    int fromMonth() const { return m_fromMonth; }
    int toMonth() const { return m_toMonth; }

private:
    void paintList(plat::Hdc dc);
    void printList();
    void keyDown(unsigned key);

    FrameHost& m_host;
    int m_fromMonth;
    int m_toMonth;
    int m_charWidth = 0;
    int m_lineHeight = 0;
    plat::Hfont m_font = nullptr;
    // Message 2 is shown once for a run of failing paints: the box itself
    // uncovers the window and would bring the next paint's box at once.
    bool m_readFailed = false;
};

// Command 15: dialog 27, then a new list window for the chosen period.
void incomeExpenseListCommand(FrameHost& host);

} // namespace ldg
