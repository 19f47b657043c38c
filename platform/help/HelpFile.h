// HelpFile: the compiled help file (ldg.hlp) that the help viewer opens.
// The file is UTF-8 text: a first line "LDGHLP 1", then for every topic a
// line "@@TOPIC <name>" followed by the topic's source exactly as written
// (resources/ldg/help/FORMAT.md). The compiler checked every topic and the
// whole, so a reader that finds a fault reports the file as damaged.
#pragma once

#include "platform/help/HelpDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ldg::help {

struct TopicSource {
    std::string name;
    std::string text;
};

// The compiled file of checked sources.
std::string writeHelpFile(const std::vector<TopicSource>& sources);
// Reads a compiled file; nothing (with `errors`) when it is not one.
std::optional<HelpDocument> readHelpFile(std::string_view content, std::vector<std::string>& errors);
// Reads the sources and checks them as the compiler does.
std::optional<HelpDocument> compileTopics(const std::vector<TopicSource>& sources,
                                          std::vector<std::string>& errors);

} // namespace ldg::help
