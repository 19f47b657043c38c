// The demo MDI frame: a 48-pixel tool band with drawn buttons, a 24-pixel
// status band showing menu hints, the window popup with the child list,
// and the Fenster commands bound by number.
#pragma once

#include "platform/qt/TMDIFrame.h"

#include <string>

namespace ldg::plat::demo {

inline constexpr unsigned CM_NEWCHILD = 1;
inline constexpr unsigned CM_EXIT = 2;
inline constexpr unsigned CM_CASCADE = 324;
inline constexpr unsigned CM_TILE = 421;
inline constexpr unsigned CM_ARRANGE = 513;

class DemoFrame : public TMDIFrame {
public:
    explicit DemoFrame(Hmenu menu);
    void paint(Hdc dc, PaintStruct& ps) override;
    void setupWindow() override;
    void openChild(const std::string& title, int rows);
    // The frame is saved as PNG when the exit command runs (for checks on a display).
    void saveOnExit(const std::string& path) { m_saveOnExit = path; }

private:
    void showStatus(const std::string& text);
    std::string m_status;
    std::string m_saveOnExit;
    int m_children = 0;
};

} // namespace ldg::plat::demo
