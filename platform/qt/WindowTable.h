// The handle table: every live window by its handle, plus the focus and the
// mouse capture. Handles are reused only after the 16-bit space went round.
#pragma once

#include "platform/qt/WindowRecord.h"

#include <map>
#include <memory>
#include <vector>

namespace ldg::plat {

class WindowTable {
public:
    static WindowTable& instance();

    WindowRecord* add(std::unique_ptr<WindowRecord> record);
    void remove(Hwnd hwnd);
    WindowRecord* find(Hwnd hwnd) const;
    std::vector<Hwnd> childrenOf(Hwnd parent) const;
    std::vector<Hwnd> all() const;

    Hwnd focus() const { return m_focus; }
    void setFocusHandle(Hwnd h) { m_focus = h; }
    Hwnd capture() const { return m_capture; }
    void setCaptureHandle(Hwnd h) { m_capture = h; }

private:
    Hwnd nextHandle();
    std::map<Hwnd, std::unique_ptr<WindowRecord>> m_windows;
    Hwnd m_next = 1;
    Hwnd m_focus = 0;
    Hwnd m_capture = 0;
};

} // namespace ldg::plat
