/*
 * Edits text fields in place, counting one byte as one character; the two padding functions also
 * cut, so their result has exactly the asked length.
 */
#include "common/core/TextFields.h"

namespace ldg {

void replaceChar(std::string& text, char from, char to)
{
    for (char& c : text) {
        if (c == from)
            c = to;
    }
}

void padRight(std::string& text, std::size_t length, char fill)
{
    std::size_t leading = 0;
    while (leading < text.size() && text[leading] == ' ')
        ++leading;
    // With length 5, "  ab" has two characters after its blanks, gets three fills and is then cut
    // from seven characters to "  ab ".
    if (text.size() - leading < length)
        text.append(length - (text.size() - leading), fill);
    if (text.size() > length)
        text.resize(length);
}

void padLeft(std::string& text, std::size_t length, char fill)
{
    // The end is lost, not the front: "123456" in five characters becomes "12345".
    if (text.size() > length)
        text.resize(length);
    else
        text.insert(0, length - text.size(), fill);
}

void trimBlanks(std::string& text)
{
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        text.clear();
        return;
    }
    std::size_t end = text.find_last_not_of(" \t");
    text = text.substr(begin, end - begin + 1);
}

// A count of 0 gives 1.
int isAllZero(const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        if (p[i] != 0)
            return 0;
    }
    return 1;
}

} // namespace ldg
