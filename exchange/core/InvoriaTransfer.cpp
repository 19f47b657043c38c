// InvoriaTransfer: the interface file, record by record, into the image.
#include "exchange/core/InvoriaTransfer.h"

#include "platform/dos/ProfileFile.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ldg {

std::string invoriaInterfacePath()
{
    // The profile's buffer holds 80 bytes, 79 characters.
    return dos::getPrivateProfileString("Invoria", "PATH", "", 79, "IVR.INI") + "\\ivr.itf";
}

bool invoriaInterfaceFileExists() { return dos::fileExists(invoriaInterfacePath()) == 1; }

Voucher& transferImage()
{
    static Voucher image{};
    return image;
}

bool InvoriaInterfaceFile::open(const std::string& path)
{
    m_remaining = dos::fileSize(path);
    m_file = dos::DosFile::open(path);
    if (!m_file.isOpen())
        m_remaining = 0;
    return m_file.isOpen();
}

void InvoriaInterfaceFile::readNext(Voucher& image)
{
    // Five reads; a read past the end leaves the field as it was.
    unsigned char amount[4];
    unsigned char rate[4];
    m_file.read(image.bookingDate, 11);
    m_file.read(image.bookingText, 40);
    if (m_file.read(amount, sizeof amount) == static_cast<long>(sizeof amount))
        std::memcpy(&image.income, amount, sizeof amount);
    if (m_file.read(rate, sizeof rate) == static_cast<long>(sizeof rate))
        std::memcpy(&image.vatRate, rate, sizeof rate);
    m_file.read(image.account, 48);
    m_remaining -= kInvoriaRecordBytes;
}

void numberTransferImage(Voucher& image, int voucherCount)
{
    char number[16];
    std::snprintf(number, sizeof number, "%5d", voucherCount + 1);
    std::memset(image.voucherNumber, 0, sizeof image.voucherNumber);
    std::memcpy(image.voucherNumber, number, std::min(std::strlen(number), sizeof image.voucherNumber - 1));
}

bool addTransferredVoucher(YearData& year, const Voucher& image)
{
    VoucherList& list = year.vouchers();
    if (list.isFull())
        return false;
    VoucherNode* node = VoucherList::newVoucher();
    if (!node)
        return false;
    Voucher& v = node->voucher;
    std::memcpy(&v, &image, sizeof v);
    // Fields the interface file does not fill stay as a new voucher has them.
    v.expense = 0.0f;
    v.cancelled = 0;
    std::memset(v.reserved, 0, sizeof v.reserved);
    // The fixed fields end with a zero whatever the file held.
    v.bookingDate[sizeof v.bookingDate - 1] = '\0';
    v.bookingText[sizeof v.bookingText - 1] = '\0';
    std::memset(v.account + 48, 0, sizeof v.account - 48);
    const char month[3] = {v.bookingDate[3], v.bookingDate[3] != '\0' ? v.bookingDate[4] : '\0', '\0'};
    v.month = static_cast<int16_t>(std::atoi(month));
    list.makeSortKey(node);
    list.insertSorted(node);
    year.setModified(true);
    return true;
}

} // namespace ldg
