// DosMachine: the emulated PC's drives. Every drive is a host folder: by
// default the folder of the root named by the drive's lower-case letter
// (root/c is C:\); LEDGORA_DRIVE_<LETTER> maps a drive elsewhere (A: to a
// mounted floppy, say). The root is LEDGORA_ROOT, by default
// ~/.local/share/ledgora. The OEM (DOS) code page is the machine's too: 850,
// German DOS, unless LEDGORA_OEM_CODEPAGE names another (437, say). DOS paths resolve here to host paths: letter case is
// ignored as on DOS, and no path leaves the drive it names.
#pragma once

#include <optional>
#include <string>

namespace ldg::dos {

class DosMachine {
public:
    // The machine of this process, set up from the environment on first use.
    static DosMachine& instance();

    // Points the machine at another root and forgets drive mappings, the
    // current drive and directories; for tests and the demo installation.
    void reset(const std::string& rootFolder);

    const std::string& rootFolder() const { return m_root; }
    // Host folder of a drive ('A'..'Z'), empty when the drive does not exist.
    std::string driveFolder(char drive) const;
    void mapDrive(char drive, const std::string& hostFolder);

    char currentDrive() const { return m_currentDrive; }
    bool setCurrentDrive(char drive);
    // Current directory of a drive in DOS form, "\" or "\LDG".
    std::string currentDirectory(char drive) const;
    // Changes drive and directory as "cd" would; false when it does not exist.
    bool changeDirectory(const std::string& dosPath);

    // Absolute DOS form of a path ("C:\LDG\LDG.93", letters as given), or
    // nothing when the path is malformed, names a network share, or climbs
    // above its drive's root.
    std::optional<std::string> absolutePath(const std::string& dosPath) const;
    // Host path of a DOS path. Existing entries are matched without regard to
    // letter case; missing ones are named in lower case.
    std::optional<std::string> hostPath(const std::string& dosPath) const;

    // The Windows directory, C:\WINDOWS.
    static std::string windowsDirectory() { return "C:\\WINDOWS"; }

    // The code page of DOS texts (ANSI <-> OEM conversions).
    int oemCodePage() const { return m_oemCodePage; }
    // False, and nothing changed, for a code page this host cannot convert.
    bool setOemCodePage(int codePage);

    // Creates drive C:, the Windows directory and a German WIN.INI with the
    // PDF printer when they are missing (first start). True when WIN.INI
    // was made now.
    bool ensureFirstStart();

private:
    DosMachine();
    std::string m_root;
    std::string m_mapped[26];
    std::string m_currentDir[26];
    char m_currentDrive = 'C';
    int m_oemCodePage = 850;
};

} // namespace ldg::dos
