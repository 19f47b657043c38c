// The start-up password: at most 15 characters, compared without regard to
// letter case. It is stored as a salted Argon2id hash of its capitals in the
// reserved area of the settings; a record of the older form keeps the text
// itself at offset 264 until its next save.
#pragma once

#include <string>

namespace ldg {

struct ProgramSettings;

bool passwordIsSet(const ProgramSettings& settings);
// True when `typed` (any letter case, at most 31 characters read) matches.
bool passwordMatches(const ProgramSettings& settings, const std::string& typed);
// Stores the hash of `password` (in capitals) and clears the older field; an
// empty password removes the protection. False when hashing failed.
bool setPassword(ProgramSettings& settings, const std::string& password);
// Replaces an older-form password by its hash; false when hashing failed.
bool upgradePassword(ProgramSettings& settings);

std::string toCapitals(const std::string& text);

} // namespace ldg
