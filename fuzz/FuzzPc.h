// FuzzPc: the emulated PC a fuzz target loads its input from: a private
// host folder with drive C: and C:\LDG, made once per process and removed
// at its end. Inputs are written as files, since the loaders read files.
#pragma once

#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace ldg::fuzz {

class FuzzPc {
public:
    static FuzzPc& instance()
    {
        static FuzzPc pc;
        return pc;
    }

    // Writes `data` as the DOS file `path` (C:\LDG and C:\WINDOWS exist)
    // and returns the path.
    std::string put(const std::string& path, const uint8_t* data, std::size_t size)
    {
        dos::DosFile file = dos::DosFile::create(path);
        if (size > 0)
            file.write(data, size);
        file.close();
        return path;
    }

    ~FuzzPc()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    FuzzPc(const FuzzPc&) = delete;
    FuzzPc& operator=(const FuzzPc&) = delete;

private:
    FuzzPc()
    {
        // In memory where the machine has it: the saves flush to the disk,
        // which would make every run wait for it.
        const bool shm = std::filesystem::is_directory("/dev/shm");
        char pattern[] = "/dev/shm/ledgora-fuzz-XXXXXX";
        char fallback[] = "/tmp/ledgora-fuzz-XXXXXX";
        const char* made = ::mkdtemp(shm ? pattern : fallback);
        m_root = made ? made : "/tmp/ledgora-fuzz";
        std::filesystem::create_directories(m_root + "/c/ldg");
        std::filesystem::create_directories(m_root + "/c/windows");
        dos::DosMachine::instance().reset(m_root);
    }
    std::string m_root;
};

} // namespace ldg::fuzz
