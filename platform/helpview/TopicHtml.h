// TopicHtml: one help topic as the rich text the viewer shows: title,
// sub-headings, paragraphs, bullet and numbered lists, message texts in a
// frame, bold, links to other topics and the "Siehe auch" list. Pure text
// work; links are "topic:" URLs carrying the target title.
#pragma once

#include "platform/help/HelpDocument.h"

#include <optional>
#include <string>

namespace ldg::help {

std::string topicHtml(const Topic& topic);
// "topic:" followed by the percent-encoded UTF-8 title.
std::string topicLink(const std::string& title);
// The title of a topic link; nothing for other links.
std::optional<std::string> titleOfLink(const std::string& href);

} // namespace ldg::help
