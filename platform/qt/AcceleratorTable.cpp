// Accelerator lookup.
#include "platform/qt/AcceleratorTable.h"

namespace ldg::plat {

// Scans the entries in the order they were added; the first exact match wins, and without one
// command keeps its value.
bool AcceleratorTable::lookup(unsigned virtualKey, unsigned modifiers, unsigned& command) const
{
    for (const Accelerator& a : m_entries) {
        if (a.virtualKey == virtualKey && a.modifiers == modifiers) {
            command = a.command;
            return true;
        }
    }
    return false;
}

} // namespace ldg::plat
