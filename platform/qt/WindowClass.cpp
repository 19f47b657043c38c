// The class registry: window classes by case-insensitive name.
#include "platform/qt/WindowClass.h"

#include "platform/qt/LibraryLoader.h"

#include <cctype>

namespace ldg::plat {

// Keeps window classes in one process-wide map under their lowercased names, so "Edit" and "EDIT"
// are the same class. The free functions registerClass and unregisterClass go through this single
// instance. A pointer from find() points into the map and holds only until that class is removed,
// by name or with its module.
ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

std::string ClassRegistry::key(const std::string& name)
{
    std::string k = name;
    // tolower is undefined for negative values, hence the detour over unsigned char.
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

bool ClassRegistry::add(const WindowClass& cls)
{
    if (cls.name.empty() || cls.proc == nullptr)
        return false;
    // emplace leaves an existing entry untouched, so the first registration of a name stands.
    return m_classes.emplace(key(cls.name), cls).second;
}

bool ClassRegistry::remove(const std::string& name)
{
    return m_classes.erase(key(name)) > 0;
}

const WindowClass* ClassRegistry::find(const std::string& name) const
{
    auto it = m_classes.find(key(name));
    return it == m_classes.end() ? nullptr : &it->second;
}

void ClassRegistry::removeOwnedBy(Hinstance module)
{
    for (auto it = m_classes.begin(); it != m_classes.end();) {
        // erase returns the next entry; only a kept entry needs the increment.
        if (it->second.instance == module)
            it = m_classes.erase(it);
        else
            ++it;
    }
}

bool registerClass(const WindowClass& cls)
{
    WindowClass copy = cls;
    // A library registering during its initialisation owns the class, so it
    // disappears when the library is freed.
    if (copy.instance == nullptr)
        copy.instance = LibraryLoader::instance().loadingModule();
    return ClassRegistry::instance().add(copy);
}

bool unregisterClass(const std::string& name)
{
    return ClassRegistry::instance().remove(name);
}

} // namespace ldg::plat
