// DbfField: one 32-byte field descriptor of a dBase III table, as in the file:
//     0  11  name       ASCII, zero-padded, at most 10 characters
//    11   1  type       C, N, F, L, D or M
//    12   4  reserved
//    16   1  width      at most 128
//    17   1  decimals   at most 15
//    18  13  reserved
//    31   1  flag
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace ldg {

struct DbfField {
    static constexpr std::size_t kMaxName = 10;
    static constexpr int kMaxWidth = 128;
    static constexpr int kMaxDecimals = 15;

    char name[11];
    char type;
    unsigned char reserved1[4];
    unsigned char width;
    unsigned char decimals;
    unsigned char reserved2[13];
    unsigned char flag;

    // A descriptor for a new table; a longer name is cut to 10 characters so
    // that the name always keeps its terminating zero.
    static DbfField make(std::string_view fieldName, char fieldType, int fieldWidth, int fieldDecimals)
    {
        DbfField f{};
        std::memcpy(f.name, fieldName.data(), std::min(fieldName.size(), kMaxName));
        f.type = fieldType;
        f.width = static_cast<unsigned char>(fieldWidth);
        f.decimals = static_cast<unsigned char>(fieldDecimals);
        return f;
    }

    std::string nameText() const { return std::string(name, strnlen(name, kMaxName)); }
    static bool isKnownType(char t) { return t != 0 && std::strchr("CNFLDM", t) != nullptr; }
};

static_assert(sizeof(DbfField) == 32);
static_assert(alignof(DbfField) == 1);
static_assert(std::is_standard_layout_v<DbfField> && std::is_trivially_copyable_v<DbfField>);
static_assert(offsetof(DbfField, type) == 11);
static_assert(offsetof(DbfField, reserved1) == 12);
static_assert(offsetof(DbfField, width) == 16);
static_assert(offsetof(DbfField, decimals) == 17);
static_assert(offsetof(DbfField, reserved2) == 18);
static_assert(offsetof(DbfField, flag) == 31);

} // namespace ldg
