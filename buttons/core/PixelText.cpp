// PixelText: parser of the .pix picture text.
#include "buttons/core/PixelText.h"

#include <charconv>

namespace ldg::btn {

namespace {

// Parses picture text line by line into palette indices, one byte per pixel. readPixelText() cuts
// off each line and skips blanks and comments; the first line left goes to readHeader(), the later
// ones to readRow(). The header must come first, since its width and height are what the rows are
// checked against. The pixel vector doubles as the row counter, and the first error ends the parse
// through fail().
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Dropping '\r' here lets text with CRLF line ends parse like text with plain LF.
std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    return s;
}

// Reads one decimal number from the front of `s` and drops it.
bool takeNumber(std::string_view& s, int& value) {
    // std::from_chars does not skip leading blanks, so they go first.
    s = trimLeft(s);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Overflow also lands here, as from_chars reports it in ec. A minus sign is accepted, so "-3"
    // passes and is left to the range check in readHeader().
    if (ec != std::errc() || end == s.data()) {
        return false;
    }
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return true;
}

// Returns false so that callers can report and leave in one statement.
bool fail(std::string& error, int lineNumber, const std::string& reason) {
    error = "line " + std::to_string(lineNumber) + ": " + reason;
    return false;
}

bool readHeader(std::string_view line, int lineNumber, PixelPicture& picture,
                std::string& error) {
    int width = 0;
    int height = 0;
    // The operands run left to right, each taking its number off the line. "16 16" leaves nothing
    // and passes; "16x16" fails at the second number and "16 16 4" on the rest.
    if (!takeNumber(line, width) || !takeNumber(line, height) || !trimLeft(line).empty()) {
        return fail(error, lineNumber, "expected \"width height\"");
    }
    // Checked before the multiplication below, which is then at most 256 * 256 = 65536.
    if (width < 1 || height < 1 || width > kMaxPixelTextSide || height > kMaxPixelTextSide) {
        return fail(error, lineNumber, "size out of range");
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.clear();
    picture.pixels.reserve(static_cast<std::size_t>(width * height));
    return true;
}

bool readRow(std::string_view line, int lineNumber, PixelPicture& picture, std::string& error) {
    // A full vector means that all rows are in, so one more content line is an error.
    if (static_cast<int>(picture.pixels.size()) == picture.width * picture.height) {
        return fail(error, lineNumber, "more rows than the height");
    }
    // The exact length keeps the vector at whole rows, on which the row count at the end relies.
    if (static_cast<int>(line.size()) != picture.width) {
        return fail(error, lineNumber,
                    "row has " + std::to_string(line.size()) + " pixels, expected " +
                        std::to_string(picture.width));
    }
    for (char c : line) {
        const int value = hexValue(c);
        if (value < 0) {
            return fail(error, lineNumber, std::string("not a colour digit: '") + c + "'");
        }
        picture.pixels.push_back(static_cast<std::uint8_t>(value));
    }
    return true;
}

} // namespace

bool readPixelText(std::string_view text, PixelPicture& picture, std::string& error) {
    picture = PixelPicture{};
    bool haveHeader = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimRight(text.substr(0, end));
        // Without a final newline, find gives npos and the rest of the text is the last line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before the skip below, so that error messages give the true line of the text.
        ++lineNumber;
        // Only the right side was trimmed, so a '#' after leading blanks does not start a comment.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const bool ok = haveHeader ? readRow(line, lineNumber, picture, error)
                                   : readHeader(line, lineNumber, picture, error);
        if (!ok) {
            return false;
        }
        haveHeader = true;
    }
    if (!haveHeader) {
        return fail(error, lineNumber, "no size line");
    }
    // The header guarantees a width of at least 1. Surplus rows were refused in readRow(), so only
    // missing ones show here: 24 pixels at width 8 are 3 rows, an error if the height is 4.
    const int rows = static_cast<int>(picture.pixels.size()) / picture.width;
    if (rows != picture.height) {
        return fail(error, lineNumber,
                    "picture has " + std::to_string(rows) + " rows, expected " +
                        std::to_string(picture.height));
    }
    return true;
}

} // namespace ldg::btn
