/*
 * Answers simple questions about files and memory blocks with plain integers.
 */
#include "app/core/FileTests.h"

#include "platform/dos/DosFile.h"

namespace ldg {

int fileExists(const std::string& dosPath)
{
    return dos::DosFile::open(dosPath).isOpen() ? 1 : 0;
}

int32_t fileSize(const std::string& dosPath)
{
    long size = dos::DosFile::size(dosPath);
    return size > 0 ? static_cast<int32_t>(size) : -1;
}

// A count of zero gives 1, and the bytes are then not read at all.
int isAllZero(const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        if (p[i] != 0)
            return 0;
    }
    return 1;
}

} // namespace ldg
