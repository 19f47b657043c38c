/*
 * Reads regional settings through one static buffer that each reader overwrites. The pointer from
 * IntlCurrency therefore keeps its text only until the next reader is called; `target` receives a
 * lasting copy.
 */
#include "common/core/IntlSettings.h"

#include "platform/dos/ProfileFile.h"

#include <cstring>
#include <string>

namespace ldg {
namespace {

char g_shared[8];

const char* readShared(const char* key, const char* germanDefault)
{
    std::string value = dos::getProfileString("intl", key, germanDefault, sizeof g_shared - 1);
    std::memset(g_shared, 0, sizeof g_shared);
    // Relies on the limit of 7 characters passed above, which leaves the eighth byte as the
    // terminating zero.
    std::memcpy(g_shared, value.data(), value.size());
    return g_shared;
}

char firstChar(const char* key, const char* germanDefault)
{
    const char* text = readShared(key, germanDefault);
    // An empty entry ("sDecimal=") would end every text at the separator.
    return text[0] != '\0' ? text[0] : germanDefault[0];
}

} // namespace

const char* IntlCurrency(char* target)
{
    const char* text = readShared("sCurrency", "DM");
    if (target)
        std::memcpy(target, text, sizeof g_shared);
    return text;
}

char IntlDecimalChar() { return firstChar("sDecimal", ","); }
char IntlDateChar() { return firstChar("sDate", "."); }
char IntlTimeChar() { return firstChar("sTime", ":"); }

} // namespace ldg
