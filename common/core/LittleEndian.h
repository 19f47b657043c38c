// LittleEndian: a number stored as little-endian bytes inside a record. The
// records are byte-exact images of the file, so their numbers sit at odd
// offsets; holding them as byte arrays keeps the records free of padding and
// alignment and reads the same on any host.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ldg {

template <typename T>
struct LittleEndian {
    static_assert(std::is_arithmetic_v<T> && (sizeof(T) == 2 || sizeof(T) == 4));
    using Bits = std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>;

    unsigned char bytes[sizeof(T)];

    operator T() const
    {
        Bits bits = 0;
        for (std::size_t i = sizeof(T); i-- > 0;)
            bits = static_cast<Bits>((bits << 8) | bytes[i]);
        return std::bit_cast<T>(bits);
    }

    LittleEndian& operator=(T value)
    {
        auto bits = std::bit_cast<Bits>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
        return *this;
    }
};

using LeU16 = LittleEndian<uint16_t>;
using LeI16 = LittleEndian<int16_t>;
using LeU32 = LittleEndian<uint32_t>;
using LeF32 = LittleEndian<float>;

static_assert(sizeof(LeU16) == 2 && alignof(LeU16) == 1);
static_assert(sizeof(LeU32) == 4 && alignof(LeU32) == 1);
static_assert(sizeof(LeF32) == 4 && alignof(LeF32) == 1);
static_assert(std::numeric_limits<float>::is_iec559, "amounts are IEEE single precision");

} // namespace ldg
