// TempPc: a private emulated PC for one test, in a fresh host folder with
// drive C: (and optionally more drives); removed again afterwards.
#pragma once

#include "platform/dos/DosMachine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace ldg::test {

class TempPc {
public:
    TempPc()
    {
        char pattern[] = "/tmp/ledgora-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        m_root = made ? made : "/tmp/ledgora-test";
        std::filesystem::create_directories(m_root + "/c");
        dos::DosMachine::instance().reset(m_root);
    }
    ~TempPc()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_root, ignored);
    }
    TempPc(const TempPc&) = delete;
    TempPc& operator=(const TempPc&) = delete;

    const std::string& root() const { return m_root; }
    // Host path below the root, e.g. host("c/windows/win.ini").
    std::string host(const std::string& relative) const { return m_root + "/" + relative; }

    void writeHostFile(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::path p = host(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string readHostFile(const std::string& relative) const
    {
        std::ifstream in(host(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string m_root;
};

} // namespace ldg::test
