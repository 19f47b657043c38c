// Builds dBase III files byte by byte for the tests: header, descriptors,
// end of header, records and the end-of-file byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ldg::test {

inline std::string zeros(std::size_t count) { return std::string(count, '\0'); }

inline std::string le16(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string le32(uint32_t value) { return le16(value & 0xFFFF) + le16(value >> 16); }

inline std::string dbfHeaderBytes(unsigned char version, uint32_t count, unsigned headerLength,
                                  unsigned recordLength)
{
    return std::string(1, static_cast<char>(version)) + "\x5D\x03\x0F" + le32(count) + le16(headerLength)
           + le16(recordLength) + zeros(20);
}

// `name` is taken as it stands, up to 11 bytes.
inline std::string dbfDescriptor(const std::string& name, char type, int width, int decimals = 0,
                                 unsigned char flag = 0)
{
    std::string d = name.substr(0, 11);
    d.resize(11, '\0');
    d += type;
    d += zeros(4);
    d += static_cast<char>(width);
    d += static_cast<char>(decimals);
    d += zeros(13);
    d += static_cast<char>(flag);
    return d;
}

struct FieldSpec {
    std::string name;
    char type;
    int width;
    int decimals = 0;
};

// A well-formed table: version 3, "\r\0" after the descriptors, records as given.
inline std::string dbfFile(const std::vector<FieldSpec>& fields, const std::vector<std::string>& records,
                           unsigned char version = 0x03)
{
    unsigned recordLength = 1;
    std::string descriptors;
    for (const FieldSpec& f : fields) {
        descriptors += dbfDescriptor(f.name, f.type, f.width, f.decimals);
        recordLength += static_cast<unsigned>(f.width);
    }
    std::string end = version == 0x03 ? std::string("\x0D\0", 2) : std::string("\x0D");
    unsigned headerLength = static_cast<unsigned>(32 + descriptors.size() + end.size());
    std::string bytes = dbfHeaderBytes(version, static_cast<uint32_t>(records.size()), headerLength, recordLength)
                        + descriptors + end;
    for (const std::string& r : records)
        bytes += r;
    return bytes + "\x1A";
}

} // namespace ldg::test
