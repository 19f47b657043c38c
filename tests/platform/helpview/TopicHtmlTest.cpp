// Help topics as rich text: every block kind, bold, links and their URLs.
#include "platform/helpview/TopicHtml.h"

#include <gtest/gtest.h>

namespace ldg::help {
namespace {

// Checks help topics on their way to rich text. Titles go through topicLink into a URL and back
// through titleOfLink, which must give the same string again. A topic source then runs through
// HelpDocument::parseTopic, and topicHtml's output is searched for the markup of its blocks. The
// two tests share no state.
TEST(TopicHtmlTest, LinksCarryTheTitleThroughAnyCharacter)
{
    // The percent sign is the delicate case: as the escape character it must be escaped itself, or
    // titleOfLink would take it for the start of a code.
    for (const std::string title : {"Kassenbestand", "Beleg ändern", "Ein/Aus & mehr", "100%"}) {
        const std::string href = topicLink(title);
        EXPECT_EQ(href.find(' '), std::string::npos);
        EXPECT_EQ(titleOfLink(href), title);
    }
    // A URL that is no topic link gives an empty optional, so a caller can tell the two apart.
    EXPECT_FALSE(titleOfLink("http://example.org").has_value());
}

TEST(TopicHtmlTest, EveryBlockKindHasItsMarkup)
{
    std::vector<std::string> errors;
    const auto topic = HelpDocument::parseTopic("Title: Kassenbestand\n"
                                                "Keyword: Kassenbestand\n"
                                                "See-Also: Anfangsbestand einsetzen\n"
                                                "\n"
                                                "Der **Kassenbestand** <ist> [[Beleg ändern]] & mehr.\n"
                                                "\n"
                                                "## Meldung\n"
                                                "\n"
                                                "> Der Kassenbestand würde negativ!\n"
                                                "> Eingabe wird nicht akzeptiert!\n"
                                                "\n"
                                                "1. Eins\n"
                                                "2. Zwei\n"
                                                "\n"
                                                "- Punkt\n",
                                                "kassenbestand", errors);
    // The first parse error is the failure text; the check for empty keeps front() from being
    // called on an empty vector.
    ASSERT_TRUE(topic.has_value()) << (errors.empty() ? "" : errors.front());
    const std::string html = topicHtml(*topic);
    // Fragments are compared instead of the whole page, so other markup may change freely. The
    // link's "ä" appears as its two UTF-8 bytes, %C3%A4.
    const char* expected[] = {
        "<h1>Kassenbestand</h1>",
        "<b>Kassenbestand</b> &lt;ist&gt; <a href=\"topic:Beleg%20%C3%A4ndern\">Beleg ändern</a> &amp; mehr.",
        "<h2>Meldung</h2>",
        "<table border=\"1\"",
        "Der Kassenbestand würde negativ!<br/>Eingabe wird nicht akzeptiert!",
        "<ol><li>Eins</li><li>Zwei</li></ol>",
        "<ul><li>Punkt</li></ul>",
        "<b>Siehe auch:</b></p><ul><li><a href=\"topic:Anfangsbestand%20einsetzen\">",
    };
    for (const char* part : expected)
        EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
}

} // namespace
} // namespace ldg::help
