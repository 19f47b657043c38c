// FixedField: texts in the fixed, zero-terminated fields of the records.
// Storing clears the whole field first, so every byte behind the text is
// zero, as the records want it.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

namespace ldg {

// At most `maxLength` characters, and never more than the field holds
// before its terminating zero.
template <std::size_t N>
void storeField(char (&field)[N], const std::string& text, std::size_t maxLength = N - 1)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min({text.size(), maxLength, N - 1}));
}

// The text up to the terminating zero, or the whole field when it has none.
template <std::size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace ldg
