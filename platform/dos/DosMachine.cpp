// Drives of the emulated PC and the resolution of DOS paths to host paths.
// Components are Windows-1252 inside the program and UTF-8 on the host.
#include "platform/dos/DosMachine.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/ProfileFile.h"

#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace ldg::dos {
namespace {

// A symbolic link to a folder counts as a folder, since stat follows links. When stat fails for
// whatever reason, the answer is false.
bool isDirectory(const std::string& hostPath)
{
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Works like "mkdir -p": "/a/b" is tried as "/a", then as "/a/b". Folders that exist are passed
// over, and those made before a failure stay.
bool makeDirectories(const std::string& hostPath)
{
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash, so an absolute path does not begin
        // with an empty prefix. At the last component find gives npos, substr then takes the whole
        // path, and the loop ends after that round.
        pos = hostPath.find('/', pos + 1);
        partial = hostPath.substr(0, pos);
        if (!partial.empty() && !isDirectory(partial) && ::mkdir(partial.c_str(), 0755) != 0)
            return false;
    }
    return true;
}

char driveIndexLetter(char drive) { return upperAnsi(drive); }

// Guards driveIndex: only a letter that passes here gives an index within the 26 entries of
// m_mapped and m_currentDir.
bool validDrive(char drive)
{
    char d = driveIndexLetter(drive);
    return d >= 'A' && d <= 'Z';
}

// Needs a drive that validDrive accepts; 'c' and 'C' both give 2.
std::size_t driveIndex(char drive) { return static_cast<std::size_t>(driveIndexLetter(drive) - 'A'); }

// Characters DOS never allows in a name. Wildcards stay: they only select
// files in listings and never resolve to a host path (see hostPath).
bool validComponent(const std::string& c)
{
    for (char ch : c) {
        // Through unsigned char, letters from 0x80 up, such as umlauts, are not negative where
        // char is signed and so do not fall under the control character test.
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || ch == ':' || ch == '"' || ch == '<' || ch == '>' || ch == '|')
            return false;
    }
    return true;
}

// Both slashes separate. "\LDG\X" gives "", "LDG" and "X", and an empty path gives one empty
// string; the callers drop the empty parts.
std::vector<std::string> splitComponents(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Applies "." and ".." and drops empty components; false when ".." would
// climb above the root.
bool normalise(std::vector<std::string>& components)
{
    // Built apart from the input, so that a refusal leaves the caller's components as they were.
    // "LDG", "..", "X" comes out as "X".
    std::vector<std::string> out;
    for (auto& c : components) {
        if (c.empty() || c == ".")
            continue;
        if (c == "..") {
            if (out.empty())
                return false;
            out.pop_back();
            continue;
        }
        if (!validComponent(c))
            return false;
        out.push_back(c);
    }
    components = std::move(out);
    return true;
}

std::string lowerComponent(const std::string& c)
{
    std::string out(c);
    for (char& ch : out)
        ch = lowerAnsi(ch);
    return out;
}

// The host entry in `folder` whose name equals `component` without regard to
// case, or the lower-case name when there is none.
std::string matchEntry(const std::string& folder, const std::string& component)
{
    // An entry spelled exactly like the component wins and ends the search. Otherwise the first
    // match in directory order is taken, which matters where the host holds both "Ldg" and "ldg".
    if (DIR* dir = ::opendir(folder.c_str())) {
        std::string exact = cp1252ToUtf8(component);
        std::string found;
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name == exact) {
                found = name;
                break;
            }
            if (found.empty() && equalsIgnoreCase(utf8ToCp1252(name), component))
                found = name;
        }
        ::closedir(dir);
        if (!found.empty())
            return found;
    }
    // Also reached when the folder cannot be opened, so hostPath can go on naming levels below a
    // folder that does not exist yet. Lower-casing comes before the conversion because it works
    // byte by byte on Windows-1252.
    return cp1252ToUtf8(lowerComponent(component));
}

std::string defaultRoot()
{
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* root = std::getenv("LEDGORA_ROOT"); root && *root)
        return root;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/ledgora";
}

} // namespace

DosMachine& DosMachine::instance()
{
    static DosMachine machine;
    return machine;
}

DosMachine::DosMachine()
{
    // Has to come first: reset clears the drive mappings and sets code page 850, so it would wipe
    // out what the environment adds below.
    reset(defaultRoot());
    for (char d = 'A'; d <= 'Z'; ++d) {
        std::string var = std::string("LEDGORA_DRIVE_") + d;
        if (const char* folder = std::getenv(var.c_str()); folder && *folder)
            mapDrive(d, folder);
    }
    // The result is not looked at: a page that setOemCodePage refuses leaves the 850 from reset in
    // force.
    if (const char* page = std::getenv("LEDGORA_OEM_CODEPAGE"); page && *page)
        setOemCodePage(std::atoi(page));
}

void DosMachine::reset(const std::string& rootFolder)
{
    m_root = rootFolder;
    // Drive folders are made by adding "/c" and the like, so trailing slashes go: "/data//"
    // becomes "/data". A root of "/" alone is kept.
    while (m_root.size() > 1 && m_root.back() == '/')
        m_root.pop_back();
    for (auto& m : m_mapped)
        m.clear();
    // Directories are kept per drive without the letter, in the form that changeDirectory stores
    // and absolutePath splits.
    for (auto& d : m_currentDir)
        d = "\\";
    m_currentDrive = 'C';
    m_oemCodePage = 850;
}

bool DosMachine::setOemCodePage(int codePage)
{
    if (!oemCodePageKnown(codePage))
        return false;
    m_oemCodePage = codePage;
    return true;
}

std::string DosMachine::driveFolder(char drive) const
{
    if (!validDrive(drive))
        return {};
    // A mapping takes the place of the folder under the root; if the mapped folder is missing
    // there is no fall back to the root's.
    std::string folder = m_mapped[driveIndex(drive)];
    if (folder.empty())
        folder = m_root + "/" + static_cast<char>(lowerAnsi(driveIndexLetter(drive)));
    // Looked up on the host at every call, so a drive appears or vanishes with its folder, as when
    // a medium is mounted later.
    return isDirectory(folder) ? folder : std::string();
}

// The folder is not checked here; driveFolder does that on use. An empty hostFolder brings back
// the default folder under the root.
void DosMachine::mapDrive(char drive, const std::string& hostFolder)
{
    if (validDrive(drive))
        m_mapped[driveIndex(drive)] = hostFolder;
}

bool DosMachine::setCurrentDrive(char drive)
{
    // Stored in upper case, which absolutePath relies on when it puts the letter in front of its
    // result.
    if (driveFolder(drive).empty())
        return false;
    m_currentDrive = driveIndexLetter(drive);
    return true;
}

std::string DosMachine::currentDirectory(char drive) const
{
    return validDrive(drive) ? m_currentDir[driveIndex(drive)] : std::string("\\");
}

bool DosMachine::changeDirectory(const std::string& dosPath)
{
    auto absolute = absolutePath(dosPath);
    if (!absolute)
        return false;
    // Drive and directory change only after all checks have passed, so a failed call leaves both
    // as they were.
    auto host = hostPath(*absolute);
    if (!host || !isDirectory(*host))
        return false;
    char drive = (*absolute)[0];
    m_currentDrive = drive;
    // Cuts off the "C:": "C:\LDG" is stored as "\LDG" and the root "C:\" as "\".
    m_currentDir[driveIndex(drive)] = absolute->substr(2);
    return true;
}

// Works on the text alone and does not ask whether the path exists. The drive letter comes out in
// upper case.
std::optional<std::string> DosMachine::absolutePath(const std::string& dosPath) const
{
    if (dosPath.empty())
        return std::nullopt;
    // A network share ("\\server\share") names no file here.
    if (dosPath.size() >= 2 && (dosPath[0] == '\\' || dosPath[0] == '/') &&
        (dosPath[1] == '\\' || dosPath[1] == '/'))
        return std::nullopt;

    char drive = m_currentDrive;
    std::string rest = dosPath;
    if (dosPath.size() >= 2 && dosPath[1] == ':') {
        if (!validDrive(dosPath[0]))
            return std::nullopt;
        drive = driveIndexLetter(dosPath[0]);
        rest = dosPath.substr(2);
    }

    std::vector<std::string> components;
    // A relative path starts from the current directory of the drive it names, which need not be
    // the current drive. With "\LDG" current on C:, "C:..\X" becomes "LDG", "..", "X" and so
    // "C:\X".
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/'))
        components = splitComponents(m_currentDir[driveIndex(drive)]);
    auto restParts = splitComponents(rest);
    components.insert(components.end(), restParts.begin(), restParts.end());
    if (!normalise(components))
        return std::nullopt;

    std::string result(1, drive);
    result += ":";
    // Only the root ends in a backslash. Thus at least three characters come before the first
    // component, and hostPath can cut them off with substr(3).
    if (components.empty())
        result += "\\";
    for (const auto& c : components)
        result += "\\" + c;
    return result;
}

// Symbolic links are not followed up here; DosFile compares the real places itself before it uses
// the result. A path comes back even when its last entry is missing, so callers test for
// existence.
std::optional<std::string> DosMachine::hostPath(const std::string& dosPath) const
{
    auto absolute = absolutePath(dosPath);
    if (!absolute)
        return std::nullopt;
    std::string host = driveFolder((*absolute)[0]);
    if (host.empty())
        return std::nullopt;
    auto components = splitComponents(absolute->substr(3));
    for (const auto& c : components) {
        if (c.empty())
            continue;
        if (c.find_first_of("*?") != std::string::npos)
            return std::nullopt;
        // Each level is matched inside the folder found so far. With "Ldg" on the host but no file
        // in it, "C:\LDG\LDG.93" ends in "/Ldg/ldg.93".
        host += "/" + matchEntry(host, c);
    }
    return host;
}

bool DosMachine::ensureFirstStart()
{
    // Comes before the hostPath calls, which give nothing for C: as long as its folder is missing.
    makeDirectories(m_root + "/c");
    auto windows = hostPath(windowsDirectory());
    if (windows && !isDirectory(*windows))
        makeDirectories(*windows);
    auto printFolder = hostPath("C:\\PDF");
    if (printFolder && !isDirectory(*printFolder))
        makeDirectories(*printFolder);

    const std::string win = "WIN.INI";
    struct Entry {
        const char* section;
        const char* key;
        const char* value;
    };
    // German regional settings and the PDF printer writing into C:\PDF.
    static const Entry defaults[] = {
        {"windows", "device", "PDF-Drucker,PDF,C:\\PDF"},
        {"devices", "PDF-Drucker", "PDF,C:\\PDF"},
        {"intl", "sCountry", "Deutschland"},
        {"intl", "iCountry", "49"},
        {"intl", "sDecimal", ","},
        {"intl", "sThousand", "."},
        {"intl", "sDate", "."},
        {"intl", "sTime", ":"},
        {"intl", "sCurrency", "\x80"}, // the euro sign of Windows-1252
        {"intl", "iDate", "1"},
    };
    auto winHost = hostPath(profilePath(win));
    struct stat st {};
    // WIN.INI itself marks a finished first start: once it exists, none of the defaults is written
    // again and the user's settings stay.
    if (!winHost || ::stat(winHost->c_str(), &st) == 0)
        return false;
    // Every call reads the file and writes it back with one more entry. The first creates it, and
    // later keys of a section join those already there.
    for (const auto& e : defaults)
        writePrivateProfileString(e.section, e.key, e.value, win);
    return true;
}

} // namespace ldg::dos
