// Scrambling of the data files: every byte is combined with one built-in
// byte by exclusive or and then inverted. It hides texts and amounts from a
// hex viewer; it is no cipher. The transformation is its own inverse.
#pragma once

#include <cstddef>

namespace ldg {

// Fixed for all files and all versions of a file: changing it makes every
// existing file unreadable.
inline constexpr unsigned char kScrambleByte = 0xA7;

// Transforms exactly `length` bytes of `buffer` in place, for writing.
void scrambleBlock(void* buffer, std::size_t length);
// The same transformation, named for the read side.
void unscrambleBlock(void* buffer, std::size_t length);

} // namespace ldg
