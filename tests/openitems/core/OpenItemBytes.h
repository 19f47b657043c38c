// OpenItemBytes: open-item file bytes built by hand for the tests, with the
// helpers of the year tests (little-endian fields byte by byte, their own
// scrambling), independent of the records under test.
#pragma once

#include "support/YearBytes.h"

#include <cstdint>
#include <string>

namespace ldg::test {

inline void putU32(std::string& bytes, std::size_t at, uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The plain 40-byte header.
inline std::string openItemHeaderBytes(uint32_t nextItemNumber, int16_t recordsScrambled,
                                       uint16_t magic = 0x0F0D)
{
    std::string bytes(40, '\0');
    putU16(bytes, 0, magic);
    putU32(bytes, 2, nextItemNumber);
    putU16(bytes, 6, static_cast<uint16_t>(recordsScrambled));
    return bytes;
}

struct OpenItemFields {
    std::string sortKey = "    719930315";
    uint32_t itemNumber = 7;
    std::string date = "15.03.1993";
    std::string text = "Rechnung 4711";
    float amount = 115.0f;
    float paidAmount = 0.0f;
    float vatRate = 15.0f;
    std::string account = "Erl\xF6se";
    int16_t month = 3;
};

// A plain 182-byte record, the link slots zero.
inline std::string openItemBytes(const OpenItemFields& f)
{
    std::string bytes(182, '\0');
    putText(bytes, 0, f.sortKey);
    putU32(bytes, 24, f.itemNumber);
    putText(bytes, 28, f.date);
    putText(bytes, 39, f.text);
    putF32(bytes, 80, f.amount);
    putF32(bytes, 84, f.paidAmount);
    putF32(bytes, 88, f.vatRate);
    putText(bytes, 92, f.account);
    putU16(bytes, 140, static_cast<uint16_t>(f.month));
    return bytes;
}

} // namespace ldg::test
