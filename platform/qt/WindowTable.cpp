// The handle table of live windows.
#include "platform/qt/WindowTable.h"

namespace ldg::plat {

// Owns the window records and hands out their handles, and remembers which window has the focus
// and the capture. Record pointers from add() and find() stay good until remove() is called for
// that handle, whatever else is added.
WindowTable& WindowTable::instance()
{
    static WindowTable table;
    return table;
}

Hwnd WindowTable::nextHandle()
{
    for (;;) {
        Hwnd h = m_next;
        // Wraps from 0xFFFF to 1, so 0 is never handed out and can mean "no window".
        m_next = m_next >= 0xFFFF ? 1 : m_next + 1;
        if (m_windows.find(h) == m_windows.end())
            return h;
    }
}

WindowRecord* WindowTable::add(std::unique_ptr<WindowRecord> record)
{
    record->hwnd = nextHandle();
    WindowRecord* raw = record.get();
    m_windows.emplace(raw->hwnd, std::move(record));
    return raw;
}

void WindowTable::remove(Hwnd hwnd)
{
    // Cleared along with the record, or a later window given the same handle would seem to hold
    // the focus or capture.
    if (m_focus == hwnd)
        m_focus = 0;
    if (m_capture == hwnd)
        m_capture = 0;
    m_windows.erase(hwnd);
}

WindowRecord* WindowTable::find(Hwnd hwnd) const
{
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : it->second.get();
}

std::vector<Hwnd> WindowTable::childrenOf(Hwnd parent) const
{
    std::vector<Hwnd> out;
    // Windows already being destroyed are left out; the rest come in ascending handle order.
    for (const auto& [h, rec] : m_windows)
        if (rec->parent == parent && !rec->destroying)
            out.push_back(h);
    return out;
}

std::vector<Hwnd> WindowTable::all() const
{
    std::vector<Hwnd> out;
    for (const auto& [h, rec] : m_windows)
        out.push_back(h);
    return out;
}

} // namespace ldg::plat
