// Code pages: texts inside the program are Windows-1252 bytes; the host
// (file names, Qt) speaks UTF-8. Conversion happens only at that boundary.
// The OEM code page is the emulated PC's (DosMachine::oemCodePage).
#pragma once

#include <cstddef>
#include <string>

namespace ldg::dos {

std::string cp1252ToUtf8(const std::string& ansi);
// Characters without a Windows-1252 code become '?'.
std::string utf8ToCp1252(const std::string& utf8);

// Windows-1252 <-> the machine's OEM code page; characters without a code
// become '?'.
std::string ansiToOem(const std::string& ansi);
std::string oemToAnsi(const std::string& oem);
// The same in place, on `count` bytes.
void ansiToOemInPlace(char* text, std::size_t count);
void oemToAnsiInPlace(char* text, std::size_t count);
// True when the host can convert between Windows-1252 and that code page.
bool oemCodePageKnown(int codePage);

// Letter case folding as DOS file names and profile keys compare: ASCII and
// the Latin-1 letters of Windows-1252.
char upperAnsi(char c);
char lowerAnsi(char c);
bool equalsIgnoreCase(const std::string& a, const std::string& b);

} // namespace ldg::dos
