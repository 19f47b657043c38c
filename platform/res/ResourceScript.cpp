// Parser and writer of resource scripts. One statement per line; blocks end
// with END. Words, numbers and quoted strings with \n \t \" \\ escapes.
#include "platform/res/ResourceScript.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace ldg::res {
namespace {

// Reads a resource script into a ResourceSet and writes a set back as a script. Text is first cut
// into lines of tokens; the parser then takes one top-level statement at a time, and a statement
// with a block consumes lines up to its END. Errors are collected with file name and line number
// while parsing goes on, so one run can report several. Included files are read by a nested parser
// into the same set. Pictures, whether inline or from a file, pass through parsePixelFile.
struct Token {
    std::string text;
    // Tells the string "END" from the keyword END, and "12" from the number 12.
    bool quoted = false;
};

struct Line {
    // Counted from 1 in the source text, blank and comment lines included, for error messages.
    int number = 0;
    std::vector<Token> tokens;
};

// Splits the text into lines of tokens; comments ("#" or "//" outside a
// string) run to the end of the line.
std::vector<Line> tokenize(std::string_view text, const std::string& name,
                           std::vector<std::string>& errors)
{
    std::vector<Line> lines;
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        // Lines are cut before quotes are looked at, so a string cannot span two lines; a line
        // break inside one has to be written as \n.
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        Line line{number, {}};
        std::size_t i = 0;
        while (i < raw.size()) {
            char c = raw[i];
            // Commas and bars separate like blanks do, so A | B and A, B both give two tokens.
            if (c == ' ' || c == '\t' || c == '\r' || c == '|' || c == ',') {
                ++i;
            } else if (c == '#' || (c == '/' && i + 1 < raw.size() && raw[i + 1] == '/')) {
                break;
            } else if (c == '"') {
                Token t{{}, true};
                ++i;
                bool closed = false;
                while (i < raw.size()) {
                    char d = raw[i++];
                    if (d == '"') {
                        closed = true;
                        break;
                    }
                    // Only n and t are translated; another escaped character stands for itself,
                    // which covers \" and \\. A backslash that ends the line is kept as it is.
                    if (d == '\\' && i < raw.size()) {
                        char e = raw[i++];
                        t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    } else {
                        t.text += d;
                    }
                }
                // The token is kept even when unterminated, so the statement still has its value
                // and does not raise a second error about a missing one.
                if (!closed)
                    errors.push_back(name + ":" + std::to_string(number) + ": unterminated string");
                line.tokens.push_back(std::move(t));
            } else {
                Token t;
                while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r' &&
                       raw[i] != '"' && raw[i] != '|' && raw[i] != ',')
                    t.text += raw[i++];
                line.tokens.push_back(std::move(t));
            }
        }
        // Lines without tokens are dropped, so a parser may read tokens[0] of a line without
        // checking.
        if (!line.tokens.empty())
            lines.push_back(std::move(line));
        if (end == text.size())
            break;
    }
    return lines;
}

// Walks the token lines with m_pos as the one shared cursor: run() and block() both advance it, so
// a statement that reads its block leaves the cursor after END. Results go into the caller's set
// and messages into the caller's list, both held by reference, so they must outlive the parser.
class Parser {
public:
    Parser(const std::string& name, std::vector<std::string>& errors, const FileLoader& loader,
           ResourceSet& set)
        : m_name(name), m_errors(errors), m_loader(loader), m_set(set)
    {
    }

    void run(std::string_view text)
    {
        m_lines = tokenize(text, m_name, m_errors);
        // m_lines is not changed after this point, so the Line references passed down stay valid
        // while the cursor moves on.
        while (m_pos < m_lines.size())
            topLevel(m_lines[m_pos++]);
    }

private:
    void error(const Line& line, const std::string& message)
    {
        m_errors.push_back(m_name + ":" + std::to_string(line.number) + ": " + message);
    }

    // Accepts an optional minus and then digits only: -1 passes, while a lone minus, +5, 0x10 and
    // a quoted "5" do not.
    static bool isNumber(const Token& t)
    {
        if (t.quoted || t.text.empty())
            return false;
        std::size_t i = t.text[0] == '-' ? 1 : 0;
        if (i == t.text.size())
            return false;
        for (; i < t.text.size(); ++i) {
            if (t.text[i] < '0' || t.text[i] > '9')
                return false;
        }
        return true;
    }

    // Checks the shape of a statement: 'n' number, 's' string, 'w' word.
    bool expect(const Line& line, const char* shape, std::size_t minCount)
    {
        // shape[0] describes tokens[1], while minCount includes the statement word. ITEM 5 "Open"
        // GRAYED fits shape "ns" with a minimum of 3; the fourth token lies beyond the shape and
        // is left to the caller. A '?' accepts either a word or a string. On failure the error is
        // already recorded, so callers just skip the statement.
        const auto& t = line.tokens;
        if (t.size() < minCount) {
            error(line, "too few values for " + t[0].text);
            return false;
        }
        // Stops at the end of the shape or of the line, whichever comes first.
        for (std::size_t i = 1; shape[i - 1] && i < t.size(); ++i) {
            char want = shape[i - 1];
            bool ok = want == '?' ||
                      (want == 'n' ? isNumber(t[i]) : want == 's' ? t[i].quoted : !t[i].quoted);
            if (!ok) {
                error(line, "value " + std::to_string(i) + " of " + t[0].text + " should be " +
                                (want == 'n' ? "a number" : want == 's' ? "a string" : "a word"));
                return false;
            }
        }
        return true;
    }

    static int num(const Token& t) { return std::atoi(t.text.c_str()); }

    bool atEnd(const Line& line) { return line.tokens[0].text == "END" && !line.tokens[0].quoted; }

    // Runs `body` for each line of a block until its END.
    template <typename Body>
    void block(const Line& opener, Body body)
    {
        // The body may open a nested block, which moves the same cursor past its own END. Each END
        // therefore closes the innermost open block.
        while (m_pos < m_lines.size()) {
            const Line& line = m_lines[m_pos++];
            if (atEnd(line))
                return;
            body(line);
        }
        // Blamed on the line that opened the block, as the end of the file says little. If a
        // nested block runs into the end of the file, each enclosing block reports its own missing
        // END too.
        error(opener, "missing END");
    }

    template <typename Map>
    bool unique(const Line& line, const Map& map, int id, const char* what)
    {
        // Ids are unique per kind, not overall: a menu and a dialog may both be 100. The first
        // definition stays and the later one is dropped.
        if (map.count(id)) {
            error(line, std::string("duplicate ") + what + " " + std::to_string(id));
            return false;
        }
        return true;
    }

    void topLevel(const Line& line)
    {
        const std::string& word = line.tokens[0].text;
        // Keywords are compared exactly, in capitals.
        if (word == "STRINGTABLE")
            stringTable(line);
        else if (word == "MENU")
            menu(line);
        else if (word == "ACCELERATORS")
            accelerators(line);
        else if (word == "DIALOG")
            dialog(line);
        else if (word == "BITMAP" || word == "ICON")
            picture(line, word == "BITMAP" ? m_set.bitmaps : m_set.icons);
        else if (word == "INCLUDE")
            include(line);
        else
            error(line, "unknown statement " + word);
    }

    void stringTable(const Line& opener)
    {
        block(opener, [&](const Line& line) {
            // An entry has no leading keyword; its number is the first token. A bad entry is
            // reported and skipped, and the block goes on with the next. Several STRINGTABLE
            // blocks add to the same map, so a repeated id is caught across them.
            if (line.tokens.size() != 2 || !isNumber(line.tokens[0]) || !line.tokens[1].quoted) {
                error(line, "expected: number \"text\"");
                return;
            }
            int id = num(line.tokens[0]);
            if (unique(line, m_set.strings, id, "string"))
                m_set.strings[id] = line.tokens[1].text;
        });
    }

    // Reads the items of one menu level until its END and calls itself for each popup, so nesting
    // can go as deep as the script does.
    void menuItems(const Line& opener, std::vector<MenuItemTemplate>& items)
    {
        block(opener, [&](const Line& line) {
            const std::string& word = line.tokens[0].text;
            MenuItemTemplate item;
            if (word == "SEPARATOR") {
                item.kind = MenuItemTemplate::Kind::Separator;
            } else if (word == "POPUP" && expect(line, "s", 2)) {
                item.kind = MenuItemTemplate::Kind::Popup;
                item.text = line.tokens[1].text;
                flags(line, 2, item);
                // The popup's children are read in full before the popup itself is appended below,
                // so it lands in the list complete and in script order.
                menuItems(line, item.children);
            } else if (word == "ITEM" && expect(line, "ns", 3)) {
                item.id = num(line.tokens[1]);
                item.text = line.tokens[2].text;
                flags(line, 3, item);
            } else {
                // A POPUP or ITEM gets here when expect() refused it and has reported why, so only
                // other words need a message.
                if (word != "POPUP" && word != "ITEM")
                    error(line, "expected ITEM, POPUP, SEPARATOR or END");
                return;
            }
            items.push_back(std::move(item));
        });
    }

    // Reads the words from index `from` on. An unknown flag is reported, but the item keeps its
    // other flags and stays in the menu.
    void flags(const Line& line, std::size_t from, MenuItemTemplate& item)
    {
        for (std::size_t i = from; i < line.tokens.size(); ++i) {
            if (line.tokens[i].text == "GRAYED")
                item.grayed = true;
            else if (line.tokens[i].text == "CHECKED")
                item.checked = true;
            else
                error(line, "unknown menu flag " + line.tokens[i].text);
        }
    }

    void menu(const Line& opener)
    {
        if (!expect(opener, "n", 2))
            return;
        MenuTemplate menu;
        menu.id = num(opener.tokens[1]);
        // The block is read before the id is checked for a duplicate; otherwise the items of a
        // refused menu would be taken for top-level statements.
        menuItems(opener, menu.items);
        if (unique(opener, m_set.menus, menu.id, "menu"))
            m_set.menus[menu.id] = std::move(menu);
    }

    void accelerators(const Line& opener)
    {
        if (!expect(opener, "n", 2))
            return;
        AcceleratorTableTemplate table;
        table.id = num(opener.tokens[1]);
        block(opener, [&](const Line& line) {
            // The key may be a bare word or a string, hence '?', but the command must be a number:
            // KEY "A" 101 CONTROL gives key A, command 101 with control set.
            if (line.tokens[0].text != "KEY" || !expect(line, "?n", 3)) {
                if (line.tokens[0].text != "KEY")
                    error(line, "expected KEY or END");
                return;
            }
            AcceleratorTemplate entry;
            entry.key = line.tokens[1].text;
            entry.command = num(line.tokens[2]);
            for (std::size_t i = 3; i < line.tokens.size(); ++i) {
                const std::string& m = line.tokens[i].text;
                if (m == "SHIFT")
                    entry.shift = true;
                else if (m == "CONTROL")
                    entry.control = true;
                else if (m == "ALT")
                    entry.alt = true;
                else
                    error(line, "unknown key modifier " + m);
            }
            table.entries.push_back(entry);
        });
        if (unique(opener, m_set.accelerators, table.id, "accelerator table"))
            m_set.accelerators[table.id] = std::move(table);
    }

    void dialog(const Line& opener)
    {
        // The line holds id, x, y, width and height after the keyword; the minimum of 6 counts the
        // keyword.
        if (!expect(opener, "nnnnn", 6))
            return;
        DialogTemplate d;
        d.id = num(opener.tokens[1]);
        d.x = num(opener.tokens[2]);
        d.y = num(opener.tokens[3]);
        d.width = num(opener.tokens[4]);
        d.height = num(opener.tokens[5]);
        // Control ids seen so far in this dialog; other dialogs may use the same ones.
        std::set<int> ids;
        block(opener, [&](const Line& line) {
            const std::string& word = line.tokens[0].text;
            if (word == "CAPTION" && expect(line, "s", 2)) {
                d.caption = line.tokens[1].text;
            } else if (word == "CLASS" && expect(line, "s", 2)) {
                d.className = line.tokens[1].text;
            } else if (word == "FONT" && expect(line, "ns", 3)) {
                d.fontSize = num(line.tokens[1]);
                d.fontName = line.tokens[2].text;
            } else if (word == "STYLE") {
                // Style words are kept as text and not checked here. Several STYLE lines add up,
                // whereas a repeated CAPTION, CLASS or FONT replaces the earlier one.
                for (std::size_t i = 1; i < line.tokens.size(); ++i)
                    d.styles.push_back(line.tokens[i].text);
            } else if (word == "CONTROL" && expect(line, "nssnnnn", 8)) {
                ControlTemplate c;
                c.id = num(line.tokens[1]);
                c.className = line.tokens[2].text;
                c.text = line.tokens[3].text;
                c.x = num(line.tokens[4]);
                c.y = num(line.tokens[5]);
                c.width = num(line.tokens[6]);
                c.height = num(line.tokens[7]);
                for (std::size_t i = 8; i < line.tokens.size(); ++i)
                    c.styles.push_back(line.tokens[i].text);
                // An id of -1 may be shared by any number of controls. Another repeated id is
                // reported, yet the control is still added.
                if (c.id != -1 && !ids.insert(c.id).second)
                    error(line, "duplicate control id " + std::to_string(c.id));
                d.controls.push_back(std::move(c));
            } else if (word != "CAPTION" && word != "CLASS" && word != "FONT" && word != "CONTROL") {
                error(line, "expected CAPTION, CLASS, FONT, STYLE, CONTROL or END");
            }
        });
        if (unique(opener, m_set.dialogs, d.id, "dialog"))
            m_set.dialogs[d.id] = std::move(d);
    }

    void picture(const Line& line, std::map<int, PixelImage>& target)
    {
        // Only the id is checked here; the third token decides which of the two forms follows.
        if (!expect(line, "n", 3))
            return;
        int id = num(line.tokens[1]);
        std::optional<PixelImage> image;
        std::string problem;
        // The unquoted word PIXELS announces inline data, while a quoted "PIXELS" is a file name.
        if (line.tokens[2].text == "PIXELS" && !line.tokens[2].quoted) {
            if (!expect(line, "nwnns", 6))
                return;
            // Rebuilds the text form of a picture file so that both forms get the same checks.
            // BITMAP 5 PIXELS 4 2 "01234567" becomes the lines "4 2", "0123" and "4567". A digit
            // too many makes a third row, which parsePixelFile refuses.
            std::string text = line.tokens[3].text + " " + line.tokens[4].text + "\n";
            const std::string& hex = line.tokens[5].text;
            int width = num(line.tokens[3]);
            // A width of 0 would never advance the loop. Such sizes skip it and are refused by
            // parsePixelFile.
            for (std::size_t i = 0; width > 0 && i < hex.size(); i += static_cast<std::size_t>(width))
                text += hex.substr(i, static_cast<std::size_t>(width)) + "\n";
            image = parsePixelFile(text, problem);
        } else if (line.tokens[2].quoted) {
            // Without a loader, a file counts as unreadable.
            auto content = m_loader ? m_loader(line.tokens[2].text) : std::nullopt;
            if (!content) {
                error(line, "cannot read " + line.tokens[2].text);
                return;
            }
            image = parsePixelFile(*content, problem);
        } else {
            error(line, "expected \"file\" or PIXELS");
            return;
        }
        if (!image) {
            error(line, problem);
            return;
        }
        // The map was chosen by the caller, so bitmaps and icons are numbered separately.
        if (unique(line, target, id, line.tokens[0].text == "BITMAP" ? "bitmap" : "icon"))
            target[id] = std::move(*image);
    }

    void include(const Line& line)
    {
        if (!expect(line, "s", 2))
            return;
        const std::string& file = line.tokens[1].text;
        auto content = m_loader ? m_loader(file) : std::nullopt;
        if (!content) {
            error(line, "cannot read " + file);
            return;
        }
        // The nested parser has its own lines and cursor, so this one resumes right after the
        // INCLUDE. It also has its own name, so errors cite the included file. Sharing the set
        // lets ids that clash between files be found.
        Parser inner(file, m_errors, m_loader, m_set);
        inner.run(*content);
    }

    std::string m_name;
    std::vector<std::string>& m_errors;
    const FileLoader& m_loader;
    ResourceSet& m_set;
    std::vector<Line> m_lines;
    std::size_t m_pos = 0;
};

// Undoes what tokenize does to a string: the escapes written here read back as the same
// characters. A raw line break would cut the statement in two.
std::string quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

void writeItems(std::string& out, const std::vector<MenuItemTemplate>& items, int depth)
{
    // Two blanks per level, for readers only; tokenize skips them.
    std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    for (const auto& item : items) {
        std::string flags = std::string(item.grayed ? " GRAYED" : "") + (item.checked ? " CHECKED" : "");
        switch (item.kind) {
        case MenuItemTemplate::Kind::Separator:
            out += indent + "SEPARATOR\n";
            break;
        case MenuItemTemplate::Kind::Item:
            out += indent + "ITEM " + std::to_string(item.id) + " " + quote(item.text) + flags + "\n";
            break;
        case MenuItemTemplate::Kind::Popup:
            out += indent + "POPUP " + quote(item.text) + flags + "\n";
            // The children go between the POPUP line and its END, one level deeper, as menuItems
            // expects them.
            writeItems(out, item.children, depth + 1);
            out += indent + "END\n";
            break;
        }
    }
}

void writePicture(std::string& out, const char* kind, int id, const PixelImage& image)
{
    // One hexadecimal digit per pixel, so only the low four bits are written: 12 becomes C. The
    // rows run on without a break, and the parser cuts them apart again by the width.
    static const char hex[] = "0123456789ABCDEF";
    out += std::string(kind) + " " + std::to_string(id) + " PIXELS " + std::to_string(image.width) +
           " " + std::to_string(image.height) + " \"";
    for (uint8_t p : image.pixels)
        out += hex[p & 0x0F];
    out += "\"\n";
}

} // namespace

// Returns whatever could be read, even after errors, so the caller has to look at the error list
// to know whether the set is complete. The name appears only in messages; the loader serves
// INCLUDE and picture files.
ResourceSet parseResourceScript(std::string_view text, const std::string& name,
                                std::vector<std::string>& errors, const FileLoader& loader)
{
    ResourceSet set;
    Parser parser(name, errors, loader, set);
    parser.run(text);
    return set;
}

// Writes the kinds in a fixed order and, within each, by ascending id, as the maps are sorted. The
// order and comments of a script that was read are not kept, and included content is written out
// in place instead of as INCLUDE.
std::string writeResourceScript(const ResourceSet& set)
{
    std::string out;
    // An empty string table is left out altogether.
    if (!set.strings.empty()) {
        out += "STRINGTABLE\n";
        for (const auto& [id, text] : set.strings)
            out += "  " + std::to_string(id) + " " + quote(text) + "\n";
        out += "END\n";
    }
    for (const auto& [id, menu] : set.menus) {
        out += "MENU " + std::to_string(id) + "\n";
        writeItems(out, menu.items, 1);
        out += "END\n";
    }
    for (const auto& [id, table] : set.accelerators) {
        out += "ACCELERATORS " + std::to_string(id) + "\n";
        for (const auto& e : table.entries) {
            out += "  KEY " + e.key + " " + std::to_string(e.command) + (e.shift ? " SHIFT" : "") +
                   (e.control ? " CONTROL" : "") + (e.alt ? " ALT" : "") + "\n";
        }
        out += "END\n";
    }
    for (const auto& [id, d] : set.dialogs) {
        out += "DIALOG " + std::to_string(id) + " " + std::to_string(d.x) + " " + std::to_string(d.y) +
               " " + std::to_string(d.width) + " " + std::to_string(d.height) + "\n";
        out += "  CAPTION " + quote(d.caption) + "\n";
        out += "  CLASS " + quote(d.className) + "\n";
        out += "  FONT " + std::to_string(d.fontSize) + " " + quote(d.fontName) + "\n";
        // STYLE is written only when there are styles, and reading a dialog without that line
        // gives the same empty list.
        if (!d.styles.empty()) {
            out += "  STYLE";
            for (const auto& s : d.styles)
                out += " " + s;
            out += "\n";
        }
        for (const auto& c : d.controls) {
            out += "  CONTROL " + std::to_string(c.id) + " " + quote(c.className) + " " +
                   quote(c.text) + " " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                   std::to_string(c.width) + " " + std::to_string(c.height);
            for (const auto& s : c.styles)
                out += " " + s;
            out += "\n";
        }
        out += "END\n";
    }
    for (const auto& [id, image] : set.bitmaps)
        writePicture(out, "BITMAP", id, image);
    for (const auto& [id, image] : set.icons)
        writePicture(out, "ICON", id, image);
    return out;
}

// Expects a line with width and height, then one line per pixel row with one hexadecimal digit per
// pixel. "2 2", "0F", "a1" gives the pixels 0, 15, 10, 1, row after row. On failure it returns
// nothing and sets the error; on success the error is left alone.
std::optional<PixelImage> parsePixelFile(std::string_view text, std::string& error)
{
    std::vector<std::string> rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(pos, end - pos));
        pos = end + 1;
        // Trailing carriage returns and blanks would otherwise count as pixels and make the row
        // too long.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        // Blank lines and lines starting with # are dropped before rows are counted, so they may
        // stand anywhere, even above the size.
        if (line.empty() || line[0] == '#')
            continue;
        rows.push_back(line);
    }
    if (rows.empty()) {
        error = "picture without size";
        return std::nullopt;
    }
    PixelImage image;
    // The limit of 4096 per side also keeps width times height, at most 16777216, within an int
    // for the reserve below.
    if (std::sscanf(rows[0].c_str(), "%d %d", &image.width, &image.height) != 2 ||
        image.width <= 0 || image.height <= 0 || image.width > 4096 || image.height > 4096) {
        error = "bad picture size: " + rows[0];
        return std::nullopt;
    }
    // The first entry is the size line, so the pixel rows number one less.
    if (rows.size() - 1 != static_cast<std::size_t>(image.height)) {
        error = "picture has " + std::to_string(rows.size() - 1) + " rows, expected " +
                std::to_string(image.height);
        return std::nullopt;
    }
    image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() != static_cast<std::size_t>(image.width)) {
            // Row numbers in messages count pixel rows from 1, not lines of the file.
            error = "picture row " + std::to_string(r) + " has " + std::to_string(rows[r].size()) +
                    " pixels, expected " + std::to_string(image.width);
            return std::nullopt;
        }
        for (char c : rows[r]) {
            // Both letter cases are accepted: 7 gives 7, C and c give 12. Anything else becomes -1
            // and is refused.
            int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (v < 0) {
                error = std::string("bad pixel '") + c + "' in row " + std::to_string(r);
                return std::nullopt;
            }
            image.pixels.push_back(static_cast<uint8_t>(v));
        }
    }
    return image;
}

} // namespace ldg::res
