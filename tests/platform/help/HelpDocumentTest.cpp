/*
 * Tests the way of help text from topic sources to a HelpDocument: parsing into blocks and spans,
 * checking keywords and links across topics, writing the compiled file and reading it back. Faults
 * are collected as text in a vector and the result is then an empty optional. The last two tests
 * read the built ldg.hlp, so that file has to be built before they run.
 */
#include "platform/help/HelpFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace ldg::help;

namespace {

// Reads ldg.hlp as raw bytes from LEDGORA_BIN_DIR, or from the current directory if the variable
// is not set. A file that cannot be opened gives an empty string, so callers must check the
// result.
std::string builtHelpFile()
{
    const char* bin = std::getenv("LEDGORA_BIN_DIR");
    std::ifstream in(std::string(bin ? bin : ".") + "/ldg.hlp", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One topic with every kind of block. It also holds a comment line, a line break within a
// paragraph, an escaped star and an empty line inside the message.
const char* kTopic = "# maintainers only\n"
                     "Title: Kassenbestand\n"
                     "Keyword: Kassenbestand\n"
                     "Keyword: Bestand\n"
                     "See-Also: Start\n"
                     "\n"
                     "Der **Kassenbestand** ist\nder Anfangsbestand plus \\* [[Start]].\n"
                     "\n"
                     "## Meldung\n"
                     "\n"
                     "> Der Kassenbestand w\xC3\xBCrde negativ!\n"
                     ">\n"
                     "> Eingabe wird nicht akzeptiert!\n"
                     "\n"
                     "1. eins\n2. zwei\n"
                     "\n"
                     "- a\n- b\n";

// Supplies the target of the links to "Start" and the one contents page a set of topics must have.
const char* kStart = "Title: Start\nKeyword: Inhalt\nContents: yes\n\nWillkommen.\n";

} // namespace

TEST(HelpDocument, ReadsEveryBlockAndSpan)
{
    std::vector<std::string> errors;
    auto doc = compileTopics({{"bestand", kTopic}, {"start", kStart}}, errors);
    ASSERT_TRUE(doc.has_value()) << errors.front();
    const Topic* t = doc->byKeyword("Bestand");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->title, "Kassenbestand");
    EXPECT_EQ(t->seeAlso, std::vector<std::string>{"Start"});
    ASSERT_EQ(t->body.size(), 5u);
    const auto& para = t->body[0].lines[0];
    // The spans are "Der ", the bold word, the text up to the link, the link, and the final full
    // stop.
    ASSERT_EQ(para.size(), 5u);
    EXPECT_EQ(para[1].kind, Span::Kind::Bold);
    // The line feed within the paragraph has become a blank and \* a plain star.
    EXPECT_EQ(para[2].text, " ist der Anfangsbestand plus * ");
    EXPECT_EQ(para[3].kind, Span::Kind::Link);
    EXPECT_EQ(t->body[1].kind, Block::Kind::Heading);
    EXPECT_EQ(t->body[2].kind, Block::Kind::Message);
    EXPECT_EQ(t->body[2].lines.size(), 3u);
    EXPECT_TRUE(t->body[2].lines[1].empty());
    EXPECT_EQ(t->body[3].kind, Block::Kind::Numbers);
    EXPECT_EQ(plainText(t->body[3].lines[1]), "zwei");
    EXPECT_EQ(t->body[4].kind, Block::Kind::Bullets);
    EXPECT_EQ(doc->contents()->title, "Start");
    EXPECT_EQ(doc->byKeyword("bestand"), nullptr); // keywords compare exactly
    // Search, unlike byKeyword, ignores case, umlauts included: "WÜRDE" finds "würde".
    EXPECT_EQ(doc->search("KASSENBESTAND w\xC3\x9CRDE").size(), 1u);
    // All words must occur in the same topic. "Willkommen" stands in Start alone, which has
    // nothing with "kasse".
    EXPECT_EQ(doc->search("willkommen kasse").size(), 0u);
    auto index = doc->keywordIndex();
    // Two keywords from the first topic and one from the second, in sorted order.
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index[0].first, "Bestand");

    // Through the compiled file and back.
    std::string file = writeHelpFile({{"bestand", kTopic}, {"start", kStart}});
    auto reread = readHelpFile(file, errors);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->topics().size(), 2u);
    // Another number in the header is refused, and so is a header followed by text where a topic
    // should begin.
    EXPECT_FALSE(readHelpFile("LDGHLP 2\n", errors).has_value());
    EXPECT_FALSE(readHelpFile(std::string("LDGHLP 1\nrest"), errors).has_value());
}

TEST(HelpDocument, RefusesFaultyTopics)
{
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"Title: A\nKeyword: a\n\nText", "x:1: the file must end with one line feed"},
        {"Keyword: a\nTitle: A\n\nText\n", "x:2: Title out of order"},
        {"Title: A\n\nText\n", "x:1: no Keyword line"},
        {"Title: A\nKeyword: a\n\n## a\nb\n", "x:4: a sub-heading has one line"},
        {"Title: A\nKeyword: a\n\n1. a\n3. b\n", "x:5: expected item 2. "},
        {"Title: A\nKeyword: a\n\n2. a\n", "x:4: a numbered list starts with 1."},
        // Numbers too long for an int are wrong items, not a thrown exception.
        {"Title: A\nKeyword: a\n\n99999999999. a\n", "x:4: a numbered list starts with 1."},
        {"Title: A\nKeyword: a\n\n1. a\n4294967298. b\n", "x:5: expected item 2. "},
        {"Title: A\nKeyword: a\n\n- a\nb\n", "x:5: every line of a list starts with \"- \""},
        {"Title: A\nKeyword: a\n\nein * Stern\n", "x:4: a single * must be written \\*"},
        {"Title: A\nKeyword: a\n\n**offen\n", "x:4: bold not closed, empty or holding a link"},
        {"Title: A\nKeyword: a\n\nText \n", "x:4: trailing blank"},
        {"Title: A\nKeyword: a\nFarbe: rot\n\nText\n", "x:3: unknown field Farbe"},
        {"Title: A\nKeyword: a\n\n", "x:3: the body is empty"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(HelpDocument::parseTopic(c.source, "x", errors).has_value()) << c.source;
        ASSERT_FALSE(errors.empty()) << c.source;
        // Later faults may follow from the first, so only the first message is compared.
        EXPECT_EQ(errors.front(), c.error);
    }

    std::vector<std::string> errors;
    auto doc = compileTopics({{"a", "Title: A\nKeyword: Wort\nSee-Also: Fehlt\n\nText\n"},
                              {"b", "Title: B\nKeyword: wort\n\nSiehe [[B]].\n"}},
                             errors);
    EXPECT_FALSE(doc.has_value());
    ASSERT_EQ(errors.size(), 4u);
    // "Wort" and "wort" clash here although byKeyword tells them apart, so keywords must differ by
    // more than case.
    EXPECT_EQ(errors[0], "b: keyword \"wort\" is also in a");
    // Checking goes on after a fault, so one run reports the duplicate, the contents page and both
    // links, in this order.
    EXPECT_EQ(errors[1], "exactly one topic must be marked \"Contents: yes\", found 0");
    EXPECT_EQ(errors[2], "a: link to missing topic \"Fehlt\"");
    EXPECT_EQ(errors[3], "b: links to itself");
}

TEST(HelpDocument, ADamagedHelpFileIsReportedNotThrown)
{
    std::vector<std::string> errors;
    // The item number does not fit a 32-bit int; reading must end in an error message and not in
    // an exception from the conversion.
    EXPECT_FALSE(readHelpFile("LDGHLP 1\n@@TOPIC a\n\n6666666666. \n", errors).has_value());
    EXPECT_FALSE(errors.empty());
}

TEST(HelpDocument, TheProgramsHelpFileHasEveryKeywordItsDialogsPass)
{
    std::vector<std::string> errors;
    auto doc = readHelpFile(builtHelpFile(), errors);
    ASSERT_TRUE(doc.has_value()) << (errors.empty() ? "" : errors.front());
    // The keywords are UTF-8 here, as in the help file, and must match to the letter because
    // byKeyword compares exactly.
    const char* keywords[] = {
        "Beleg erfassen", "Beleg \xC3\xA4ndern", "Einstellungen", "Anfangsbestand einsetzen",
        "Beleg suchen", "Konten bearbeiten", "Statistische Auswertung", "Druckoptionen",
        "Daten exportieren", "Daten importieren", "Offenen Posten erfassen", "Teilzahlung",
        "Offenen Posten suchen"};
    for (const char* k : keywords)
        EXPECT_NE(doc->byKeyword(k), nullptr) << k;
    ASSERT_NE(doc->contents(), nullptr);
    // Makes sure that the topic returned is the one marked as contents.
    EXPECT_TRUE(doc->contents()->contents);
}

TEST(HelpDocument, TheProgramsHelpNamesTheCancelButtonAsTheDialogsShowIt)
{
    const std::string file = builtHelpFile();
    // Without this check the search for "Abbrechen" would also succeed on a file that could not be
    // read.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find("Abbrechen"), std::string::npos);
    EXPECT_NE(file.find("Abbruch"), std::string::npos);
}
