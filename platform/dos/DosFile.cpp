// DosFile on POSIX descriptors. Reads and writes loop until the whole count
// is done, so a short count always means end of file, a full disk or an error.
#include "platform/dos/DosFile.h"

#include "platform/dos/DosMachine.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ldg::dos {
namespace {

std::optional<std::string> host(const std::string& dosPath)
{
    return DosMachine::instance().hostPath(dosPath);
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

void DosFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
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
    return source && target && isRegularFile(*source) &&
           ::link(source->c_str(), target->c_str()) == 0;
}

bool DosFile::writeWhole(const std::string& dosPath, const void* bytes, std::size_t count)
{
    const std::string temporary = dosPath + "$";
    DosFile file = create(temporary);
    if (!file.isOpen())
        return false;
    bool ok = file.write(bytes, count) == static_cast<long>(count) && file.flush();
    file.close();
    if (!ok || !replace(temporary, dosPath)) {
        remove(temporary);
        return false;
    }
    return true;
}

bool DosFile::replaceKeepingBackup(const std::string& temporary, const std::string& dosPath,
                                   const std::string& backup)
{
    remove(backup);
    bool movedAway = false;
    if (exists(dosPath) && !link(dosPath, backup)) {
        if (!rename(dosPath, backup))
            return false;
        movedAway = true;
    }
    if (replace(temporary, dosPath))
        return true;
    if (movedAway)
        rename(backup, dosPath);
    return false;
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
