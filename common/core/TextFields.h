// Fixed-width text fields: voucher numbers right-aligned in five characters,
// booking texts left-aligned in forty, and the trimming of typed text.
#pragma once

#include <string>

namespace ldg {

void replaceChar(std::string& text, char from, char to);
// Leading blanks stay; `fill` is appended until the text from its first
// non-blank character has `length` characters; the result is then cut after
// `length` characters in all.
void padRight(std::string& text, std::size_t length, char fill);
// Cuts a longer text to its first `length` characters, otherwise puts `fill`
// in front up to `length` characters (right alignment).
void padLeft(std::string& text, std::size_t length, char fill);
// Removes leading and trailing blanks and tabs.
void trimBlanks(std::string& text);

// 1 when all `count` bytes are zero.
int isAllZero(const void* bytes, std::size_t count);

} // namespace ldg
