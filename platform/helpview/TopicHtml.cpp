// Help topics as rich text.
#include "platform/helpview/TopicHtml.h"

namespace ldg::help {

namespace {

// Turns a parsed help topic into an HTML string and translates between topic titles and link
// addresses. topicHtml walks the blocks in order and hands each to a helper by kind; the text of
// every block ends up in spansHtml, which escapes it or makes a link of it. topicLink and
// titleOfLink are inverses that share this prefix, so a change to the encoding has to be made in
// both. Nothing is kept between calls.
constexpr const char* kScheme = "topic:";

// Works in one pass over the input, so an ampersand it has just written is never escaped again:
// R&D becomes R&amp;D. UTF-8 sequences pass unchanged, since none of their bytes equals one of the
// four characters.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The address needs no escaping because topicLink leaves only unreserved characters and percent
// codes after the prefix; the visible title does need it.
std::string link(const std::string& title)
{
    return "<a href=\"" + topicLink(title) + "\">" + escaped(title) + "</a>";
}

std::string spansHtml(const std::vector<Span>& spans)
{
    std::string out;
    for (const Span& s : spans) {
        switch (s.kind) {
        case Span::Kind::Text: out += escaped(s.text); break;
        case Span::Kind::Bold: out += "<b>" + escaped(s.text) + "</b>"; break;
        case Span::Kind::Link: out += link(s.text); break;
        }
    }
    return out;
}

// Headings and paragraphs use the first line only. The check matters because front() on an empty
// vector is undefined.
std::string firstLineHtml(const Block& block)
{
    return block.lines.empty() ? std::string() : spansHtml(block.lines.front());
}

// The tag is the bare element name, used for both the opening and the closing tag; each line of
// the block becomes one item.
std::string listHtml(const Block& block, const char* tag)
{
    std::string out = std::string("<") + tag + ">";
    for (const auto& line : block.lines)
        out += "<li>" + spansHtml(line) + "</li>";
    return out + "</" + tag + ">";
}

std::string messageHtml(const Block& block)
{
    // A framed box: the exact lines of a message as the program shows it.
    std::string out = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\" "
                      "style=\"border-style: solid; border-color: #808080; background-color: #f4f4f4;\">"
                      "<tr><td>";
    bool first = true;
    for (const auto& line : block.lines) {
        // Breaks go between lines only, so three lines get two breaks and none trails.
        if (!first)
            out += "<br/>";
        first = false;
        out += spansHtml(line);
    }
    return out + "</td></tr></table>";
}

// Returns -1 for anything but a hex digit, which titleOfLink uses to recognise a broken percent
// code.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string topicLink(const std::string& title)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out = kScheme;
    for (char c : title) {
        // Without the unsigned type, bytes from 0x80 up could be negative and index outside the
        // hex table below.
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            // High half first: ü is the bytes C3 BC, so "Zurück" becomes "topic:Zur%C3%BCck".
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

std::optional<std::string> titleOfLink(const std::string& href)
{
    const std::string scheme = kScheme;
    // An address shorter than the prefix simply compares unequal.
    if (href.compare(0, scheme.size(), scheme) != 0)
        return std::nullopt;
    std::string out;
    for (std::size_t i = scheme.size(); i < href.size(); ++i) {
        // A percent sign without two hex digits after it is kept as it stands, so "topic:50%"
        // gives "50%".
        if (href[i] == '%' && i + 2 < href.size() && hexValue(href[i + 1]) >= 0 && hexValue(href[i + 2]) >= 0) {
            // For %C3 this is 12 * 16 + 3 = 195, the first byte of ü. The loop's own increment
            // then steps over the third character.
            out += static_cast<char>(hexValue(href[i + 1]) * 16 + hexValue(href[i + 2]));
            i += 2;
        } else {
            out += href[i];
        }
    }
    return out;
}

std::string topicHtml(const Topic& topic)
{
    std::string out = "<html><body><h1>" + escaped(topic.title) + "</h1>";
    for (const Block& block : topic.body) {
        switch (block.kind) {
        case Block::Kind::Heading: out += "<h2>" + firstLineHtml(block) + "</h2>"; break;
        case Block::Kind::Paragraph: out += "<p>" + firstLineHtml(block) + "</p>"; break;
        case Block::Kind::Bullets: out += listHtml(block, "ul"); break;
        case Block::Kind::Numbers: out += listHtml(block, "ol"); break;
        case Block::Kind::Message: out += messageHtml(block); break;
        }
    }
    if (!topic.seeAlso.empty()) {
        out += "<p><b>Siehe auch:</b></p><ul>";
        for (const std::string& title : topic.seeAlso)
            out += "<li>" + link(title) + "</li>";
        out += "</ul>";
    }
    return out + "</body></html>";
}

} // namespace ldg::help
