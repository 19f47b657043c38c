// YearData: the open year in memory: its header, its vouchers and the name
// of its file (the name last looked up, opened or created; saves go there).
// The program has one, yearData(); tests make their own.
#pragma once

#include "year/core/VoucherList.h"
#include "year/core/YearHeader.h"

#include <string>
#include <utility>

namespace ldg {

class ProgressSink;

class YearData {
public:
    YearHeader& header() { return m_header; }
    const YearHeader& header() const { return m_header; }
    VoucherList& vouchers() { return m_vouchers; }
    const VoucherList& vouchers() const { return m_vouchers; }
    const std::string& path() const { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }

    bool isOpen() const { return m_header.year > 0; }

    // Frees every voucher, zeroes the header and clears the year-modified
    // and busy flags: no year is open.
    void clearYear();
    // The cash balance from the opening balance, with the wait cursor shown.
    float cashBalance(ProgressSink* sink = nullptr) const;

private:
    YearHeader m_header{};
    VoucherList m_vouchers;
    std::string m_path;
};

YearData& yearData();

} // namespace ldg
