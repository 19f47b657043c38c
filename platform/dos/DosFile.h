// DosFile: a file handle on a DOS path of the emulated PC (see DosMachine),
// with the open/create/read/write/seek/close semantics the program relies on,
// plus the whole-file operations rename, remove, exists and size. A path
// whose real place (through symbolic links) is off its drive's folder names
// no file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace ldg::dos {

class DosFile {
public:
    enum class Access { Read, ReadWrite };
    enum class Origin { Begin, Current, End };

    DosFile() = default;
    ~DosFile();
    DosFile(DosFile&& other) noexcept;
    DosFile& operator=(DosFile&& other) noexcept;
    DosFile(const DosFile&) = delete;
    DosFile& operator=(const DosFile&) = delete;

    // Opens an existing file. The result is closed (isOpen() false) on failure.
    static DosFile open(const std::string& dosPath, Access access = Access::Read);
    // Creates the file, or truncates it when it exists; opened for reading and
    // writing. Program files (".exe", ".com") are made runnable on the host.
    static DosFile create(const std::string& dosPath);
    // Creates a file of our own (a temporary): whatever is left under the
    // name is removed first, and the new file is made exclusively, never
    // through a symbolic link.
    static DosFile createNew(const std::string& dosPath);

    bool isOpen() const { return m_fd >= 0; }
    // Bytes read (0 at the end), or -1 on error.
    long read(void* buffer, std::size_t count);
    // Bytes written, or -1 on error; fewer than count means the disk is full.
    long write(const void* buffer, std::size_t count);
    // New position, or -1 on error.
    long seek(long offset, Origin origin = Origin::Begin);
    long size();
    // Flushes the data to the disk; false on failure.
    bool flush();
    // False when the data may not have reached the disk; true when nothing was open.
    bool close();

    static bool exists(const std::string& dosPath);
    // Size in bytes, or -1 when the file cannot be opened.
    static long size(const std::string& dosPath);
    static bool remove(const std::string& dosPath);
    // DOS rename: fails when the target exists.
    static bool rename(const std::string& from, const std::string& to);
    // Moves `from` over `to` in one step, replacing `to` if present.
    static bool replace(const std::string& from, const std::string& to);
    // Makes `to` a second name of `from` (both stay); false where the disk cannot.
    static bool link(const std::string& from, const std::string& to);
    // Copies `from` to a new file `to`, flushed and closed.
    static bool copy(const std::string& from, const std::string& to);
    // Replaces the whole content of a file: written beside it as name + "$",
    // flushed, then moved over it. A failure leaves the old file whole.
    static bool writeWhole(const std::string& dosPath, const void* bytes, std::size_t count);
    // Puts a finished `temporary` in the place of `dosPath`, whose previous
    // file becomes `backup` (an older backup is deleted): a second name, or
    // a copy where the disk cannot link. `dosPath` names a whole file, old
    // or new, at every moment; the folder is flushed after the rename.
    static bool replaceKeepingBackup(const std::string& temporary, const std::string& dosPath,
                                     const std::string& backup);

private:
    explicit DosFile(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

// The program's tests on a file by name: 1 when it can be opened for
// reading, else 0; its size in bytes, -1 when it cannot be opened or is empty.
int fileExists(const std::string& dosPath);
int32_t fileSize(const std::string& dosPath);

} // namespace ldg::dos
