// DosFile on POSIX descriptors. Reads and writes loop until the whole count
// is done, so a short count always means end of file, a full disk or an error.
#include "platform/dos/DosFile.h"

#include "platform/dos/DiskFaults.h"
#include "platform/dos/DosMachine.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ldg::dos {
namespace {

std::string realPath(const std::string& path)
{
    std::string result;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        result = real;
        std::free(real);
    }
    return result;
}

// True when the entry, or for a missing one the nearest folder above it,
// really lies inside the drive's folder: a symbolic link never leads a DOS
// path off its drive. A link that leads nowhere is refused as well, since
// creating through it would make its target.
bool staysOnDrive(const std::string& hostPath, const std::string& driveFolder)
{
    const std::string drive = realPath(driveFolder);
    if (drive.empty())
        return false;
    std::string probe = hostPath;
    std::string real;
    while ((real = realPath(probe)).empty()) {
        struct stat st {};
        if (::lstat(probe.c_str(), &st) == 0)
            return false;
        const std::size_t slash = probe.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return false;
        probe.resize(slash);
    }
    return real == drive || real.rfind(drive + "/", 0) == 0;
}

// The host path of a DOS path that stays on its drive. With `entryReplaced`
// only the folder must: the entry itself is about to be removed and made anew.
std::optional<std::string> host(const std::string& dosPath, bool entryReplaced = false)
{
    const DosMachine& machine = DosMachine::instance();
    auto absolute = machine.absolutePath(dosPath);
    auto path = absolute ? machine.hostPath(*absolute) : std::nullopt;
    if (!path)
        return std::nullopt;
    const std::size_t slash = path->rfind('/');
    const std::string checked = entryReplaced && slash != std::string::npos ? path->substr(0, slash) : *path;
    if (!staysOnDrive(checked, machine.driveFolder((*absolute)[0])))
        return std::nullopt;
    return path;
}

bool isRegularFile(const std::string& hostPath)
{
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// DOS starts a file by its extension: a copied program stays runnable.
mode_t creationMode(const std::string& hostPath)
{
    const std::size_t dot = hostPath.rfind('.');
    if (dot == std::string::npos || hostPath.find('/', dot) != std::string::npos)
        return 0644;
    std::string ext = hostPath.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == "exe" || ext == "com" ? 0755 : 0644;
}

// Flushes the folder's entries, so that a rename survives a power cut.
void syncFolderOf(const std::string& hostPath)
{
    const std::size_t slash = hostPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : hostPath.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

DosFile::~DosFile() { close(); }

DosFile::DosFile(DosFile&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

DosFile& DosFile::operator=(DosFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

DosFile DosFile::open(const std::string& dosPath, Access access)
{
    auto path = host(dosPath);
    if (!path || !isRegularFile(*path))
        return DosFile();
    int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    return DosFile(::open(path->c_str(), flags));
}

DosFile DosFile::create(const std::string& dosPath)
{
    auto path = host(dosPath);
    if (!path)
        return DosFile();
    struct stat st {};
    if (::stat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return DosFile();
    return DosFile(::open(path->c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, creationMode(*path)));
}

DosFile DosFile::createNew(const std::string& dosPath)
{
    auto path = host(dosPath, true);
    if (!path)
        return DosFile();
    // Whatever a name of ours holds is a leftover: a file or a planted link.
    struct stat st {};
    if (::lstat(path->c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(path->c_str());
    return DosFile(::open(path->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
}

long DosFile::read(void* buffer, std::size_t count)
{
    if (m_fd < 0)
        return -1;
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

long DosFile::write(const void* buffer, std::size_t count)
{
    if (m_fd < 0)
        return -1;
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return done > 0 ? static_cast<long>(done) : -1;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

long DosFile::seek(long offset, Origin origin)
{
    if (m_fd < 0)
        return -1;
    int whence = origin == Origin::Begin ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
    return static_cast<long>(::lseek(m_fd, offset, whence));
}

long DosFile::size()
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

bool DosFile::flush() { return m_fd >= 0 && ::fsync(m_fd) == 0; }

bool DosFile::close()
{
    if (m_fd < 0)
        return true;
    const int result = ::close(m_fd);
    m_fd = -1;
    int& closesLeft = diskFaults().closesBeforeFailure;
    if (closesLeft == 0)
        return false;
    if (closesLeft > 0)
        --closesLeft;
    return result == 0;
}

bool DosFile::exists(const std::string& dosPath)
{
    auto path = host(dosPath);
    return path && isRegularFile(*path) && ::access(path->c_str(), R_OK) == 0;
}

long DosFile::size(const std::string& dosPath)
{
    DosFile file = open(dosPath);
    return file.isOpen() ? file.size() : -1;
}

bool DosFile::remove(const std::string& dosPath)
{
    auto path = host(dosPath);
    return path && isRegularFile(*path) && ::unlink(path->c_str()) == 0;
}

bool DosFile::rename(const std::string& from, const std::string& to)
{
    auto source = host(from);
    auto target = host(to);
    if (!source || !target || !isRegularFile(*source))
        return false;
    struct stat st {};
    if (::lstat(target->c_str(), &st) == 0)
        return false;
    return ::rename(source->c_str(), target->c_str()) == 0;
}

bool DosFile::replace(const std::string& from, const std::string& to)
{
    auto source = host(from);
    auto target = host(to);
    if (!source || !target || !isRegularFile(*source))
        return false;
    struct stat st {};
    if (::lstat(target->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    return ::rename(source->c_str(), target->c_str()) == 0;
}

bool DosFile::link(const std::string& from, const std::string& to)
{
    auto source = host(from);
    auto target = host(to);
    return source && target && !diskFaults().noHardLinks && isRegularFile(*source) &&
           ::link(source->c_str(), target->c_str()) == 0;
}

bool DosFile::copy(const std::string& from, const std::string& to)
{
    DosFile source = open(from);
    DosFile target = createNew(to);
    if (!source.isOpen() || !target.isOpen())
        return false;
    char buffer[65536];
    long got = 0;
    while ((got = source.read(buffer, sizeof buffer)) > 0) {
        if (target.write(buffer, static_cast<std::size_t>(got)) != got)
            return false;
    }
    return got == 0 && target.flush() && target.close();
}

bool DosFile::writeWhole(const std::string& dosPath, const void* bytes, std::size_t count)
{
    const std::string temporary = dosPath + "$";
    DosFile file = createNew(temporary);
    if (!file.isOpen())
        return false;
    const bool ok = file.write(bytes, count) == static_cast<long>(count) && file.flush();
    const bool closed = file.close();
    if (!ok || !closed || !replace(temporary, dosPath)) {
        remove(temporary);
        return false;
    }
    if (auto path = host(dosPath))
        syncFolderOf(*path);
    return true;
}

bool DosFile::replaceKeepingBackup(const std::string& temporary, const std::string& dosPath,
                                   const std::string& backup)
{
    remove(backup);
    // The previous file keeps its name until the new one takes it over in
    // one step: where the disk cannot link, the backup is a copy.
    if (exists(dosPath) && !link(dosPath, backup) && !copy(dosPath, backup)) {
        remove(backup);
        return false;
    }
    if (!replace(temporary, dosPath))
        return false;
    if (auto path = host(dosPath))
        syncFolderOf(*path);
    return true;
}

int fileExists(const std::string& dosPath)
{
    return DosFile::exists(dosPath) ? 1 : 0;
}

int32_t fileSize(const std::string& dosPath)
{
    const long size = DosFile::size(dosPath);
    return size > 0 ? static_cast<int32_t>(size) : -1;
}

} // namespace ldg::dos
