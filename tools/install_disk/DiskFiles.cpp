// ldg_disk_files DIR: writes the data files of the installation disk into
// DIR: the default settings ldg.in (no password, no user data), a German
// account list ldg.gr, an empty open-item list ldg.op and the example year
// 1993 ldg.93. The build puts them beside the program files (see
// CMakeLists.txt).
#include "common/core/FixedField.h"
#include "common/core/TextFields.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "platform/dos/DosMachine.h"
#include "state/core/AccountFile.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/SortKey.h"
#include "year/core/VoucherList.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace ldg;

// One voucher of the example year. The date has to be DD.MM.YYYY, because the month is cut out by
// position. Each row of the table has either an income or an expense, the other being 0; vat is a
// percentage.
struct Example {
    const char* date;
    const char* text;
    float income;
    float expense;
    float vat;
    const char* account;
};

// A first quarter of 1993 in a small shop, VAT as it was then.
const Example kExamples[] = {
    {"04.01.1993", "Miete Januar", 0.0f, 850.0f, 0.0f, "Miete"},
    {"08.01.1993", "Tageseinnahmen", 1240.50f, 0.0f, 15.0f, "Erl\xF6se"},
    {"12.01.1993", "Briefmarken", 0.0f, 20.0f, 0.0f, "Porto"},
    {"25.01.1993", "Kopierpapier", 0.0f, 34.90f, 15.0f, "B\xFCrobedarf"},
    {"01.02.1993", "Miete Februar", 0.0f, 850.0f, 0.0f, "Miete"},
    {"15.02.1993", "Tageseinnahmen", 1780.00f, 0.0f, 15.0f, "Erl\xF6se"},
    {"19.02.1993", "Tanken", 0.0f, 62.40f, 15.0f, "Kfz-Kosten"},
    {"03.03.1993", "Geb\xFChren Telefon", 0.0f, 98.75f, 15.0f, "Telefon"},
    {"17.03.1993", "Wareneinkauf Gro\xDFhandel", 0.0f, 615.00f, 15.0f, "Wareneinkauf"},
    {"31.03.1993", "Tageseinnahmen", 2105.20f, 0.0f, 15.0f, "Erl\xF6se"},
};

bool writeSettings(const std::string& path)
{
    // Members not set below keep their initial values from the braces.
    ProgramSettings s{};
    // The rate is stored as text with a decimal comma, unlike the float rates of the vouchers.
    storeField(s.vatDefault, "15,00");
    s.expensesInRed = 1;
    s.monthLines = 1;
    s.sortAscending = 1;
    return saveSettings(s, PrintOptions{}, path) == 1;
}

bool writeExampleYear(const std::string& path)
{
    YearData year;
    year.header().magic = YearHeader::kMagic;
    year.header().year = 1993;
    year.header().openingBalance = 500.0f;
    // The order is chosen before the first insertion, since the sort keys and insertSorted work on
    // the list's order.
    year.vouchers().setSortOrder(kSortByDate, true);
    int number = 0;
    for (const Example& e : kExamples) {
        VoucherNode* node = VoucherList::newVoucher();
        if (node == nullptr)
            return false;
        Voucher& v = node->voucher;
        storeField(v.bookingDate, e.date);
        // Numbers run from 1 in table order and are right-aligned to five characters: 1 becomes
        // four blanks and "1", 10 becomes three blanks and "10".
        std::string numberText = std::to_string(++number);
        padLeft(numberText, 5, ' ');
        storeField(v.voucherNumber, numberText);
        std::string text = e.text;
        // Fills the text up to 40 characters, so "Miete Januar" with its 12 gets 28 blanks.
        padRight(text, 40, ' ');
        storeField(v.bookingText, text);
        v.income = e.income;
        v.expense = e.expense;
        v.vatRate = e.vat;
        storeField(v.account, e.account);
        // Takes the two characters after the first point: "04.01.1993" gives "01" and so month 1.
        v.month = static_cast<int16_t>(std::atoi(std::string(e.date + 3, 2).c_str()));
        // The key is made from the voucher, so the fields have to be filled before this call, and
        // the key has to exist before the node is sorted in.
        year.vouchers().makeSortKey(node);
        year.vouchers().insertSorted(node);
    }
    return saveYearFile(year, nullptr, path, false) == 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ldg_disk_files DIR\n");
        return 2;
    }
    dos::DosMachine& pc = dos::DosMachine::instance();
    // The file writers take DOS paths, so the target folder is mapped as drive A: before the first
    // write.
    pc.mapDrive('A', argv[1]);
    OpenItemData openItems;
    // The open-item list gets its magic number and no entries.
    openItems.header().magic = 0x0F0D;
    // The writes are chained with &&, so the first failure skips the ones after it.
    const bool ok =
        writeSettings("A:\\ldg.in") &&
        writeAccountFile("A:\\ldg.gr", {"Bank", "Bewirtung", "B\xFCrobedarf", "Erl\xF6se",
                                        "Fahrtkosten", "Kfz-Kosten", "Miete", "Porto",
                                        "Privateinlage", "Privatentnahme", "Reparaturen",
                                        "Telefon", "Versicherungen", "Wareneinkauf", "Werbung",
                                        "Zinsen"}) &&
        saveOpenItemList(openItems, nullptr, "A:\\ldg.op", false) == 1 &&
        writeExampleYear("A:\\ldg.93");
    // The writes leave their backups ("~"); the disk holds none.
    for (const char* backup : {"ldg.op~", "ldg.93~", "ldg.in~"})
        std::remove((std::string(argv[1]) + "/" + backup).c_str());
    // The backups are removed after a failure too. The exit code 1 tells the calling build step
    // that the set is incomplete.
    if (!ok)
        std::fprintf(stderr, "ldg_disk_files: the data files could not be written into %s\n", argv[1]);
    return ok ? 0 : 1;
}
