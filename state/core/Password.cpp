/*
 * Keeps the start-up password in the settings as a hash or, in older records, as text, and checks
 * typed input against whichever is there. Setting and checking both go through `toCapitals`,
 * because a hash cannot be compared without regard to case afterwards. Upgrading feeds the old
 * text through `setPassword`.
 */
#include "state/core/Password.h"

#include "common/core/FixedField.h"
#include "platform/dos/Codepage.h"
#include "state/core/ProgramSettings.h"

#include <cstring>
#include <sodium.h>

namespace ldg {
namespace {

bool sodiumReady()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result
    // counts as failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::string toCapitals(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = dos::upperAnsi(c);
    return out;
}

bool passwordIsSet(const ProgramSettings& s)
{
    return s.oldPassword[0] != '\0' || s.passwordHash[0] != '\0';
}

bool passwordMatches(const ProgramSettings& s, const std::string& typed)
{
    std::string capitals = toCapitals(typed.substr(0, 31));
    // A stored hash takes precedence; the older text is compared only without one.
    if (s.passwordHash[0] != '\0') {
        std::string hash = fieldText(s.passwordHash);
        return sodiumReady() &&
               crypto_pwhash_str_verify(hash.c_str(), capitals.c_str(), capitals.size()) == 0;
    }
    std::string old = fieldText(s.oldPassword);
    return !old.empty() && toCapitals(old) == capitals;
}

bool setPassword(ProgramSettings& s, const std::string& password)
{
    std::string capitals = toCapitals(password.substr(0, 15));
    if (capitals.empty()) {
        std::memset(s.passwordHash, 0, sizeof s.passwordHash);
        std::memset(s.oldPassword, 0, sizeof s.oldPassword);
        return true;
    }
    char hash[crypto_pwhash_STRBYTES] = {};
    static_assert(crypto_pwhash_STRBYTES <= sizeof s.passwordHash);
    if (!sodiumReady() ||
        crypto_pwhash_str(hash, capitals.c_str(), capitals.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    // The record is touched only after hashing succeeded, so a failure leaves the previous
    // password in force.
    std::memset(s.passwordHash, 0, sizeof s.passwordHash);
    std::memcpy(s.passwordHash, hash, strnlen(hash, sizeof hash));
    std::memset(s.oldPassword, 0, sizeof s.oldPassword);
    return true;
}

bool upgradePassword(ProgramSettings& s)
{
    // Without this return, the empty text would make `setPassword` wipe an existing hash.
    if (s.oldPassword[0] == '\0')
        return true;
    return setPassword(s, fieldText(s.oldPassword));
}

} // namespace ldg
