// InvoriaTransfer: the interface file "ivr.itf" in which the invoicing
// program Invoria leaves paid invoices for the cash book. Its folder is
// "PATH" of section "Invoria" of Invoria's profile "IVR.INI". The file is a
// run of 107-byte records without header or end mark:
//     0  11  booking date   "DD.MM.YYYY" + zero
//    11  40  booking text
//    51   4  amount received, float
//    55   4  VAT rate in per cent, float
//    59  48  account, zero-terminated
// Each record is read into one voucher image that lives as long as the
// program; a short last record leaves the image's later fields as the
// record before left them.
#pragma once

#include "platform/dos/DosFile.h"
#include "year/core/Voucher.h"

#include <cstdint>
#include <string>

namespace ldg {

class YearData;

inline constexpr int32_t kInvoriaRecordBytes = 107;

// "PATH" of section "Invoria" of "IVR.INI" (empty when missing) + "\ivr.itf".
std::string invoriaInterfacePath();
bool invoriaInterfaceFileExists();

// The program's one voucher image of the transfer.
Voucher& transferImage();

class InvoriaInterfaceFile {
public:
    // False when the file cannot be opened.
    bool open(const std::string& path);
    void close() { m_file.close(); }
    // True while records are left to offer.
    bool hasNext() const { return m_remaining > 0; }
    // Reads the next record into `image`, field by field, as far as the
    // file goes.
    void readNext(Voucher& image);

private:
    dos::DosFile m_file;
    int32_t m_remaining = 0;
};

// The number the image is offered with: the year's voucher count + 1, "%5d".
void numberTransferImage(Voucher& image, int voucherCount);
// A copy of the image as a new voucher of the year, with its sort key and
// month; the year counts as modified. False (nothing added) when the year
// is full or memory is short.
bool addTransferredVoucher(YearData& year, const Voucher& image);

} // namespace ldg
