/*
 * Turns text lines of paid invoices into fixed 107-byte records and appends them to an interface
 * file on the emulated PC. parseInvoices checks each line and converts its texts to Windows-1252;
 * writeInterfaceFile lays out each invoice through interfaceRecord. The two halves share just the
 * Invoice vector, so a caller can reject bad input before anything is written. Folders are DOS
 * paths resolved by DosMachine, whose drives have to be set up first.
 */
#include "tools/invoria_standin/InvoriaWriter.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/ProfileFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>
#include <optional>
#include <sstream>

namespace ldg::invoria {
namespace {

std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(line);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    // getline yields no empty part after a final separator. Adding it keeps "a;b;" at three parts,
    // so a line with an empty last field still counts five.
    if (!line.empty() && line.back() == separator)
        parts.emplace_back();
    return parts;
}

// Works on a copy, so the comma can be replaced. The whole text has to be a number: "119,00" gives
// 119, while "1.234,50" becomes "1.234.50" and is refused at the second point.
bool readNumber(std::string text, float& value)
{
    for (char& c : text) {
        if (c == ',')
            c = '.';
    }
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return !text.empty() && end != nullptr && *end == '\0';
}

// Checks the shape, not the calendar: ten characters with digits around two points.
bool validDate(const std::string& date)
{
    if (date.size() != 10 || date[2] != '.' || date[5] != '.')
        return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (date[i] < '0' || date[i] > '9')
            return false;
    }
    return true;
}

// Cuts longer text at width and adds no terminator; shorter text leaves the zeros of the record.
// The field has to lie inside the record.
void putText(std::string& record, std::size_t offset, std::size_t width, const std::string& text)
{
    std::memcpy(record.data() + offset, text.data(), std::min(text.size(), width));
}

} // namespace

bool parseInvoices(std::istream& in, std::vector<Invoice>& invoices, std::string& error)
{
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in an error matches the input.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> parts = split(line, ';');
        Invoice invoice;
        const char* wrong = nullptr;
        if (parts.size() != 5)
            wrong = "five fields separated by ';' expected";
        else if (!validDate(parts[0]))
            wrong = "date DD.MM.YYYY expected";
        else if (!readNumber(parts[2], invoice.amount))
            wrong = "amount is not a number";
        else if (!readNumber(parts[3], invoice.vatRate))
            wrong = "VAT rate is not a number";
        if (wrong) {
            // Invoices from earlier lines stay in the vector when this returns false.
            error = "line " + std::to_string(number) + ": " + wrong;
            return false;
        }
        invoice.date = parts[0];
        invoice.text = dos::utf8ToCp1252(parts[1]);
        invoice.account = dos::utf8ToCp1252(parts[4]);
        invoices.push_back(invoice);
    }
    return true;
}

std::string interfaceRecord(const Invoice& invoice)
{
    // Bytes 10 and 106 are never written and stay zero, ending the date and a full account. A text
    // of 40 bytes has no zero after it, as the amount follows at 51.
    std::string record(107, '\0');
    putText(record, 0, 10, invoice.date);
    putText(record, 11, 40, invoice.text);
    std::memcpy(record.data() + 51, &invoice.amount, 4);
    std::memcpy(record.data() + 55, &invoice.vatRate, 4);
    // The account is zero-terminated inside its 48 bytes.
    putText(record, 59, 47, invoice.account);
    return record;
}

bool writeInterfaceFile(const std::string& folder, const std::vector<Invoice>& invoices)
{
    std::optional<std::string> hostFolder = dos::DosMachine::instance().hostPath(folder);
    if (!hostFolder)
        return false;
    // The error code keeps this call from throwing; a missing folder shows up when the file can't
    // be opened.
    std::error_code ignored;
    std::filesystem::create_directories(*hostFolder, ignored);
    if (!dos::writePrivateProfileString("Invoria", "PATH", folder, "IVR.INI"))
        return false;
    const std::string path = folder + "\\ivr.itf";
    // An existing file is opened first and extended at its end, so records already waiting there
    // are kept.
    dos::DosFile file = dos::DosFile::open(path, dos::DosFile::Access::ReadWrite);
    if (!file.isOpen())
        file = dos::DosFile::create(path);
    if (!file.isOpen() || file.seek(0, dos::DosFile::Origin::End) < 0)
        return false;
    for (const Invoice& invoice : invoices) {
        const std::string record = interfaceRecord(invoice);
        if (file.write(record.data(), record.size()) != static_cast<long>(record.size()))
            return false;
    }
    return file.flush();
}

} // namespace ldg::invoria
