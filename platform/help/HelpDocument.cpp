// Topic sources: a header of "Name: value" lines, a blank line, then blocks
// separated by blank lines. Inline markup: **bold**, [[Link]], \* \\ \[.
#include "platform/help/HelpDocument.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace ldg::help {
namespace {

// Reads one topic source line by line: read() checks the raw lines, hands the header lines to
// header() and the rest to body(). A bad line is noted through error() and reading goes on, so one
// run lists many problems; the topic is given out only if m_ok is still true at the end. The error
// list belongs to the caller and must outlive the reader.
class TopicReader {
public:
    TopicReader(const std::string& name, std::vector<std::string>& errors)
        : m_name(name), m_errors(errors)
    {
    }

    bool error(int line, const std::string& message)
    {
        m_errors.push_back(m_name + ":" + std::to_string(line) + ": " + message);
        m_ok = false;
        return false;
    }

    std::optional<Topic> read(std::string_view source)
    {
        // The splitting loop below relies on this test: with a line feed as the last byte, find()
        // has a hit for each line and end is never npos.
        if (source.empty() || source.back() != '\n') {
            error(1, "the file must end with one line feed");
            return std::nullopt;
        }
        std::vector<std::string> lines;
        std::size_t pos = 0;
        while (pos < source.size()) {
            std::size_t end = source.find('\n', pos);
            lines.emplace_back(source.substr(pos, end - pos));
            pos = end + 1;
        }
        // Blocks are told apart by empty lines, so a line holding only blanks would look empty to
        // an author but not to the parser. It is reported here. Line numbers in messages count
        // from 1, the index from 0.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.find('\r') != std::string::npos || l.find('\t') != std::string::npos)
                error(static_cast<int>(i + 1), "carriage return or tab");
            else if (!l.empty() && l.back() == ' ')
                error(static_cast<int>(i + 1), "trailing blank");
        }

        Topic topic;
        topic.name = m_name;
        std::size_t i = 0;
        int stage = 0; // 0 comments, 1 title, 2 keywords, 3 see-also, 4 contents
        // The header ends at the first empty line, and i stays there for body(). A source that
        // begins with an empty line has no header at all and gets both "no Title line" and "no
        // Keyword line".
        for (; i < lines.size() && !lines[i].empty(); ++i)
            header(lines[i], static_cast<int>(i + 1), topic, stage);
        if (topic.title.empty())
            error(1, "no Title line");
        if (topic.keywords.empty())
            error(1, "no Keyword line");
        body(lines, i, topic);
        if (topic.body.empty())
            error(static_cast<int>(lines.size()), "the body is empty");
        if (!m_ok)
            return std::nullopt;
        return topic;
    }

private:
    // Takes one header line. stage holds the rank of the last accepted field and only grows, which
    // fixes the order Title, Keyword, See-Also, Contents. A rejected line leaves both stage and
    // topic as they were.
    void header(const std::string& line, int number, Topic& topic, int& stage)
    {
        if (line.rfind("# ", 0) == 0) {
            if (stage > 0)
                error(number, "comment after the header fields");
            return;
        }
        std::size_t colon = line.find(": ");
        if (colon == std::string::npos) {
            error(number, "expected \"Name: value\"");
            return;
        }
        // Only the first ": " separates, so "Title: Print: setup" gives the value "Print: setup".
        std::string field = line.substr(0, colon);
        std::string value = line.substr(colon + 2);
        // Header values are plain text without markup. Titles must also be reachable by links,
        // whose target is copied unchanged up to the next "]]", so a title holding that mark could
        // not be named in a link.
        if (value.empty() || value.front() == ' ' ||
            value.find_first_of("\\") != std::string::npos || value.find("**") != std::string::npos ||
            value.find("[[") != std::string::npos || value.find("]]") != std::string::npos) {
            error(number, "bad value of " + field);
            return;
        }
        int want = field == "Title" ? 1 : field == "Keyword" ? 2 : field == "See-Also" ? 3
                                        : field == "Contents" ? 4 : 0;
        if (want == 0) {
            error(number, "unknown field " + field);
            return;
        }
        // Keyword and See-Also may repeat, Title and Contents may not. After a See-Also line
        // (stage 3) another See-Also passes, while a Keyword (2) is out of order. Leaving out a
        // field is no error here; read() checks for a missing title or keyword.
        if (want < stage || (want == stage && (want == 1 || want == 4))) {
            error(number, field + " out of order");
            return;
        }
        stage = want;
        if (want == 1)
            topic.title = value;
        else if (want == 2)
            topic.keywords.push_back(value);
        else if (want == 3)
            topic.seeAlso.push_back(value);
        else if (value == "yes")
            topic.contents = true;
        else
            error(number, "Contents takes only \"yes\"");
    }

    // Cuts the lines from i on into runs of non-empty lines and passes each to block() as the
    // half-open range [start, i). Several empty lines in a row count as one separator.
    void body(const std::vector<std::string>& lines, std::size_t i, Topic& topic)
    {
        while (i < lines.size()) {
            while (i < lines.size() && lines[i].empty())
                ++i;
            if (i >= lines.size())
                break;
            std::size_t start = i;
            while (i < lines.size() && !lines[i].empty())
                ++i;
            block(lines, start, i, topic);
        }
    }

    // True when the line starts with digits, a full stop and a blank, as in "12. Save": k stops at
    // 2, and l[2] and l[3] are tested. The bound k + 1 keeps both reads inside the line, so a bare
    // "1." is no item but ordinary text.
    static bool startsWithNumber(const std::string& l, int& number)
    {
        std::size_t k = 0;
        while (k < l.size() && l[k] >= '0' && l[k] <= '9')
            ++k;
        if (k == 0 || k + 1 >= l.size() || l[k] != '.' || l[k + 1] != ' ')
            return false;
        // A number too long for an int is no item of any list: it is
        // reported as a wrong item, never thrown out of the reader.
        if (std::from_chars(l.data(), l.data() + k, number).ec != std::errc())
            number = -1;
        return true;
    }

    // The first line alone decides the kind of block, and the other lines must then fit it. A list
    // directly after a paragraph line, without an empty line between them, therefore becomes part
    // of the paragraph. A block with errors is still added, but read() then drops the whole topic.
    void block(const std::vector<std::string>& lines, std::size_t from, std::size_t to, Topic& topic)
    {
        const std::string& first = lines[from];
        int line = static_cast<int>(from + 1);
        Block b;
        int number = 0;
        if (first.rfind("## ", 0) == 0) {
            b.kind = Block::Kind::Heading;
            if (to - from != 1)
                error(line, "a sub-heading has one line");
            // The heading text does not go through spans(): asterisks, brackets and backslashes
            // stay as written.
            b.lines.push_back({Span{Span::Kind::Text, first.substr(3)}});
        } else if (first.rfind("- ", 0) == 0) {
            b.kind = Block::Kind::Bullets;
            for (std::size_t k = from; k < to; ++k) {
                if (lines[k].rfind("- ", 0) != 0)
                    error(static_cast<int>(k + 1), "every line of a list starts with \"- \"");
                else
                    b.lines.push_back(spans(lines[k].substr(2), static_cast<int>(k + 1)));
            }
        } else if (first == ">" || first.rfind("> ", 0) == 0) {
            b.kind = Block::Kind::Message;
            for (std::size_t k = from; k < to; ++k) {
                // An empty message line is written as a bare ">", because "> " with nothing after
                // it is already reported as a trailing blank. It becomes an entry without spans,
                // which keeps the line's place in the message.
                if (lines[k] == ">")
                    b.lines.emplace_back();
                else if (lines[k].rfind("> ", 0) == 0)
                    b.lines.push_back(spans(lines[k].substr(2), static_cast<int>(k + 1)));
                else
                    error(static_cast<int>(k + 1), "every line of a message starts with \"> \"");
            }
        } else if (startsWithNumber(first, number)) {
            b.kind = Block::Kind::Numbers;
            if (number != 1)
                error(line, "a numbered list starts with 1.");
            for (std::size_t k = from; k < to; ++k) {
                int n = 0;
                // Items must count up from 1 without gaps. For the third line k - from + 1 is 3,
                // so it must start with "3. "; a list numbered 1, 2, 4 is reported at its third
                // line.
                std::string prefix = std::to_string(k - from + 1) + ". ";
                if (!startsWithNumber(lines[k], n) || n != static_cast<int>(k - from + 1))
                    error(static_cast<int>(k + 1), "expected item " + prefix);
                else
                    b.lines.push_back(spans(lines[k].substr(prefix.size()), static_cast<int>(k + 1)));
            }
        } else {
            b.kind = Block::Kind::Paragraph;
            // The lines are joined with one blank before the markup is read, so bold text or a
            // link may run over a line break in the source. Errors inside the paragraph carry the
            // number of its first line for that reason.
            std::string joined;
            for (std::size_t k = from; k < to; ++k)
                joined += (k == from ? "" : " ") + lines[k];
            b.lines.push_back(spans(joined, line));
        }
        topic.body.push_back(std::move(b));
    }

    // Splits text into spans: current collects characters until a mark begins or ends a span. "a
    // **b** c" gives Text "a ", Bold "b" and Text " c". The marks are ASCII and cannot occur
    // inside a multi-byte UTF-8 character, so going byte by byte splits no character.
    std::vector<Span> spans(const std::string& text, int line)
    {
        std::vector<Span> out;
        std::string current;
        // Drops empty plain text, such as that before a mark at the very start of a line. Clearing
        // current afterwards keeps the text out of the next span.
        auto flush = [&](Span::Kind kind) {
            if (!current.empty() || kind != Span::Kind::Text)
                out.push_back(Span{kind, current});
            current.clear();
        };
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '\\') {
                if (i + 1 < text.size() && (text[i + 1] == '*' || text[i + 1] == '\\' || text[i + 1] == '[')) {
                    current += text[i + 1];
                    i += 2;
                } else {
                    error(line, "unknown escape");
                    ++i;
                }
            } else if (text.compare(i, 2, "**") == 0) {
                std::size_t close = text.find("**", i + 2);
                std::string inner = close == std::string::npos ? "" : text.substr(i + 2, close - i - 2);
                // Without a usable end mark it is unclear where plain text resumes, so the rest of
                // the text is not scanned. The short result does no harm, since error() has
                // already ruled out the topic.
                if (close == std::string::npos || inner.empty() || inner.find("[[") != std::string::npos) {
                    error(line, "bold not closed, empty or holding a link");
                    return out;
                }
                flush(Span::Kind::Text);
                // The bold text was cut out in one piece and has not passed the escape branch
                // above, so its escapes are resolved separately.
                current = unescape(inner, line);
                flush(Span::Kind::Bold);
                i = close + 2;
            } else if (text[i] == '*') {
                // Reached only when no second asterisk follows, because the test for "**" comes
                // first. The order of these two branches matters.
                error(line, "a single * must be written \\*");
                ++i;
            } else if (text.compare(i, 2, "[[") == 0) {
                std::size_t close = text.find("]]", i + 2);
                if (close == std::string::npos || close == i + 2) {
                    error(line, "link not closed or empty");
                    return out;
                }
                flush(Span::Kind::Text);
                // The target is taken without resolving escapes, because it must equal a title
                // byte for byte and titles hold no backslash.
                current = text.substr(i + 2, close - i - 2);
                flush(Span::Kind::Link);
                i = close + 2;
            } else {
                current += text[i++];
            }
        }
        flush(Span::Kind::Text);
        return out;
    }

    // Resolves the same three escapes as spans() does; both places must change together if another
    // one is added.
    std::string unescape(const std::string& text, int line)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() &&
                (text[i + 1] == '*' || text[i + 1] == '\\' || text[i + 1] == '['))
                out += text[++i];
            else if (text[i] == '\\')
                error(line, "unknown escape");
            else
                out += text[i];
        }
        return out;
    }

    std::string m_name;
    std::vector<std::string>& m_errors;
    bool m_ok = true;
};

std::string foldCase(const std::string& text)
{
    // ASCII and the German umlauts in UTF-8, enough for search and the
    // keyword rule.
    std::string out;
    // The bytes C3 80 to C3 9E are the capitals from À to Þ, and their small letters lie 32
    // higher: Ä is C3 84 and becomes C3 A4, ä. The sign × (C3 97) lies in that range but is no
    // letter, and ß (C3 9F) lies just outside it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < text.size()) {
            auto d = static_cast<unsigned char>(text[i + 1]);
            out += static_cast<char>(c);
            out += static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 32 : d);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

std::string plainText(const std::vector<Span>& spans)
{
    std::string out;
    for (const auto& s : spans)
        out += s.text;
    return out;
}

std::optional<Topic> HelpDocument::parseTopic(std::string_view source, const std::string& name,
                                              std::vector<std::string>& errors)
{
    // A new reader for each call starts with m_ok set, so errors that other topics left in the
    // list do not make this one fail.
    TopicReader reader(name, errors);
    return reader.read(source);
}

// Runs in two passes, because links may point to topics that come later: all titles are collected
// first, then each link is looked up.
void HelpDocument::check(std::vector<std::string>& errors) const
{
    std::set<std::string> titles;
    std::map<std::string, std::string> keywords; // folded -> topic
    int contentsCount = 0;
    for (const auto& t : m_topics) {
        if (!titles.insert(t.title).second)
            errors.push_back(t.name + ": title \"" + t.title + "\" is used twice");
        for (const auto& k : t.keywords) {
            // emplace keeps the first entry, so the message names the topic that already has the
            // keyword. Keywords are compared folded: "Print" and "print" clash, even within one
            // topic.
            auto [it, inserted] = keywords.emplace(foldCase(k), t.name);
            if (!inserted)
                errors.push_back(t.name + ": keyword \"" + k + "\" is also in " + it->second);
        }
        contentsCount += t.contents ? 1 : 0;
    }
    if (contentsCount != 1)
        errors.push_back("exactly one topic must be marked \"Contents: yes\", found " +
                         std::to_string(contentsCount));
    for (const auto& t : m_topics) {
        auto checkTarget = [&](const std::string& title) {
            if (!titles.count(title))
                errors.push_back(t.name + ": link to missing topic \"" + title + "\"");
            else if (title == t.title)
                errors.push_back(t.name + ": links to itself");
        };
        for (const auto& s : t.seeAlso)
            checkTarget(s);
        for (const auto& b : t.body) {
            for (const auto& line : b.lines) {
                for (const auto& span : line) {
                    if (span.kind == Span::Kind::Link)
                        checkTarget(span.text);
                }
            }
        }
    }
}

// The fallback to the first topic matters only for documents that did not pass check(). The
// pointer given out, like those of the other lookups, points into m_topics, and a later add() may
// invalidate it.
const Topic* HelpDocument::contents() const
{
    for (const auto& t : m_topics) {
        if (t.contents)
            return &t;
    }
    return m_topics.empty() ? nullptr : &m_topics.front();
}

// Compares exactly, including case, unlike the folded comparison in check() and search().
const Topic* HelpDocument::byKeyword(const std::string& keyword) const
{
    for (const auto& t : m_topics) {
        if (std::find(t.keywords.begin(), t.keywords.end(), keyword) != t.keywords.end())
            return &t;
    }
    return nullptr;
}

const Topic* HelpDocument::byTitle(const std::string& title) const
{
    for (const auto& t : m_topics) {
        if (t.title == title)
            return &t;
    }
    return nullptr;
}

// A topic is a hit when each wanted word occurs somewhere in it, also as part of a longer word:
// "print" finds "Printer". Words are separated by blanks only, and their order does not matter.
std::vector<const Topic*> HelpDocument::search(const std::string& words) const
{
    std::vector<std::string> wanted;
    std::string folded = foldCase(words);
    std::size_t pos = 0;
    while (pos < folded.size()) {
        std::size_t end = folded.find(' ', pos);
        if (end == std::string::npos)
            end = folded.size();
        if (end > pos)
            wanted.push_back(folded.substr(pos, end - pos));
        pos = end + 1;
    }
    std::vector<const Topic*> hits;
    // Without this return all_of over no words would be true, and a blank query would list every
    // topic.
    if (wanted.empty())
        return hits;
    for (const auto& t : m_topics) {
        // The line feeds between the parts stop a word from matching across the end of one and the
        // start of the next. See-also titles are not searched.
        std::string all = t.title;
        for (const auto& k : t.keywords)
            all += "\n" + k;
        for (const auto& b : t.body) {
            for (const auto& line : b.lines)
                all += "\n" + plainText(line);
        }
        all = foldCase(all);
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&](const std::string& w) { return all.find(w) != std::string::npos; }))
            hits.push_back(&t);
    }
    return hits;
}

std::vector<std::pair<std::string, const Topic*>> HelpDocument::keywordIndex() const
{
    std::vector<std::pair<std::string, const Topic*>> index;
    for (const auto& t : m_topics) {
        for (const auto& k : t.keywords)
            index.emplace_back(k, &t);
    }
    // The order is that of the folded bytes. An umlaut starts with C3, above any ASCII letter, so
    // "Übertrag" comes after "Zahlung".
    std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
        return foldCase(a.first) < foldCase(b.first);
    });
    return index;
}

} // namespace ldg::help
