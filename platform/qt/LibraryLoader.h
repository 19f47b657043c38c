// Libraries loaded by name at run time ("LDGBTN.DLL"): found in the
// program's folder (LEDGORA_BIN_DIR overrides it), then in further folders
// such as the Windows directory; the file name matches without regard to
// case; loading runs the library's initialisation with the function table;
// freeing drops the classes it registered and unloads it.
#pragma once

#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace ldg::plat {

class LibraryLoader {
public:
    static LibraryLoader& instance();

    // nullptr when the library is missing, cannot be loaded or its
    // initialisation reports failure.
    Hinstance load(const std::string& name);
    bool free(Hinstance module);
    // The module whose initialisation is running, else nullptr.
    Hinstance loadingModule() const { return m_loading; }

    void addSearchDir(const std::string& dir) { m_extraDirs.push_back(dir); }
    void removeSearchDir(const std::string& dir);
    std::vector<std::string> searchDirs() const;
    // Full path of the library file, or empty.
    std::string resolve(const std::string& name) const;
    static std::string programDir();

private:
    std::vector<std::unique_ptr<ResourceModule>> m_modules;
    std::vector<std::string> m_extraDirs;
    Hinstance m_loading = nullptr;
};

Hinstance loadLibrary(const std::string& name);
bool freeLibrary(Hinstance module);

} // namespace ldg::plat
