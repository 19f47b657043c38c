/*
 * Looks up entries of a resource set by id and hands back pointers into the set's own maps and
 * vectors, or null when the id is absent. Callers own nothing, and a pointer stays good only while
 * the set lives and keeps that entry.
 */
#include "platform/res/ResourceSet.h"

#include <algorithm>

namespace ldg::res {
namespace {

template <typename Map>
const typename Map::mapped_type* find(const Map& map, int id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

bool ControlTemplate::hasStyle(const std::string& name) const
{
    return std::find(styles.begin(), styles.end(), name) != styles.end();
}

const ControlTemplate* DialogTemplate::control(int controlId) const
{
    // Ids may repeat within a template, for instance controls left at the default -1; the first in
    // template order wins.
    for (const auto& c : controls) {
        if (c.id == controlId)
            return &c;
    }
    return nullptr;
}

const DialogTemplate* ResourceSet::dialog(int id) const { return find(dialogs, id); }
const MenuTemplate* ResourceSet::menu(int id) const { return find(menus, id); }
const AcceleratorTableTemplate* ResourceSet::acceleratorTable(int id) const
{
    return find(accelerators, id);
}
const std::string* ResourceSet::string(int id) const { return find(strings, id); }
const PixelImage* ResourceSet::bitmap(int id) const { return find(bitmaps, id); }
const PixelImage* ResourceSet::icon(int id) const { return find(icons, id); }

uint32_t vgaColour(uint8_t index)
{
    static const uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000,
                                         0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                         0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Only the low four bits count, so 0x1F reads entry 15 instead of running past the table.
    return palette[index & 0x0F];
}

} // namespace ldg::res
