// TListWindow ("xalLIST"): the scrollable single-selection row list under the
// record windows. The rows belong to somebody else; this window knows the row
// count, the top and selected rows and the inverted bar (ListWindowLogic) and
// carries the logic's actions out on screen. Derived windows paint the rows.
#pragma once

#include "common/core/ListWindowLogic.h"
#include "platform/qt/TWindow.h"

#include <string>

namespace ldg {

class TListWindow : public plat::TWindow, private ListWindowSurface {
public:
    // The status-bar position procedure: (main window, 0, 0, value).
    using PositionCallback = plat::MsgResult (*)(plat::Hwnd, plat::MsgId, plat::WParam, plat::LParam);

    TListWindow(plat::TWindow* parent, const std::string& title, const std::string& faceName, int fontSize,
                long initialLastIndex);
    ~TListWindow() override;

    std::string getClassName() const override { return "xalLIST"; }

    // Rows were added or removed: count - 1, repaint 1.
    void UpdateRange(long newLastIndex, bool repaint);
    // The parent's key-down message, by virtual key.
    virtual void HandleKey(int virtualKey);
    void DrawSelectionBar(plat::Hdc dc);
    void EraseSelectionBar(plat::Hdc dc);

    void setPositionCallback(PositionCallback callback) { m_positionCallback = callback; }
    long selectedIndex() const { return m_logic.selectedIndex(); }
    long topIndex() const { return m_logic.topIndex(); }
    long lastIndex() const { return m_logic.lastIndex(); }
    int selectionY() const { return m_logic.selectionY(); }
    int lineHeight() const { return m_lineHeight; }
    int charWidth() const { return m_charWidth; }
    ListWindowLogic& logic() { return m_logic; }

    // The program's main window, which the position read-out and the
    // commands of the row windows go to.
    static plat::Hwnd mainWindowHandle();

protected:
    plat::Hfont font() const { return m_font; }
    // Called by the derived paint after its rows: position read-out, bar on.
    void rowsPainted(plat::Hdc dc);

private:
    struct ListFont {
        plat::Hfont font;
        int lineHeight; // text height plus external leading
        int charWidth;  // width of "w"
    };
    // Measured on the screen: the window does not exist yet.
    static ListFont makeFont(const std::string& faceName, int size);
    TListWindow(plat::TWindow* parent, const std::string& title, ListFont font, long initialLastIndex);

    // ListWindowSurface
    void invertRow(int y) override;
    void scrollAndUpdate(int dy) override;
    void invalidateAll() override;
    void reportPosition(long value) override;
    void setScrollBar(int maximum, int thumb) override;

    void bindMessages();

    plat::Hfont m_font;
    int m_lineHeight;
    int m_charWidth;
    PositionCallback m_positionCallback = nullptr;
    ListWindowLogic m_logic;
    // The paint's context while a paint runs; the bar is drawn into it.
    plat::Hdc m_paintDc = nullptr;
};

} // namespace ldg
