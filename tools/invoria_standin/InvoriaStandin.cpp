// invoria_standin: a stand-in for the invoicing program Invoria. It reads
// paid invoices, one per line "DD.MM.YYYY;Text;Betrag;USt-Satz;Konto", from
// a file or standard input and leaves them for the cash book in Invoria's
// interface file on the emulated PC ($LEDGORA_ROOT).
//
//     invoria_standin [-d C:\INVORIA] [INVOICES]
#include "tools/invoria_standin/InvoriaWriter.h"

#include <cstring>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    std::string folder = "C:\\INVORIA";
    const char* input = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-d") == 0 && i + 1 < argc) {
            folder = argv[++i];
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::cerr << "usage: invoria_standin [-d C:\\INVORIA] [INVOICES]\n";
            return 2;
        } else {
            input = argv[i];
        }
    }
    std::vector<ldg::invoria::Invoice> invoices;
    std::string error;
    bool parsed = false;
    if (input != nullptr && std::strcmp(input, "-") != 0) {
        std::ifstream in(input);
        if (!in) {
            std::cerr << "invoria_standin: cannot read " << input << "\n";
            return 1;
        }
        parsed = ldg::invoria::parseInvoices(in, invoices, error);
    } else {
        parsed = ldg::invoria::parseInvoices(std::cin, invoices, error);
    }
    if (!parsed) {
        std::cerr << "invoria_standin: " << error << "\n";
        return 1;
    }
    if (!ldg::invoria::writeInterfaceFile(folder, invoices)) {
        std::cerr << "invoria_standin: cannot write " << folder << "\\ivr.itf\n";
        return 1;
    }
    std::cout << invoices.size() << " Rechnung(en) in " << folder << "\\ivr.itf\n";
    return 0;
}
