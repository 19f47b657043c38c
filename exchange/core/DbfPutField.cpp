// Put-field: a value text converted for its field's type, checked, and
// stored at the field's place in a record buffer.
#include "common/core/TextFields.h"
#include "exchange/core/DbfStatus.h"
#include "exchange/core/DbfTable.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace ldg {
namespace {

// The longest value looked at; no field is wider.
constexpr std::size_t kWorkLength = DbfField::kMaxWidth;

bool onlyOf(const std::string& text, const char* allowed)
{
    return text.find_first_not_of(allowed) == std::string::npos;
}

// Leading blanks, then digits, as the C library reads a number.
int numberAt(const std::string& text, std::size_t from, std::size_t count)
{
    int value = 0;
    std::size_t i = from;
    const std::size_t end = from + count;
    while (i < end && text[i] == ' ')
        ++i;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

int daysInMonth(int month, int year)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 29 February of a leap year is a date like any other.
    if (month == 2 && (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)))
        return 29;
    return kDays[month - 1];
}

// DDMMYYYY, already cut to the field width, to YYYYMMDD.
std::optional<std::string> dateText(std::string text, std::size_t width)
{
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    trimBlanks(text);
    if (!onlyOf(text, " 0123456789") || text.size() != 8)
        return std::nullopt;
    const int day = numberAt(text, 0, 2);
    const int month = numberAt(text, 2, 2);
    const int year = numberAt(text, 4, 4);
    if (year < 1435 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return std::nullopt;
    std::string stored = text.substr(4, 4) + text.substr(2, 2) + text.substr(0, 2);
    // A field wider than the date gets blanks behind it.
    padRight(stored, width, ' ');
    return stored;
}

std::optional<std::string> fieldText(const DbfField& field, std::string text)
{
    const std::size_t width = field.width;
    if (field.type == 'N' || field.type == 'F') {
        padLeft(text, width, ' ');
        replaceChar(text, ',', '.');
        if (!onlyOf(text, " .,-+0123456789"))
            return std::nullopt;
        return text;
    }
    padRight(text, width, ' ');
    if (field.type == 'L') {
        for (char& c : text) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        if (!onlyOf(text, " JNTF"))
            return std::nullopt;
    }
    if (field.type == 'D')
        return dateText(text, width);
    return text;
}

} // namespace

int dbfPutField(const DbfTable& table, char* record, const char* value, int index)
{
    if (!record || !value)
        return kDbfNoValue;
    if (index < 0 || index >= table.fieldCount())
        return kDbfRefused;
    const DbfField& field = table.field(index);
    std::optional<std::string> text = fieldText(field, std::string(value, strnlen(value, kWorkLength)));
    if (!text || text->size() < field.width)
        return kDbfRefused;
    std::memcpy(record + dbfFieldOffset(table, index), text->data(), field.width);
    return kDbfOk;
}

} // namespace ldg
