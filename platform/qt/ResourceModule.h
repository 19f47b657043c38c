// A module (the program or a loaded library) with the resources it carries:
// 16-colour bitmaps by number or by name. The resource compiler fills them;
// loadBitmap hands out a fresh bitmap the caller deletes.
#pragma once

#include "platform/qt/WinTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ldg::plat {

class ResourceModule {
public:
    explicit ResourceModule(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void* handle() const { return m_handle; }
    void setHandle(void* handle) { m_handle = handle; }

    // One palette index (0-15) per pixel, rows top-down.
    void addBitmap16(int id, int width, int height, const std::uint8_t* indices);
    void addBitmap16(const std::string& name, int width, int height, const std::uint8_t* indices);
    Hbitmap loadBitmap(int id) const;
    Hbitmap loadBitmap(const std::string& name) const;

private:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> indices;
    };
    static std::string key(const std::string& name);
    std::string m_name;
    void* m_handle = nullptr;
    std::map<int, Picture> m_byId;
    std::map<std::string, Picture> m_byName;
};

// The program's own module.
Hinstance programInstance();
Hbitmap loadBitmap(Hinstance module, int id);
Hbitmap loadBitmap(Hinstance module, const std::string& name);
void addBitmap16(Hinstance module, int id, const char* name, int width, int height,
                 const std::uint8_t* indices);

} // namespace ldg::plat
