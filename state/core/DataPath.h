// Names of the data files: "PATH" of section "Ledgora" of "ldg.ini" (at most
// 79 characters, as long as the installer's directory field; "\" when
// missing), a backslash and the file name. Read afresh each time, as the
// installer may have moved the data.
#pragma once

#include <string>

namespace ldg {

inline constexpr int kDataDirectoryLength = 79;

std::string dataDirectory();
std::string dataFilePath(const std::string& fileName);

} // namespace ldg
