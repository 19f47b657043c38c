// List items: sorted insertion, selection, prefix search.
#include "platform/qt/ListItems.h"

#include "platform/dos/Codepage.h"

#include <cstring>

namespace ldg::plat {

// Keeps texts and selection marks together in one vector, so a mark travels with its item while
// indexes shift on insertion and removal. The comparison here serves both the sorted order in
// `add` and the match in `findPrefix`; it compares capitals as unsigned bytes and puts the shorter
// text first when one begins the other. Bad indexes give -1 or are ignored, except in `text`,
// which does not check.
int ListItems::compareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(dos::upperAnsi(a[i]));
        const auto cb = static_cast<unsigned char>(dos::upperAnsi(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int ListItems::add(const std::string& text)
{
    if (!m_sorted) {
        m_items.push_back(Item{text, false});
        return count() - 1;
    }
    std::size_t at = m_items.size();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Strictly less, so an equal text goes behind those present: adding "anna" to "Anna",
        // "Bert" gives index 1.
        if (compareNoCase(text, m_items[i].text) < 0) {
            at = i;
            break;
        }
    }
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), Item{text, false});
    return static_cast<int>(at);
}

int ListItems::insert(int index, const std::string& text)
{
    if (index == -1)
        index = count();
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > count())
        return -1;
    m_items.insert(m_items.begin() + index, Item{text, false});
    return index;
}

int ListItems::remove(int index)
{
    if (!valid(index))
        return -1;
    m_items.erase(m_items.begin() + index);
    return count();
}

void ListItems::setSelected(int index, bool on)
{
    if (valid(index))
        m_items[static_cast<std::size_t>(index)].selected = on;
}

void ListItems::selectAll(bool on)
{
    for (Item& item : m_items)
        item.selected = on;
}

int ListItems::selectedCount() const
{
    int n = 0;
    for (const Item& item : m_items)
        n += item.selected ? 1 : 0;
    return n;
}

std::vector<int> ListItems::selectedIndexes() const
{
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (m_items[static_cast<std::size_t>(i)].selected)
            out.push_back(i);
    return out;
}

int ListItems::findPrefix(int start, std::string_view prefix) const
{
    const int n = count();
    if (n == 0)
        return -1;
    // A start outside the list counts as -1, which makes the first index tried (-1 + 1) % n = 0.
    if (start < -1 || start >= n)
        start = -1;
    for (int k = 1; k <= n; ++k) {
        // With 4 items and start 2 the order is 3, 0, 1, 2: the start item itself is tried last,
        // so a sole match is still found.
        const int i = (start + k) % n;
        const std::string& t = m_items[static_cast<std::size_t>(i)].text;
        if (t.size() >= prefix.size() && compareNoCase(std::string_view(t).substr(0, prefix.size()), prefix) == 0)
            return i;
    }
    return -1;
}

long ListItems::copyText(int index, char* buffer) const
{
    if (!valid(index))
        return -1;
    const std::string& t = text(index);
    if (buffer != nullptr) {
        std::memcpy(buffer, t.data(), t.size());
        buffer[t.size()] = '\0';
    }
    return static_cast<long>(t.size());
}

} // namespace ldg::plat
