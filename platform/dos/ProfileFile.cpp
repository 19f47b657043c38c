// Profile files: read whole, looked up line by line, written back whole
// through a temporary file so that a failed write never truncates the
// profile. Lines are kept as they were; new ones end in CR LF as on DOS.
#include "platform/dos/ProfileFile.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"

#include <cstdlib>
#include <vector>

namespace ldg::dos {
namespace {

// Blank text returns early because substr would throw on a start of npos.
std::string trim(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A profile that cannot be opened gives no lines, so lookups fall back to their defaults and a
// write starts a new file.
std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    DosFile file = DosFile::open(path);
    if (!file.isOpen())
        return lines;
    std::string content;
    char buffer[4096];
    long n = 0;
    while ((n = file.read(buffer, sizeof buffer)) > 0)
        content.append(buffer, static_cast<std::size_t>(n));
    std::string line;
    for (char c : content) {
        if (c == '\n') {
            // Line ends are not kept in the list; writeLines puts CR LF after each line, also
            // where the file had a bare LF.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no line end. A file that does end in LF gains no extra empty line
    // here.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// "[name]" gives the section name; other lines give nothing.
bool sectionName(const std::string& line, std::string& name)
{
    // Blanks around the brackets and the name are ignored, as is anything after the first "]": " [
    // intl ] x" gives "intl".
    std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    std::size_t close = t.find(']');
    if (close == std::string::npos)
        return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// Splits at the first "=", so "a=b=c" is key "a" with value "b=c". Lines starting with ";" are
// comments even when they hold an "=".
bool keyValue(const std::string& line, std::string& key, std::string& value)
{
    std::size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    std::string t = trim(line);
    if (t.empty() || t[0] == ';')
        return false;
    key = trim(line.substr(0, eq));
    value = trim(line.substr(eq + 1));
    return true;
}

// The value of the key, or nothing.
std::optional<std::string> lookUp(const std::vector<std::string>& lines, const std::string& section,
                                  const std::string& key)
{
    bool inSection = false;
    for (const auto& line : lines) {
        std::string name;
        if (sectionName(line, name)) {
            // Set anew at every header, so a section that occurs twice is searched in both places;
            // the first matching key wins.
            inSection = equalsIgnoreCase(name, section);
            continue;
        }
        std::string k;
        std::string v;
        if (inSection && keyValue(line, k, v) && equalsIgnoreCase(k, key)) {
            // Takes off one pair of matching quotes. The length test keeps a value that is a
            // single quote character from being taken for a pair.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            return v;
        }
    }
    return std::nullopt;
}

// writeWhole replaces the profile only once the new content is complete and flushed; until then
// the old one stays.
bool writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& line : lines)
        content += line + "\r\n";
    return DosFile::writeWhole(path, content.data(), content.size());
}

} // namespace

// A bare name lies in the Windows directory, "WIN.INI" being "C:\WINDOWS\WIN.INI". A name with a
// drive or a slash is used as given, so ".\X.INI" depends on the current directory.
std::string profilePath(const std::string& fileName)
{
    if (fileName.find_first_of(":\\/") != std::string::npos)
        return fileName;
    return DosMachine::windowsDirectory() + "\\" + fileName;
}

// The file is read again at every call, so changes made meanwhile are seen. A key with an empty
// value gives the empty string, not the default.
std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t maxLength,
                                    const std::string& fileName)
{
    auto value = lookUp(readLines(profilePath(fileName)), section, key);
    std::string result = value ? *value : defaultValue;
    // The limit applies to the default as well, and counts characters without a closing null.
    if (result.size() > maxLength)
        result.resize(maxLength);
    return result;
}

int getPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName)
{
    auto value = lookUp(readLines(profilePath(fileName)), section, key);
    if (!value)
        return defaultValue;
    // Takes the leading number: "49 x" gives 49, and text without digits gives 0. The default
    // stands only for a missing key.
    return static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
}

// Replaces the key's line in place, or adds the key to its section, or adds the section at the
// end. An empty value is written as "key="; it does not delete the key.
bool writePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName)
{
    std::string path = profilePath(fileName);
    auto lines = readLines(path);
    std::string entry = key + "=" + value;

    bool inSection = false;
    std::size_t sectionEnd = lines.size();
    bool sectionFound = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string name;
        if (sectionName(lines[i], name)) {
            // Only the first section of that name is searched. A key added there comes before any
            // in a later one, so lookUp finds the new value.
            if (inSection)
                break;
            inSection = equalsIgnoreCase(name, section);
            if (inSection) {
                sectionFound = true;
                sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        std::string k;
        std::string v;
        if (keyValue(lines[i], k, v) && equalsIgnoreCase(k, key)) {
            lines[i] = entry;
            return writeLines(path, lines);
        }
        // Leaves the blank lines that close a section behind the new key. With "[intl]",
        // "iDate=1", "" and "[devices]", sectionEnd goes from 1 to 2 and the entry lands right
        // after "iDate=1".
        if (!trim(lines[i]).empty())
            sectionEnd = i + 1;
    }
    if (sectionFound) {
        lines.insert(lines.begin() + static_cast<long>(sectionEnd), entry);
    } else {
        // Sets a new section off with one blank line, unless the file is empty or already ends in
        // one.
        if (!lines.empty() && !trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    return writeLines(path, lines);
}

// The three functions below work on WIN.INI; passed as a bare name, it is placed in the Windows
// directory by profilePath.
std::string getProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, std::size_t maxLength)
{
    return getPrivateProfileString(section, key, defaultValue, maxLength, "WIN.INI");
}

int getProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    return getPrivateProfileInt(section, key, defaultValue, "WIN.INI");
}

bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value)
{
    return writePrivateProfileString(section, key, value, "WIN.INI");
}

} // namespace ldg::dos
