// HelpDocument: the topics of a help file as data, read from the topic
// source format (resources/ldg/help/FORMAT.md) and checked as a whole:
// unique titles and keywords, existing link targets, one contents topic.
// Texts are UTF-8: help is shown, never stored in the program's records.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ldg::help {

struct Span {
    enum class Kind { Text, Bold, Link };
    Kind kind = Kind::Text;
    std::string text; // for a link: the target title, also its shown text
};

struct Block {
    enum class Kind { Heading, Paragraph, Bullets, Numbers, Message };
    Kind kind = Kind::Paragraph;
    // One entry per list item or message line; a paragraph and a heading have one.
    std::vector<std::vector<Span>> lines;
};

struct Topic {
    std::string name; // source file name without ".txt"
    std::string title;
    std::vector<std::string> keywords;
    std::vector<std::string> seeAlso;
    bool contents = false;
    std::vector<Block> body;
};

class HelpDocument {
public:
    // Reads one topic source; problems go to `errors` as "name:line: message".
    static std::optional<Topic> parseTopic(std::string_view source, const std::string& name,
                                           std::vector<std::string>& errors);
    // Adds a topic; check() later looks at the whole.
    void add(Topic topic) { m_topics.push_back(std::move(topic)); }
    // Cross-topic rules; problems go to `errors`.
    void check(std::vector<std::string>& errors) const;

    const std::vector<Topic>& topics() const { return m_topics; }
    const Topic* contents() const;
    const Topic* byKeyword(const std::string& keyword) const;
    const Topic* byTitle(const std::string& title) const;
    // Topics whose title, keywords or text contain `words` (all of them,
    // without regard to case), in document order.
    std::vector<const Topic*> search(const std::string& words) const;
    // Every keyword with its topic, sorted for the index list.
    std::vector<std::pair<std::string, const Topic*>> keywordIndex() const;

private:
    std::vector<Topic> m_topics;
};

// Plain text of spans (bold and links as their text).
std::string plainText(const std::vector<Span>& spans);

} // namespace ldg::help
