// VoucherExport: every voucher of the open year, head to tail, into one file
// of an export format. Each writer writes its file beside the old one (name
// + "$") and moves it into place only when it is whole, so a full disk never
// leaves a torn file under the export's name. Amounts and rates carry the
// given decimal separator in the text formats and "." in the dBase table.
// Progress: "k%" every 32 vouchers.
#pragma once

#include "exchange/core/ExportFormat.h"

#include <string>

namespace ldg {

class ProgressSink;
class VoucherList;

// Each returns kStatusOk, or kStatusWriteError when the file could not be
// created, written or put in place (an older file of that name stays then).
int exportExcel(const VoucherList& list, const std::string& path, char decimal, ProgressSink* sink);
int exportSdf(const VoucherList& list, const std::string& path, char decimal, ProgressSink* sink);
// `oem`: the lines converted to the machine's OEM code page ("&ASCII").
int exportText(const VoucherList& list, const std::string& path, bool oem, char decimal, ProgressSink* sink);
int exportDbf(const VoucherList& list, const std::string& path, ProgressSink* sink);

// The writer of `format`.
int exportVouchers(const VoucherList& list, ExportFormat format, const std::string& path, char decimal,
                   ProgressSink* sink);

// The export file of a format: the data directory and the format's name.
std::string exportFilePath(ExportFormat format);

} // namespace ldg
