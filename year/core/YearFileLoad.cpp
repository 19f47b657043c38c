// YearFile: loading a year file into the open year.
#include "year/core/YearFile.h"

#include "common/core/RecordFile.h"
#include "common/core/Status.h"
#include "platform/dos/DosFile.h"
#include "year/core/YearData.h"

namespace ldg {

int loadYearFile(YearData& data, ProgressSink* sink, const std::string& path)
{
    VoucherList& list = data.vouchers();
    list.clear();
    // The leftover goes only while the year file itself exists; without that file it may be the
    // copy that recoverableYearCopy looks for.
    if (dos::DosFile::exists(path))
        dos::DosFile::remove(path + "$");
    data.setPartial(false);
    long records = 0;
    int status = recordfile::readRecords<YearHeader, Voucher>(
        path, sink, 64, VoucherList::kMaxVouchers, data.header(), records, [&list](const Voucher& voucher) {
            VoucherNode* node = VoucherList::newVoucher();
            if (!node)
                return false;
            node->voucher = voucher;
            // Appending keeps the file's order whatever the keys, while the list counts the
            // neighbours out of order for later insertions.
            list.append(node);
            return true;
        });
    // A year not above 0 would be open and yet count as no year.
    if (status == kStatusOk && data.header().year <= 0)
        status = kStatusInvalidFile;
    if (status != kStatusOk) {
        list.clear();
        data.header() = YearHeader{};
        return status;
    }
    if (records <= VoucherList::kMaxVouchers)
        return kStatusOk;
    // With 40000 records the list keeps its vouchers despite the status returned, and this flag
    // makes saveYearFile refuse the year.
    data.setPartial(true);
    return kStatusYearFull;
}

std::string recoverableYearCopy(const std::string& path)
{
    return recordfile::wholeCopy<YearHeader, Voucher>(path);
}

bool recoverYearFile(const std::string& copy, const std::string& path)
{
    return recordfile::restoreCopy(copy, path);
}

} // namespace ldg
