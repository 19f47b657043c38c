/*
 * Starts the export and import dialogs over the open year and runs the transfer loop; without an
 * open year each command returns at once. Import and transfer compare the voucher count before and
 * after and announce a change once, at the end, instead of per voucher. The transfer reads each
 * record into one shared image, numbers it, and then either offers it in a dialog or adds it
 * directly. Cancelling or a full year leaves the interface file in place.
 */
#include "exchange/ui/ExchangeCommands.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "exchange/core/InvoriaTransfer.h"
#include "exchange/ui/ExportDialog.h"
#include "exchange/ui/ImportDialog.h"
#include "exchange/ui/TransferDialog.h"
#include "platform/dos/DosFile.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <string>

namespace ldg {

void exportCommand(FrameHost& host)
{
    // The menu item is gray without a year; a queued command may still come.
    if (!host.year().isOpen())
        return;
    TExportDialog dialog(host);
    dialog.execute();
}

void importCommand(FrameHost& host)
{
    if (!host.year().isOpen())
        return;
    const int before = host.year().vouchers().voucherCount();
    TImportDialog dialog(host);
    dialog.execute();
    if (host.year().vouchers().voucherCount() != before)
        host.year().announce(YearChange::VoucherCount);
}

void invoriaTransferCommand(FrameHost& host)
{
    // The vouchers need an open year to go into.
    if (!host.year().isOpen())
        return;
    const std::string path = invoriaInterfacePath();
    if (!invoriaInterfaceFileExists()) {
        errorBox(host.window().hWindow, plat::programInstance(), str::InterfaceFileMissing, "Ledgora");
        return;
    }
    YearData& year = host.year();
    const int before = year.vouchers().voucherCount();
    auto showAdded = [&]() {
        if (year.vouchers().voucherCount() != before)
            year.announce(YearChange::VoucherCount);
    };
    InvoriaInterfaceFile file;
    file.open(path);
    Voucher& image = transferImage();
    bool takeAll = false;
    // Counts bytes, not records: readNext takes 107 off the remaining size each time. A file of
    // 250 bytes gives three passes (143, 36, then -71 left), the last with a short record of 36
    // bytes.
    while (file.hasNext()) {
        file.readNext(image);
        // Worked out anew from the current count, so a record that is not taken uses up no number:
        // with 12 vouchers in the year the image gets "   13", and the next one gets it again
        // while the count stays at 12.
        numberTransferImage(image, year.vouchers().voucherCount());
        bool yearFull = false;
        if (takeAll) {
            yearFull = !addTransferredVoucher(year, image) && year.vouchers().isFull();
        } else {
            TTransferDialog dialog(host, image);
            const int answer = dialog.execute();
            yearFull = dialog.yearWasFull();
            if (answer == ctl::transfer::All) {
                // From the next record on, addTransferredVoucher is called without a dialog.
                takeAll = true;
            } else if (answer != plat::IDYES && answer != plat::IDNO) {
                // Cancel: the file stays and offers every record again next time.
                file.close();
                showAdded();
                return;
            }
        }
        if (yearFull) {
            // Deleting the file now would lose the invoices not taken.
            file.close();
            showAdded();
            errorBox(host.window().hWindow, plat::programInstance(), str::YearFull, "Ledgora");
            return;
        }
    }
    showArrowCursor();
    showAdded();
    file.close();
    dos::DosFile::remove(invoriaInterfacePath());
    host.commandStatesChanged();
}

} // namespace ldg
