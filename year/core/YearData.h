// YearData: the open year in memory: its header, its vouchers, the name of
// its file (the name last looked up, opened or created; saves go there) and
// whether it differs from that file. Views of the year register here and
// are told by the commands what changed, once a command is done with it.
// The main window owns the program's one year; tests make their own.
#pragma once

#include "year/core/VoucherList.h"
#include "year/core/YearHeader.h"

#include <string>
#include <utility>
#include <vector>

namespace ldg {

class ProgressSink;

// What a command did to the vouchers, as far as a view cares.
enum class YearChange {
    VoucherCount, // vouchers were added or removed
    VoucherRows,  // vouchers changed in place or changed places
};

class YearView {
public:
    virtual ~YearView() = default;
    virtual void yearChanged(YearChange change) = 0;
};

class YearData {
public:
    YearData() = default;
    YearData(const YearData&) = delete;
    YearData& operator=(const YearData&) = delete;

    YearHeader& header() { return m_header; }
    const YearHeader& header() const { return m_header; }
    VoucherList& vouchers() { return m_vouchers; }
    const VoucherList& vouchers() const { return m_vouchers; }
    const std::string& path() const { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }

    bool isOpen() const { return m_header.year > 0; }
    // The year differs from its file: closing asks to save it.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // Only the first vouchers of a longer file were loaded: saving would
    // lose the rest, so the year is never written.
    bool isPartial() const { return m_partial; }
    void setPartial(bool partial) { m_partial = partial; }

    // Frees every voucher, zeroes the header and clears the modified and
    // the busy flag: no year is open.
    void clearYear();
    // The cash balance from the opening balance, with the wait cursor shown.
    float cashBalance(ProgressSink* sink = nullptr) const;

    void addView(YearView* view);
    void removeView(YearView* view);
    // Tells every view what changed.
    void announce(YearChange change);

private:
    YearHeader m_header{};
    VoucherList m_vouchers;
    std::string m_path;
    bool m_modified = false;
    bool m_partial = false;
    std::vector<YearView*> m_views;
};

} // namespace ldg
