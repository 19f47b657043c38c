// The chunked copy. Whatever fails, the buffer is freed and every file
// opened is closed again (by their owners).
#include "installer/core/InstallCopy.h"

#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

namespace ldg::inst {

namespace {

// Copying a file onto itself would empty it before reading it.
bool sameFile(const std::string& source, const std::string& target)
{
    // Host files are compared rather than the DOS names, so two spellings of one file are
    // recognised. A target that does not exist yet cannot match, and the copy goes on.
    const dos::DosMachine& pc = dos::DosMachine::instance();
    const auto from = pc.hostPath(source);
    const auto to = pc.hostPath(target);
    std::error_code ec;
    return from && to && std::filesystem::equivalent(*from, *to, ec) && !ec;
}

} // namespace

CopyResult copyInstallFile(const std::string& source, const std::string& target)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBufferSize]);
    if (!buffer)
        return CopyResult::NoMemory;
    // The source is opened and compared before the target is created, so a missing source leaves
    // an existing target as it was.
    dos::DosFile in = dos::DosFile::open(source);
    if (!in.isOpen() || sameFile(source, target))
        return CopyResult::CopyError;
    dos::DosFile out = dos::DosFile::create(target);
    if (!out.isOpen())
        return CopyResult::CopyError;

    const long size = in.seek(0, dos::DosFile::Origin::End);
    in.seek(0, dos::DosFile::Origin::Begin);
    if (size <= 0)
        return CopyResult::EmptySource;

    long offset = 0;
    // A file of two and a half buffers is copied as two full chunks and a half one; then size -
    // offset is 0 and the loop ends.
    auto chunk = static_cast<long>(std::min<long>(size, static_cast<long>(kCopyBufferSize)));
    while (chunk > 0) {
        // No chunk exceeds what is left of the file, so a short read is an error too.
        if (in.read(buffer.get(), static_cast<std::size_t>(chunk)) != chunk ||
            out.write(buffer.get(), static_cast<std::size_t>(chunk)) != chunk)
            return CopyResult::CopyError;
        offset += chunk;
        chunk = std::min<long>(static_cast<long>(kCopyBufferSize), size - offset);
    }
    in.close();
    // Flushed explicitly so that a failure can still be reported before the close.
    if (!out.flush())
        return CopyResult::TargetCloseError;
    out.close();
    return CopyResult::Ok;
}

} // namespace ldg::inst
