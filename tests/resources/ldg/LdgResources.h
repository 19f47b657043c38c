// The resource set of LDG, parsed once from the script the build compiled
// into this test, and the conversion of the tests' UTF-8 texts.
#pragma once

#include "platform/res/ResourceSet.h"

#include <string>
#include <vector>

namespace ldg::test {

const res::ResourceSet& ldgResources();
// Problems the parser reported for the compiled script (none expected).
const std::vector<std::string>& ldgResourceErrors();
// A UTF-8 literal of a test as the Windows-1252 text of the resources.
std::string ansi(const char* utf8);

} // namespace ldg::test
