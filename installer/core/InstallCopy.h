// InstallCopy: the installer's file copy, through one buffer of 65,534 bytes
// in chunks, with the four ways it can fail.
#pragma once

#include <cstddef>
#include <string>

namespace ldg::inst {

inline constexpr std::size_t kCopyBufferSize = 65534;

enum class CopyResult {
    Ok,
    CopyError,        // source not opened, target not created (or the source
                      // itself), short read or write
    TargetCloseError, // the target's data did not reach the disk
    EmptySource,
    NoMemory,         // no copy buffer
};

// Copies the source's whole content into the target (created or truncated).
CopyResult copyInstallFile(const std::string& source, const std::string& target);

} // namespace ldg::inst
