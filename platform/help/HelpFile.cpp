/*
 * Packs topic sources into a single text and turns such a text back into a document. The sources
 * themselves are stored, not a parsed form, so readHelpFile only splits the text at its mark lines
 * and hands the pieces to compileTopics, which parses and checks them again. writeHelpFile checks
 * nothing: it needs sources that compileTopics has accepted, since a text without a final line
 * feed or with a line starting with the mark would not split correctly.
 */
#include "platform/help/HelpFile.h"

namespace ldg::help {
namespace {

constexpr std::string_view kMagic = "LDGHLP 1\n";
constexpr std::string_view kTopicMark = "@@TOPIC ";

} // namespace

std::optional<HelpDocument> compileTopics(const std::vector<TopicSource>& sources,
                                          std::vector<std::string>& errors)
{
    HelpDocument document;
    // The list may already hold messages of the caller; only those added from here on decide the
    // result.
    std::size_t before = errors.size();
    for (const auto& s : sources) {
        if (s.text.rfind(kTopicMark.substr(0, 2), 0) == 0 ||
            s.text.find("\n" + std::string(kTopicMark.substr(0, 2))) != std::string::npos)
            errors.push_back(s.name + ": a line must not start with @@");
        // A topic that fails is left out, but the loop and check() still run to collect more
        // errors. Links to the left-out topic are then reported as missing too.
        if (auto topic = HelpDocument::parseTopic(s.text, s.name, errors))
            document.add(std::move(*topic));
    }
    document.check(errors);
    if (errors.size() != before)
        return std::nullopt;
    return document;
}

std::string writeHelpFile(const std::vector<TopicSource>& sources)
{
    std::string out(kMagic);
    for (const auto& s : sources)
        out += std::string(kTopicMark) + s.name + "\n" + s.text;
    return out;
}

std::optional<HelpDocument> readHelpFile(std::string_view content, std::vector<std::string>& errors)
{
    if (content.substr(0, kMagic.size()) != kMagic) {
        errors.push_back("not a help file");
        return std::nullopt;
    }
    std::vector<TopicSource> sources;
    std::size_t pos = kMagic.size();
    while (pos < content.size()) {
        if (content.substr(pos, kTopicMark.size()) != kTopicMark) {
            errors.push_back("damaged help file");
            return std::nullopt;
        }
        std::size_t nameEnd = content.find('\n', pos);
        if (nameEnd == std::string_view::npos) {
            errors.push_back("damaged help file");
            return std::nullopt;
        }
        TopicSource s;
        s.name = std::string(content.substr(pos + kTopicMark.size(), nameEnd - pos - kTopicMark.size()));
        // The search starts at the line feed that ends the name, so a topic with no text is still
        // split from the next one. The + 1 below leaves the line feed before the next mark with
        // this topic, whose text must end with it.
        std::size_t next = content.find("\n" + std::string(kTopicMark), nameEnd);
        std::size_t end = next == std::string_view::npos ? content.size() : next + 1;
        s.text = std::string(content.substr(nameEnd + 1, end - nameEnd - 1));
        sources.push_back(std::move(s));
        pos = end;
    }
    return compileTopics(sources, errors);
}

} // namespace ldg::help
