// Scrambling of the data files (see Scramble.h).
#include "common/core/Scramble.h"

namespace ldg {

void scrambleBlock(void* buffer, std::size_t length)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<unsigned char>(~(bytes[i] ^ kScrambleByte));
}

void unscrambleBlock(void* buffer, std::size_t length) { scrambleBlock(buffer, length); }

} // namespace ldg
