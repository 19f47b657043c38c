// OpenItemData: the open items in memory: the header of the open-item file
// and the list. The header is all zero until the first load and keeps the
// values of the last load or save; the list is filled only while the
// open-items window is open. The main window owns the program's one; tests
// make their own.
#pragma once

#include "openitems/core/OpenItemFileHeader.h"
#include "openitems/core/OpenItemList.h"

namespace ldg {

class OpenItemData {
public:
    OpenItemFileHeader& header() { return m_header; }
    const OpenItemFileHeader& header() const { return m_header; }
    OpenItemList& items() { return m_items; }
    const OpenItemList& items() const { return m_items; }
    // The list differs from ldg.op: closing asks to save it.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    OpenItemFileHeader m_header{};
    OpenItemList m_items;
    bool m_modified = false;
};

} // namespace ldg
