// BareFrame: an MDI frame that hosts a subsystem's windows without the
// program around it, with a year and open items of its own. The tools that
// take pictures of windows and the benchmarks that paint them use it.
#pragma once

#include "common/ui/FrameHost.h"
#include "openitems/core/OpenItemData.h"
#include "platform/qt/TMDIFrame.h"
#include "year/core/YearData.h"

namespace ldg {

class BareFrame : public plat::TMDIFrame, public FrameHost {
public:
    BareFrame(const char* title, int width, int height);

    plat::TWindow& window() override { return *this; }
    YearData& year() override { return m_year; }
    OpenItemData& openItems() override { return m_openItems; }
    plat::TWindow* cashBookWindow() override { return nullptr; }
    TListWindow* cashBookList() override { return nullptr; }
    void openCashBookWindow() override {}
    bool openChild(plat::TWindow* child) override;
    plat::TWindow* activeChild() const override { return TMDIFrame::activeChild(); }
    bool closeChildren() override { return TMDIFrame::closeChildren(); }
    void cascadeChildren() override {}
    void tileChildren() override {}
    void showStatusText(const std::string&) override {}
    void commandStatesChanged() override {}
    plat::TWindow* openItemsWindow() override { return nullptr; }
    bool openOpenItemsWindow(plat::TWindow* window) override { return openChild(window); }
    void useOpenItemsMenu(bool) override {}
    std::string openItemsPath() const override { return "C:\\LDG\\ldg.op"; }
    CaptionBitmaps captionBitmaps() const override { return {}; }
    PositionReadout positionReadout() const override { return nullptr; }

private:
    YearData m_year;
    OpenItemData m_openItems;
};

} // namespace ldg
