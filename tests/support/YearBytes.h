// YearBytes: year-file bytes built by hand for the tests, independent of the
// records and the scrambler under test: little-endian fields written byte by
// byte, scrambling as "exclusive or with 0xA7, then invert".
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace ldg::test {

inline void putU16(std::string& bytes, std::size_t at, uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

inline void putF32(std::string& bytes, std::size_t at, float value)
{
    auto bits = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

inline void putText(std::string& bytes, std::size_t at, const std::string& text)
{
    bytes.replace(at, text.size(), text);
}

// The plain 1038-byte header.
inline std::string headerBytes(int year, int16_t recordsScrambled, float openingBalance = 0.0f,
                               uint16_t magic = 0x0F0D)
{
    std::string bytes(1038, '\0');
    putU16(bytes, 0, magic);
    putF32(bytes, 2, openingBalance);
    putU16(bytes, 10, static_cast<uint16_t>(year));
    putU16(bytes, 12, static_cast<uint16_t>(recordsScrambled));
    return bytes;
}

struct VoucherFields {
    std::string sortKey;
    std::string date = "15.03.1993";
    std::string number = "   12";
    std::string text = "Miete";
    float income = 0.0f;
    float expense = 0.0f;
    float vatRate = 15.0f;
    std::string account = "Kasse";
    int16_t month = 3;
    int16_t cancelled = 0;
};

// A plain 170-byte record; the booking text padded to 40 like the dialogs do.
inline std::string voucherBytes(const VoucherFields& f)
{
    std::string bytes(170, '\0');
    putText(bytes, 0, f.sortKey);
    putText(bytes, 16, f.date);
    putText(bytes, 27, f.number);
    std::string text = f.text;
    text.resize(40, ' ');
    putText(bytes, 33, text);
    putF32(bytes, 74, f.income);
    putF32(bytes, 78, f.expense);
    putF32(bytes, 82, f.vatRate);
    putText(bytes, 86, f.account);
    putU16(bytes, 136, static_cast<uint16_t>(f.month));
    putU16(bytes, 138, static_cast<uint16_t>(f.cancelled));
    return bytes;
}

inline std::string scrambled(std::string bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(~(static_cast<unsigned char>(c) ^ 0xA7));
    return bytes;
}

} // namespace ldg::test
