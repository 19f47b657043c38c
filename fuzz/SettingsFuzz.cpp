// ldg.in: the load with its checks, then what start-up and the printouts do
// with the values: the print dialog's fields, the page frame and its header
// lines, and a month's printout on that page.
#include "FuzzPc.h"

#include "printing/core/CashBookPrintout.h"
#include "printing/core/PrintOptionsForm.h"
#include "state/core/PageGeometry.h"
#include "state/core/PageHeader.h"
#include "state/core/Password.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/VoucherList.h"

#include <cstring>

using namespace ldg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::FuzzPc::instance().put("C:\\LDG\\LDG.IN", data, size);
    ProgramSettings settings;
    PrintOptions print;
    loadSettings(settings, print, path);
    passwordIsSet(settings);
    headerLines(settings, "15.03.1993", "DM");
    PrintOptions shown = print;
    PrintOptionsForm::fieldsFrom(shown, ',');

    const PrintFontSize font = printFontSize(print.fontSize);
    const PageGeometry geometry = pageGeometry(print, font.height, font.width, 2100, 2970);
    geometry.bodyLimit(geometry.top + 6 * geometry.lineHeight);

    // A small month on that page: every page flow must come to its end.
    VoucherList list;
    for (int i = 0; i < 3; ++i) {
        VoucherNode* node = VoucherList::newVoucher();
        std::memcpy(node->voucher.bookingDate, "15.03.1993", 11);
        node->voucher.month = 3;
        node->voucher.income = 10.0f;
        list.append(node);
    }
    cashBookPages(list, 0.0f, 3, 1993, geometry,
                  CashBookPrintSettings{print.printAccount != 0, settings.showZeroAmounts != 0,
                                        settings.expensesInRed != 0, ','},
                  CashBookPrintTexts{});
    return 0;
}
