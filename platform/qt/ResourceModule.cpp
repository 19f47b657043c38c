// Bitmap resources of modules.
#include "platform/qt/ResourceModule.h"

#include "platform/qt/Gdi.h"

#include <cctype>

namespace ldg::plat {

// Storing and loading both pass names through here, which makes them case-insensitive. The cast to
// unsigned char matters because toupper is undefined for negative values other than EOF.
std::string ResourceModule::key(const std::string& name)
{
    std::string k = name;
    for (char& c : k)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

// Copies width * height bytes, one per pixel, and replaces an earlier picture with the same id.
// Sizes and pointer are not checked here; the free addBitmap16 does that for its callers.
void ResourceModule::addBitmap16(int id, int width, int height, const std::uint8_t* indices)
{
    const auto n = static_cast<std::size_t>(width * height);
    m_byId[id] = Picture{width, height, std::vector<std::uint8_t>(indices, indices + n)};
}

void ResourceModule::addBitmap16(const std::string& name, int width, int height, const std::uint8_t* indices)
{
    const auto n = static_cast<std::size_t>(width * height);
    m_byName[key(name)] = Picture{width, height, std::vector<std::uint8_t>(indices, indices + n)};
}

// Builds another bitmap from the stored picture on every call, so changes to one do not reach the
// stored pixels.
Hbitmap ResourceModule::loadBitmap(int id) const
{
    auto it = m_byId.find(id);
    if (it == m_byId.end())
        return nullptr;
    return createBitmap16(it->second.width, it->second.height, it->second.indices.data());
}

Hbitmap ResourceModule::loadBitmap(const std::string& name) const
{
    auto it = m_byName.find(key(name));
    if (it == m_byName.end())
        return nullptr;
    return createBitmap16(it->second.width, it->second.height, it->second.indices.data());
}

// One static module serves the whole program; callers share it and must not delete it.
Hinstance programInstance()
{
    static ResourceModule program("LDG");
    return &program;
}

Hbitmap loadBitmap(Hinstance module, int id)
{
    return module == nullptr ? nullptr : module->loadBitmap(id);
}

Hbitmap loadBitmap(Hinstance module, const std::string& name)
{
    return module == nullptr ? nullptr : module->loadBitmap(name);
}

void addBitmap16(Hinstance module, int id, const char* name, int width, int height,
                 const std::uint8_t* indices)
{
    if (module == nullptr || indices == nullptr || width <= 0 || height <= 0)
        return;
    // A name takes precedence: the picture is then stored under the name alone and id is ignored.
    if (name != nullptr)
        module->addBitmap16(std::string(name), width, height, indices);
    else
        module->addBitmap16(id, width, height, indices);
}

} // namespace ldg::plat
