// Resource sets per module, and their conversion to the layer's objects.
#include "platform/qt/ModuleResources.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/Menu.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinStyles.h"
#include "platform/res/ResourceScript.h"

#include <map>
#include <memory>
#include <utility>

namespace ldg::plat {

namespace {

// The map is built on the first call, so it exists even when a module registers during static
// initialisation. It owns the sets through unique_ptr, so registering another module does not move
// a set that a caller still points to.
std::map<Hinstance, std::unique_ptr<res::ResourceSet>>& sets()
{
    static std::map<Hinstance, std::unique_ptr<res::ResourceSet>> all;
    return all;
}

// The frame asks for its band bitmaps by these names.
const std::pair<const char*, int> kBandNames[] = {
    {"LEFT", 300}, {"MID", 301}, {"RIGHT", 302},
    {"LEFT2", 303}, {"MID2", 304}, {"RIGHT2", 305},
    {"STATLEFT", 306}, {"STATMID", 307}, {"STATRIGHT", 308},
};

// Copies one item of the parsed script into the layer's own template. Popups recurse, so a submenu
// of any depth arrives with its children in script order.
MenuItemTemplate convertItem(const res::MenuItemTemplate& in)
{
    MenuItemTemplate out;
    out.text = in.text;
    out.id = static_cast<unsigned>(in.id);
    switch (in.kind) {
    case res::MenuItemTemplate::Kind::Separator: out.flags = MF_SEPARATOR; break;
    case res::MenuItemTemplate::Kind::Popup:
        out.flags = MF_POPUP;
        for (const auto& child : in.children)
            out.popup.push_back(convertItem(child));
        break;
    case res::MenuItemTemplate::Kind::Item: break;
    }
    // These flags are added after the switch because its cases assign flags outright and would
    // wipe them. A grayed popup ends as MF_POPUP | MF_GRAYED.
    if (in.grayed)
        out.flags |= MF_GRAYED;
    if (in.checked)
        out.flags |= MF_CHECKED;
    return out;
}

} // namespace

void registerResources(Hinstance module, res::ResourceSet set)
{
    // Without a module there is nothing to key the set by, so it is dropped.
    if (module == nullptr)
        return;
    // The pictures have to be handed over before the set is moved into the map at the end. The
    // module copies the pixels, so its bitmaps do not depend on the set staying registered.
    for (const auto& [id, picture] : set.bitmaps)
        module->addBitmap16(id, picture.width, picture.height, picture.pixels.data());
    // A band bitmap is stored a second time under its name: picture 300 can be loaded as 300 or as
    // "LEFT". Numbers the script lacks are skipped.
    for (const auto& [name, id] : kBandNames) {
        if (const res::PixelImage* picture = set.bitmap(id))
            module->addBitmap16(std::string(name), picture->width, picture->height, picture->pixels.data());
    }
    // Registering a module again destroys its earlier set, and with it everything that pointers
    // from moduleResources or findDialogTemplate refer to.
    sets()[module] = std::make_unique<res::ResourceSet>(std::move(set));
}

// Whatever the parser could read is registered even when there were problems, so false does not
// mean that the module has no resources. Problems are appended to errors, and what the caller
// already collected there stays.
bool registerResourceScript(Hinstance module, std::string_view scriptText, std::vector<std::string>* errors)
{
    std::vector<std::string> problems;
    res::ResourceSet set = res::parseResourceScript(scriptText, module != nullptr ? module->name() : "", problems);
    registerResources(module, std::move(set));
    if (errors != nullptr)
        errors->insert(errors->end(), problems.begin(), problems.end());
    return problems.empty();
}

// Drops only the parsed set; bitmaps already copied into the module stay there. Pointers into the
// set are invalid afterwards, and a module without a set is no error.
void forgetResources(Hinstance module)
{
    sets().erase(module);
}

// The result belongs to the map and is valid until the module is registered again or forgotten.
// The lookups below all go through here, so an unregistered module looks the same as a missing id.
const res::ResourceSet* moduleResources(Hinstance module)
{
    auto it = sets().find(module);
    return it == sets().end() ? nullptr : it->second.get();
}

const res::DialogTemplate* findDialogTemplate(Hinstance module, int id)
{
    const res::ResourceSet* set = moduleResources(module);
    return set == nullptr ? nullptr : set->dialog(id);
}

// Returns a copy, so the text outlives the set it came from.
std::optional<std::string> loadString(Hinstance module, int id)
{
    const res::ResourceSet* set = moduleResources(module);
    const std::string* text = set == nullptr ? nullptr : set->string(id);
    if (text == nullptr)
        return std::nullopt;
    return *text;
}

std::optional<MenuTemplate> loadMenuTemplate(Hinstance module, int id)
{
    const res::ResourceSet* set = moduleResources(module);
    const res::MenuTemplate* menu = set == nullptr ? nullptr : set->menu(id);
    if (menu == nullptr)
        return std::nullopt;
    MenuTemplate out;
    for (const auto& item : menu->items)
        out.items.push_back(convertItem(item));
    return out;
}

Hmenu loadMenu(Hinstance module, int id)
{
    std::optional<MenuTemplate> t = loadMenuTemplate(module, id);
    return t ? loadMenu(*t) : nullptr;
}

Haccel loadAccelerators(Hinstance module, int id)
{
    const res::ResourceSet* set = moduleResources(module);
    const res::AcceleratorTableTemplate* table = set == nullptr ? nullptr : set->acceleratorTable(id);
    if (table == nullptr)
        return nullptr;
    auto* out = new AcceleratorTable;
    for (const auto& e : table->entries) {
        // The script's three switches become one bit mask: shift and control together give
        // ACC_SHIFT | ACC_CONTROL, and a bare key gives 0.
        unsigned modifiers = 0;
        if (e.shift)
            modifiers |= ACC_SHIFT;
        if (e.control)
            modifiers |= ACC_CONTROL;
        if (e.alt)
            modifiers |= ACC_ALT;
        out->add(Accelerator{virtualKeyFromName(e.key), modifiers, static_cast<unsigned>(e.command)});
    }
    return out;
}

Hbitmap loadIcon(Hinstance module, int id)
{
    const res::ResourceSet* set = moduleResources(module);
    const res::PixelImage* icon = set == nullptr ? nullptr : set->icon(id);
    if (icon == nullptr)
        return nullptr;
    return createBitmap16(icon->width, icon->height, icon->pixels.data());
}

// Single letters and digits stand for their own character code, with letters folded to upper case,
// so "f" and "F" both give 0x46. Longer names must match exactly, including case.
unsigned virtualKeyFromName(const std::string& name)
{
    if (name.size() == 1) {
        const char c = name[0];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            return static_cast<unsigned>(c);
        if (c >= 'a' && c <= 'z')
            return static_cast<unsigned>(c - 'a' + 'A');
        return 0;
    }
    static const std::map<std::string, unsigned> keys = {
        {"VK_BACK", VK_BACK}, {"VK_TAB", VK_TAB}, {"VK_RETURN", VK_RETURN},
        {"VK_ESCAPE", VK_ESCAPE}, {"VK_SPACE", VK_SPACE}, {"VK_PRIOR", VK_PRIOR},
        {"VK_NEXT", VK_NEXT}, {"VK_END", VK_END}, {"VK_HOME", VK_HOME}, {"VK_LEFT", VK_LEFT},
        {"VK_UP", VK_UP}, {"VK_RIGHT", VK_RIGHT}, {"VK_DOWN", VK_DOWN},
        {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE},
    };
    if (auto it = keys.find(name); it != keys.end())
        return it->second;
    // Function keys are computed from their number: "VK_F12" leaves "12", which gives VK_F1 + 11,
    // while "VK_F13" falls through to 0. Checking for one or two digits first means stoi can
    // neither throw nor overflow.
    if (name.size() >= 4 && name.compare(0, 4, "VK_F") == 0) {
        const std::string digits = name.substr(4);
        if (!digits.empty() && digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string::npos) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 12)
                return VK_F1 + static_cast<unsigned>(n - 1);
        }
    }
    return 0;
}

// The comparison is exact, so "left" gives 0 here although loading a bitmap by name ignores case.
int bandBitmapNumber(const std::string& name)
{
    for (const auto& [band, id] : kBandNames)
        if (name == band)
            return id;
    return 0;
}

} // namespace ldg::plat
