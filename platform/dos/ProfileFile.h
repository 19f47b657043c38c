// Profile (INI) files as the program uses them: "ldg.ini" and WIN.INI in the
// Windows directory, any other name as a DOS path. Section and key names
// compare without regard to case; values are Windows-1252 bytes.
#pragma once

#include <cstddef>
#include <string>

namespace ldg::dos {

// A file name without a drive or directory lies in the Windows directory.
std::string profilePath(const std::string& fileName);

// At most maxLength characters of the value (longer values are cut), or the
// default when the file, section or key is missing.
std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t maxLength,
                                    const std::string& fileName);
// The value read as a decimal integer; the default when the key is missing,
// 0 when the value does not start with a number.
int getPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName);
// Creates file and section as needed; keeps every other line as it was.
bool writePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);

// The same on WIN.INI.
std::string getProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, std::size_t maxLength);
int getProfileInt(const std::string& section, const std::string& key, int defaultValue);
bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value);

} // namespace ldg::dos
