// Parses the compiled script of LDG once for all tests of this folder.
#include "LdgResources.h"

#include "platform/dos/Codepage.h"
#include "platform/res/ResourceScript.h"

#include <string_view>

namespace ldg::res {
std::string_view ldgResourceScript();
}

namespace ldg::test {
namespace {

struct Parsed {
    std::vector<std::string> errors;
    res::ResourceSet set;
    Parsed() : set(res::parseResourceScript(res::ldgResourceScript(), "ldg.rc", errors)) {}
};

const Parsed& parsed()
{
    static const Parsed instance;
    return instance;
}

} // namespace

const res::ResourceSet& ldgResources()
{
    return parsed().set;
}

const std::vector<std::string>& ldgResourceErrors()
{
    return parsed().errors;
}

std::string ansi(const char* utf8)
{
    return dos::utf8ToCp1252(utf8);
}

} // namespace ldg::test
