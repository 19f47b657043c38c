// Windows-1252 <-> UTF-8 by table (the 0x80-0x9F block differs from
// Latin-1); Windows-1252 <-> the OEM code page through glibc's iconv, built once
// per code page into byte tables.
#include "platform/dos/Codepage.h"

#include "platform/dos/DosMachine.h"

#include <array>
#include <cstdint>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>

namespace ldg::dos {
namespace {

// Unicode of 0x80..0x9F; unassigned codes keep their C1 value so that every
// byte survives a round trip.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80-0x9F the byte value is the code point, as in Latin-1: 0xE4 gives U+00E4, while 0x80
// gives U+20AC from the table.
char32_t ansiToUnicode(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0)
        return kHighBlock[c - 0x80];
    return c;
}

// Appends one code point as one to four bytes: the lead byte tells the length, and each further
// byte carries six bits. U+00E4 becomes C3 A4 (0xE4 >> 6 is 3, the low six bits are 0x24), and
// U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t u)
{
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// The reverse of ansiToUnicode. Code points from U+0080 to U+009F aren't passed through but looked
// up like the rest of the block: U+0081 stands in the table and gives 0x81, U+0080 doesn't and
// gives '?'.
char unicodeToAnsi(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

using ByteTable = std::array<unsigned char, 256>;

// Builds the table by converting each byte value on its own. ASCII maps to itself without asking
// iconv; the upper half starts as '?' and keeps it where the conversion fails, or throughout when
// the converter can't be opened.
ByteTable makeTable(const char* to, const char* from)
{
    ByteTable table{};
    iconv_t cd = iconv_open(to, from);
    for (int i = 0; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = i < 0x80 ? static_cast<unsigned char>(i) : '?';
        if (i < 0x80 || cd == reinterpret_cast<iconv_t>(-1))
            continue;
        char in = static_cast<char>(i);
        char out[8] = {};
        char* inPtr = &in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Puts the converter back into its initial state, so that a byte that failed leaves
        // nothing behind for the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Only a result of exactly one byte fits the table. The output buffer is larger, so that a
        // longer result is noticed and turned down.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
            outPtr - out == 1)
            table[static_cast<std::size_t>(i)] = static_cast<unsigned char>(out[0]);
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return table;
}

// One byte becomes one byte, so the length of the text stays the same.
std::string mapBytes(const std::string& text, const ByteTable& table)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

} // namespace

std::string cp1252ToUtf8(const std::string& ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi)
        appendUtf8(out, ansiToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// Decodes one sequence at a time and writes one byte for it. Malformed input never stops the
// conversion with an error; it leaves '?' in the result. C3 A4 starts with u = 3, becomes (3 << 6)
// | 0x24 = 0xE4 and is written as the byte 0xE4.
std::string utf8ToCp1252(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t u = 0;
        std::size_t len = 1;
        if (b < 0x80) {
            u = b;
        } else if ((b & 0xE0) == 0xC0) {
            u = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            u = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            u = b & 0x07;
            len = 4;
        } else {
            // A continuation byte without a lead byte, or a value from 0xF8 up, which can't start
            // a sequence here.
            out += '?';
            ++i;
            continue;
        }
        // The text ends inside a sequence: a single '?' stands for all that is left. The check
        // also keeps the loop below from reading past the end.
        if (i + len > utf8.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (std::size_t k = 1; k < len; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            u = (u << 6) | (cont & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Only the lead byte is skipped, so the bytes after it are decoded in their own right:
            // C3 41 gives "?A", and the letter isn't lost.
            ++i;
            continue;
        }
        out += unicodeToAnsi(u);
        i += len;
    }
    return out;
}

namespace {

// Each table is indexed by the source byte: toOem by the Windows-1252 byte, toAnsi by the OEM
// byte. They aren't full inverses, since a character missing on the other side has become '?' and
// can't be brought back.
struct OemTables {
    ByteTable toOem;
    ByteTable toAnsi;
};

// The tables of a code page, built on first use; nullptr when iconv lacks it.
const OemTables* oemTables(int codePage)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<OemTables>> built;
    // Guards the map while it is searched and filled. The returned pointer stays valid after the
    // lock is released: the tables lie on the heap, and entries are neither erased nor replaced.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = built.find(codePage);
    if (found != built.end())
        return found->second.get();
    std::unique_ptr<OemTables> tables;
    const std::string name = "CP" + std::to_string(codePage);
    // Opened only to learn whether iconv knows the code page, because makeTable would otherwise
    // return a table full of '?' without saying so.
    iconv_t probe = iconv_open(name.c_str(), "CP1252");
    if (codePage > 0 && probe != reinterpret_cast<iconv_t>(-1)) {
        iconv_close(probe);
        tables = std::make_unique<OemTables>(OemTables{makeTable(name.c_str(), "CP1252"),
                                                       makeTable("CP1252", name.c_str())});
    }
    // Fetched before the move below, which leaves tables empty. An unknown code page is entered as
    // well, with a null pointer, so iconv is asked once per number.
    const OemTables* result = tables.get();
    built.emplace(codePage, std::move(tables));
    return result;
}

// The machine is asked at each call, so a change of its code page takes effect with the next
// conversion.
const OemTables& machineTables()
{
    const OemTables* tables = oemTables(DosMachine::instance().oemCodePage());
    // The machine only takes code pages whose tables exist.
    return tables ? *tables : *oemTables(850);
}

// Converts exactly count bytes and doesn't stop at a zero byte; zero maps to itself, so
// terminators and padding in a fixed field survive.
void mapInPlace(char* text, std::size_t count, const ByteTable& table)
{
    for (std::size_t i = 0; i < count; ++i)
        text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

} // namespace

// Asking also builds and keeps the tables, so the first conversion with that code page finds them
// ready.
bool oemCodePageKnown(int codePage) { return oemTables(codePage) != nullptr; }

std::string ansiToOem(const std::string& ansi) { return mapBytes(ansi, machineTables().toOem); }

std::string oemToAnsi(const std::string& oem) { return mapBytes(oem, machineTables().toAnsi); }

void ansiToOemInPlace(char* text, std::size_t count) { mapInPlace(text, count, machineTables().toOem); }

void oemToAnsiInPlace(char* text, std::size_t count) { mapInPlace(text, count, machineTables().toAnsi); }

char upperAnsi(char c)
{
    auto b = static_cast<unsigned char>(c);
    // Capital and small letters lie 0x20 apart: 0xE4 becomes 0xC4. 0xF7 is the division sign and
    // would turn into the multiplication sign 0xD7. The sharp s, 0xDF, lies below the range and
    // stays as it is.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 0x20);
    // These letters have their capital in the 0x80-0x9F block; for 0xFF the distance of 0x20 would
    // lead to 0xDF, the sharp s.
    switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

// Mirrors upperAnsi, with 0xD7 left out for the same reason as 0xF7 there. The two must be changed
// together, or a letter would no longer survive the way there and back.
char lowerAnsi(char c)
{
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<char>(b + 0x20);
    switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

// Compares byte by byte after folding to capitals. Folding never changes the length, so texts of
// different length can't be equal.
bool equalsIgnoreCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAnsi(a[i]) != upperAnsi(b[i]))
            return false;
    }
    return true;
}

} // namespace ldg::dos
