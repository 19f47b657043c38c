// The items of a list box or combo box: texts, optionally kept sorted
// without regard to case (Windows-1252 letters compared as capitals; equal
// texts keep their order of insertion), with per-item selection, and the
// prefix search the list boxes offer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ldg::plat {

class ListItems {
public:
    explicit ListItems(bool sorted = false) : m_sorted(sorted) {}

    int count() const { return static_cast<int>(m_items.size()); }
    // Index where it went.
    int add(const std::string& text);
    // index -1 = at the end; returns the index, or -1 when out of range.
    int insert(int index, const std::string& text);
    // Remaining count, or -1 when out of range.
    int remove(int index);
    void clear() { m_items.clear(); }

    bool valid(int index) const { return index >= 0 && index < count(); }
    const std::string& text(int index) const { return m_items[static_cast<std::size_t>(index)].text; }
    // The text's length, copied with its zero into `buffer` when one is
    // given (the GETTEXT / GETTEXTLEN messages); -1 for no such item.
    long copyText(int index, char* buffer) const;
    bool selected(int index) const { return valid(index) && m_items[static_cast<std::size_t>(index)].selected; }
    void setSelected(int index, bool on);
    void selectAll(bool on);
    int selectedCount() const;
    std::vector<int> selectedIndexes() const;

    // First item after `start` (-1: from the top), wrapping round, whose
    // text begins with `prefix` without regard to case; -1 if none.
    int findPrefix(int start, std::string_view prefix) const;
    static int compareNoCase(std::string_view a, std::string_view b);

private:
    struct Item {
        std::string text;
        bool selected = false;
    };
    bool m_sorted;
    std::vector<Item> m_items;
};

} // namespace ldg::plat
