// YearFile: saving the open year. The new file is written beside the old one
// and only then takes its name (RecordFile), so the year file under its name
// is whole at every moment and a failed save leaves it as it was.
#include "year/core/YearFile.h"

#include "common/core/RecordFile.h"
#include "common/core/Status.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

namespace ldg {

int saveYearFile(YearData& data, ProgressSink* sink, const std::string& path, bool scrambleRecords)
{
    if (data.isPartial())
        return kStatusPartialYear;
    if (processState().busy)
        return kStatusSaveNotNow;
    const VoucherNode* node = data.vouchers().head();
    const int status = recordfile::writeRecords<YearHeader, Voucher>(
        path, sink, 64, data.vouchers().voucherCount(), data.header(), scrambleRecords, [&node]() {
            const Voucher* voucher = node != nullptr ? &node->voucher : nullptr;
            if (node != nullptr)
                node = node->next;
            return voucher;
        });
    if (status == kStatusOk)
        data.setModified(false);
    return status;
}

} // namespace ldg
