// Directory listing over the DosMachine's drives.
#include "platform/qt/DirectoryListing.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/DosMachine.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ldg::plat {

namespace {

// Used for comparing as well as for the names put into the list.
std::string lower(std::string s)
{
    for (char& c : s)
        c = dos::lowerAnsi(c);
    return s;
}

// DOS wildcard match without regard to case: "*" and "?", with "*.*"
// matching names without an extension too.
bool matches(const std::string& pattern, const std::string& name)
{
    const std::string p = lower(pattern);
    const std::string n = lower(name);
    if (p == "*.*" || p == "*")
        return true;
    // On a mismatch the last star takes one more character and the match resumes behind it. For
    // "a*c" and "abcc" the star first takes "b", fails after the first "c", then takes "bc" and
    // matches.
    std::size_t pi = 0;
    std::size_t ni = 0;
    std::size_t star = std::string::npos;
    std::size_t mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over at the end match nothing; any other remainder means the name was too short.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

bool hasWildcard(const std::string& s)
{
    return s.find_first_of("*?") != std::string::npos;
}

} // namespace

// Changes the machine's current drive or directory to the one in pathSpec and leaves only the
// pattern there. Returns false, with pathSpec and the controls untouched, if that change fails. An
// id of 0 skips the label or the list.
bool dlgDirList(Hwnd dlg, std::string& pathSpec, int listId, int staticId, unsigned attributes)
{
    dos::DosMachine& machine = dos::DosMachine::instance();
    std::string dir;
    std::string pattern = pathSpec.empty() ? "*.*" : pathSpec;
    const std::size_t cut = pattern.find_last_of("\\:");
    if (cut != std::string::npos) {
        // The separator stays with the directory: "C:\DATA\*.TXT" splits into "C:\DATA\" and
        // "*.TXT".
        dir = pattern.substr(0, cut + 1);
        pattern = pattern.substr(cut + 1);
    }
    if (!hasWildcard(pattern) && !pattern.empty()) {
        // A directory named without a pattern.
        dir += pattern;
        pattern = "*.*";
    }
    if (pattern.empty())
        pattern = "*.*";
    // A bare "C:" selects the drive and keeps its current directory.
    if (dir.size() == 2 && dir[1] == ':') {
        if (!machine.setCurrentDrive(dos::upperAnsi(dir[0])))
            return false;
    } else if (!dir.empty()) {
        // Drops the final backslash, except where it denotes the root as in "\" or "C:\".
        if (dir.size() > 1 && dir.back() == '\\' && dir[dir.size() - 2] != ':')
            dir.pop_back();
        if (!machine.changeDirectory(dir))
            return false;
    }
    pathSpec = pattern;
    const char drive = machine.currentDrive();
    const std::string current = std::string(1, drive) + ":" + machine.currentDirectory(drive);
    if (staticId != 0)
        setDlgItemText(dlg, staticId, lower(current));
    if (listId == 0)
        return true;
    std::vector<std::string> files;
    std::vector<std::string> dirs;
    // Without a host folder the file and directory lists stay empty, but the list box is still
    // reset and drives can be added.
    if (auto host = machine.hostPath(current)) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(*host, ec)) {
            const std::string name = dos::utf8ToCp1252(entry.path().filename().string());
            // Directories are collected whatever the pattern says, so the user can move on even
            // when no file matches.
            if (entry.is_directory(ec))
                dirs.push_back(lower(name));
            else if ((attributes & DDL_EXCLUSIVE) == 0 && matches(pattern, name))
                files.push_back(lower(name));
        }
    }
    auto byName = [](const std::string& a, const std::string& b) { return ListItems::compareNoCase(a, b) < 0; };
    std::sort(files.begin(), files.end(), byName);
    std::sort(dirs.begin(), dirs.end(), byName);
    sendDlgItemMessage(dlg, listId, LB_RESETCONTENT, 0, 0);
    auto add = [&](const std::string& text) {
        sendDlgItemMessage(dlg, listId, LB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
    };
    for (const std::string& f : files)
        add(f);
    if ((attributes & DDL_DIRECTORY) != 0) {
        // The root has no parent to offer.
        if (machine.currentDirectory(drive) != "\\")
            add("[..]");
        for (const std::string& d : dirs)
            add("[" + d + "]");
    }
    if ((attributes & DDL_DRIVES) != 0) {
        // Drives without a folder are left out; drive C appears as "[-c-]".
        for (char d = 'A'; d <= 'Z'; ++d)
            if (!machine.driveFolder(d).empty())
                add(std::string("[-") + static_cast<char>(d - 'A' + 'a') + "-]");
    }
    return true;
}

// Turns the selected entry back into a path: true for a drive or directory, false for a file. No
// selection also gives false, but with an empty text. The "..\" made from "[..]" can be handed to
// dlgDirList as its next pathSpec.
bool dlgDirSelect(Hwnd dlg, std::string& selection, int listId)
{
    selection.clear();
    const Hwnd list = getDlgItem(dlg, listId);
    const auto index = sendMessage(list, LB_GETCURSEL, 0, 0);
    if (list == 0 || index < 0)
        return false;
    std::string text(static_cast<std::size_t>(sendMessage(list, LB_GETTEXTLEN, static_cast<WParam>(index), 0)) + 1, '\0');
    sendMessage(list, LB_GETTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(text.data()));
    text.resize(text.size() - 1);
    // Tested before the directory form, which "[-c-]" would match as well; it yields "c:".
    if (text.size() == 5 && text.compare(0, 2, "[-") == 0 && text.compare(3, 2, "-]") == 0) {
        selection = std::string(1, text[2]) + ":";
        return true;
    }
    // "[data]" becomes "data\", the backslash marking it as a directory without a pattern.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        selection = text.substr(1, text.size() - 2) + "\\";
        return true;
    }
    selection = text;
    return false;
}

} // namespace ldg::plat
