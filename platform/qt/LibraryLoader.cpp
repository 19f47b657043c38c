// Library search, dlopen with a full path, initialisation and release.
#include "platform/qt/LibraryLoader.h"

#include "platform/qt/PlatformApi.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/qt/WindowTable.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace ldg::plat {

namespace {

namespace fs = std::filesystem;

using InitFn = int (*)(const PlatformApi*, Hinstance);
using ExitFn = void (*)();

// Finds library files by name, loads them, runs their init function and releases them again. load
// gets a full path from resolve, opens it and keeps a ResourceModule whose address is the handle
// callers use. free goes the other way: exit function, windows, classes, module and finally
// dlclose. That order matters, because windows and classes can refer to code inside the library.
std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "C:\LDG\LDGBTN.DLL" and "ldgbtn.dll" both name the file ldgbtn.dll.
std::string baseName(const std::string& name)
{
    const auto slash = name.find_last_of("\\/:");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

LibraryLoader& LibraryLoader::instance()
{
    static LibraryLoader loader;
    return loader;
}

std::string LibraryLoader::programDir()
{
    // A non-empty environment variable takes precedence over the executable's own directory. If
    // the link under /proc cannot be read, the current directory is used.
    if (const char* env = std::getenv("LEDGORA_BIN_DIR"); env != nullptr && *env != '\0')
        return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void LibraryLoader::removeSearchDir(const std::string& dir)
{
    m_extraDirs.erase(std::remove(m_extraDirs.begin(), m_extraDirs.end(), dir), m_extraDirs.end());
}

std::vector<std::string> LibraryLoader::searchDirs() const
{
    // The program directory comes first, so a file there wins over one of the same name in an
    // extra directory.
    std::vector<std::string> dirs{programDir()};
    dirs.insert(dirs.end(), m_extraDirs.begin(), m_extraDirs.end());
    return dirs;
}

std::string LibraryLoader::resolve(const std::string& name) const
{
    std::string file = lower(baseName(name));
    if (file.empty())
        return {};
    // A bare name gets the default extension: "LDGBTN" becomes ldgbtn.dll.
    if (file.find('.') == std::string::npos)
        file += ".dll";
    for (const std::string& dir : searchDirs()) {
        std::error_code ec;
        // File names on Linux are case-sensitive, so the entries are listed and compared in lower
        // case instead of opening the name directly. A directory that cannot be opened counts as
        // empty.
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (lower(entry.path().filename().string()) == file && entry.is_regular_file(ec))
                return fs::absolute(entry.path(), ec).string();
        }
    }
    return {};
}

Hinstance LibraryLoader::load(const std::string& name)
{
    const std::string path = resolve(name);
    if (path.empty())
        return nullptr;
    // RTLD_NOW makes an unresolved symbol fail here rather than in a later call. RTLD_LOCAL keeps
    // the libraries' symbols apart, since they all use the same init and exit names.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return nullptr;
    auto init = reinterpret_cast<InitFn>(dlsym(handle, kLibraryInitSymbol));
    if (init == nullptr) {
        dlclose(handle);
        return nullptr;
    }
    auto module = std::make_unique<ResourceModule>(baseName(name));
    module->setHandle(handle);
    Hinstance self = module.get();
    // Set only while init runs and cleared whether it succeeds or not.
    m_loading = self;
    const int ok = init(platformApi(), self);
    m_loading = nullptr;
    if (ok == 0) {
        // A failed init may already have registered classes, and these must go before the
        // library's code is unloaded.
        ClassRegistry::instance().removeOwnedBy(self);
        dlclose(handle);
        return nullptr;
    }
    m_modules.push_back(std::move(module));
    return self;
}

bool LibraryLoader::free(Hinstance module)
{
    // The pointer is only compared until it is found in the list, so an unknown or already freed
    // handle returns false without being dereferenced.
    auto it = std::find_if(m_modules.begin(), m_modules.end(),
                           [module](const auto& m) { return m.get() == module; });
    if (it == m_modules.end())
        return false;
    // Saved now, because erasing the entry destroys the module before dlclose needs the handle.
    void* handle = module->handle();
    // The exit function is optional and runs while the library's windows and classes still exist.
    if (auto fini = reinterpret_cast<ExitFn>(dlsym(handle, kLibraryExitSymbol)))
        fini();
    // Nothing of the library may be called once it is gone: its windows and
    // classes go first.
    for (Hwnd h : WindowTable::instance().all()) {
        const WindowClass* cls = ClassRegistry::instance().find(getClassName(h));
        if (cls != nullptr && cls->instance == module)
            destroyWindow(h);
    }
    ClassRegistry::instance().removeOwnedBy(module);
    m_modules.erase(it);
    dlclose(handle);
    return true;
}

Hinstance loadLibrary(const std::string& name)
{
    return LibraryLoader::instance().load(name);
}

bool freeLibrary(Hinstance module)
{
    return LibraryLoader::instance().free(module);
}

} // namespace ldg::plat
