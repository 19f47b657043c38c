// The installation's steps in their order.
#include "installer/core/Installation.h"

#include "installer/core/InstallCopy.h"
#include "installer/core/InstallObserver.h"
#include "platform/dos/Codepage.h"
#include "platform/dos/DosDirectory.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/ProfileFile.h"

namespace ldg::inst {

namespace {

constexpr std::size_t kFieldLength = 79;

// The text is taken by value and changed in place, one byte at a time, so the caller's string
// stays as it was.
std::string capitals(std::string text)
{
    for (char& c : text)
        c = dos::upperAnsi(c);
    return text;
}

// Copies a library into the Windows directory; any failure is a copy error.
bool copyLibrary(const std::string& name, char floppy, bool onlyWhenMissing,
                 InstallObserver& observer)
{
    // The name is announced before the check, so a library that is kept also appears in the status
    // line.
    observer.copying(name);
    const std::string target = dos::DosMachine::windowsDirectory() + "\\" + name;
    // A library that is already there counts as success. This holds for bwcc.dll; ldgbtn.dll is
    // passed with false and is copied over an existing one.
    if (onlyWhenMissing && dos::fileExists(target))
        return true;
    // With drive A this gives "A:bwcc.dll", without a backslash. NoMemory also becomes false here,
    // so install reports it as CopyError, unlike for the files of the list.
    return copyInstallFile(std::string(1, floppy) + ":" + name, target) == CopyResult::Ok;
}

} // namespace

std::string defaultTargetDirectory()
{
    return capitals(dos::DosMachine::windowsDirectory() + "\\LDG");
}

std::string targetDirectoryFromField(const std::string& fieldText)
{
    return capitals(fieldText.substr(0, kFieldLength));
}

InstallResult install(const std::string& directory, char floppy, InstallObserver& observer)
{
    const dos::DosError made = dos::makeDirectory(directory);
    // DOS reports access denied for a directory that already exists, so this answer lets the
    // installation go on into one.
    if (made != dos::DosError::None && made != dos::DosError::AccessDenied)
        return InstallResult::InvalidDirectory;
    // Without the entry the program would not find what is copied.
    if (!dos::writePrivateProfileString("Ledgora", "PATH", directory, "LDG.INI"))
        return InstallResult::CopyError;

    std::string target = directory;
    // "C:\LDG" gets a backslash, while a root such as "C:\" already ends in one. The test for
    // empty must come first, because back() needs at least one character.
    if (target.empty() || target.back() != '\\')
        target += '\\';
    observer.copyStarts();
    // The bare names are read from the floppy drive's current directory.
    dos::DosMachine::instance().setCurrentDrive(floppy);
    const std::string source = std::string(1, floppy) + ":";

    for (const CopyListEntry& entry : kCopyList) {
        observer.copying(entry.name);
        const std::string file = target + entry.name;
        // A kept file is skipped without an error, so installing again over used data leaves it
        // untouched.
        if (entry.keepExisting && dos::fileExists(file))
            continue;
        const CopyResult copied = copyInstallFile(source + entry.name, file);
        if (copied == CopyResult::NoMemory)
            return InstallResult::NoMemory;
        if (copied != CopyResult::Ok)
            return InstallResult::CopyError;
    }
    // The first failure ends the chain: without bwcc.dll, ldgbtn.dll is not tried.
    if (!copyLibrary("bwcc.dll", floppy, true, observer) ||
        !copyLibrary("ldgbtn.dll", floppy, false, observer))
        return InstallResult::CopyError;
    return InstallResult::Done;
}

} // namespace ldg::inst
