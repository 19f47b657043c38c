// InvoriaWriter: what the stand-in for the invoicing program Invoria does on
// the emulated PC: it names its folder in "PATH" of section "Invoria" of
// IVR.INI and adds paid invoices to the interface file "ivr.itf" there, one
// 107-byte record each (date, text, amount, VAT rate, account).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ldg::invoria {

// Texts in Windows-1252, as the cash book reads them.
struct Invoice {
    std::string date; // "DD.MM.YYYY"
    std::string text;
    float amount = 0.0f;
    float vatRate = 0.0f;
    std::string account;
};

// Lines "DD.MM.YYYY;Text;Betrag;USt-Satz;Konto" in UTF-8, amounts with
// "," or "."; empty lines and lines starting with "#" are skipped. False,
// with the line and what is wrong in `error`, on a malformed line.
bool parseInvoices(std::istream& in, std::vector<Invoice>& invoices, std::string& error);

// The 107 bytes of one record.
std::string interfaceRecord(const Invoice& invoice);

// Writes PATH=`folder` into IVR.INI (Windows directory), creates the
// folder if needed and appends the records to `folder`\ivr.itf.
bool writeInterfaceFile(const std::string& folder, const std::vector<Invoice>& invoices);

} // namespace ldg::invoria
