// An accelerator table: virtual key plus modifiers to command number.
// Filled from a declarative list (later by the resource compiler).
#pragma once

#include <initializer_list>
#include <vector>

namespace ldg::plat {

inline constexpr unsigned ACC_SHIFT = 0x04;
inline constexpr unsigned ACC_CONTROL = 0x08;
inline constexpr unsigned ACC_ALT = 0x10;

struct Accelerator {
    unsigned virtualKey = 0;
    unsigned modifiers = 0;   // ACC_* bits that must be held, exactly
    unsigned command = 0;
};

class AcceleratorTable {
public:
    AcceleratorTable() = default;
    AcceleratorTable(std::initializer_list<Accelerator> entries) : m_entries(entries) {}

    void add(const Accelerator& entry) { m_entries.push_back(entry); }
    // The command of the first entry matching the key, or false.
    bool lookup(unsigned virtualKey, unsigned modifiers, unsigned& command) const;
    const std::vector<Accelerator>& entries() const { return m_entries; }

private:
    std::vector<Accelerator> m_entries;
};

} // namespace ldg::plat
