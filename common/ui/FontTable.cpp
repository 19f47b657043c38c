// The screen-font table on the layer's font enumeration and logical fonts.
#include "common/ui/FontTable.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/GdiObject.h"
#include "platform/qt/MessageLoop.h"

#include <cstring>
#include <string>
#include <vector>

namespace ldg {
namespace {

constexpr std::int16_t kNormalWeight = 400;

// The record starts zeroed and at most 31 bytes are copied, so the face name stays
// zero-terminated; a longer name is cut.
LogFont describe(const std::string& face)
{
    LogFont font{};
    font.weight = kNormalWeight;
    std::strncpy(font.faceName, face.c_str(), sizeof font.faceName - 1);
    return font;
}

} // namespace

LogFont* screenFontTable()
{
    static LogFont table[kScreenFontCapacity] = {};
    return table;
}

// Stops on the call that fills the last entry, not on the one after it: with capacity 32, the copy
// that raises `used` from 31 to 32 returns 0. The check before the copy also covers a cursor that
// is already full.
int ENUMERATEFONT(const LogFont* font, const void*, int, plat::LParam data)
{
    auto* cursor = reinterpret_cast<FontTableCursor*>(data);
    if (font == nullptr || cursor == nullptr || cursor->used >= cursor->capacity)
        return 0;
    cursor->table[cursor->used++] = *font;
    return cursor->used < cursor->capacity ? 1 : 0;
}

void enumerateFonts(plat::Hwnd list, plat::Hinstance, bool toComboBox, LogFont* table, int capacity)
{
    if (table == nullptr || capacity <= 0)
        return;
    // Entries the enumeration does not reach must have an empty face name, because the loop that
    // fills the list tells used entries from unused ones by it.
    std::memset(table, 0, sizeof(LogFont) * static_cast<std::size_t>(capacity));
    FontTableCursor cursor{table, capacity, 0};
    for (const std::string& face : plat::enumScreenFonts()) {
        // This record lives for one pass of the loop, which is enough because the callback copies
        // it into the table.
        const LogFont font = describe(face);
        if (ENUMERATEFONT(&font, nullptr, 0, reinterpret_cast<plat::LParam>(&cursor)) == 0)
            break;
    }
    if (list == 0)
        return;
    const plat::MsgId add = toComboBox ? plat::CB_ADDSTRING : plat::LB_ADDSTRING;
    for (int i = 0; i < capacity; ++i) {
        if (table[i].faceName[0] != '\0')
            plat::sendMessage(list, add, 0, reinterpret_cast<plat::LParam>(table[i].faceName));
    }
}

// An empty name finds the first unused entry, so callers that want a real font must rule it out
// beforehand.
LogFont* findFont(const char* name, LogFont* table, int capacity)
{
    if (name == nullptr || table == nullptr)
        return nullptr;
    for (int i = 0; i < capacity; ++i) {
        if (std::strncmp(table[i].faceName, name, sizeof table[i].faceName) == 0)
            return &table[i];
    }
    return nullptr;
}

plat::Hfont createFont(const char* face, int size, int weight)
{
    plat::LogFont font;
    font.height = size;
    font.width = size;
    font.weight = weight;
    font.faceName = face != nullptr ? face : "";
    return plat::createFont(font);
}

} // namespace ldg
