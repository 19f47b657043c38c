// Small tests on files by DOS path, and on blocks of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ldg {

// 1 when the file can be opened for reading.
int fileExists(const std::string& dosPath);
// Size in bytes; -1 when the file cannot be opened or is empty.
int32_t fileSize(const std::string& dosPath);
// 1 when all `count` bytes are zero.
int isAllZero(const void* bytes, std::size_t count);

} // namespace ldg
